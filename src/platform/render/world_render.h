#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render_device.h"

namespace engine {

// A snapshot of a camera's projection for one frame: world points to output pixels.
struct View {
    Vec3 eye;
    float tanHalf = 0.577f;  // tan(fieldOfView / 2)
    float eyeBehind = 0;     // the eye's distance behind the camera object
    bool orthographic = false;
    float orthographicSize = 5;
    float aspect = 16.0f / 9.0f;
    Vec2 pixels{1280, 720};
    float nearClip = 0.3f, farClip = 1000;

    static View of(const Camera& camera);
    // Pixels per world unit at a distance in front of the camera.
    float scaleAt(float distance) const {
        float hh = orthographic ? orthographicSize : (distance + eyeBehind) * tanHalf;
        return hh > 1e-9f ? pixels.y / (2 * hh) : 0;
    }
    // Output pixel (origin top left, y down) of a world point.
    Vec2 toPixel(Vec3 world) const {
        float s = scaleAt(world.z - eye.z);
        float sx = s * pixels.x / (pixels.y * aspect);
        return {pixels.x * 0.5f + (world.x - eye.x) * sx, pixels.y * 0.5f - (world.y - eye.y) * s};
    }
    bool inDepthRange(float worldZ) const {
        float d = worldZ - eye.z;
        return orthographic || (d >= nearClip && d <= farClip);
    }
};

// The names and order of the sorting layers: renderers on later layers draw over earlier ones.
// Unknown names are added after the known ones, in the order they are first used.
class SortingLayers : public EngineSystem {
  public:
    static SortingLayers& of(Engine& engine);
    SortingLayers();
    void define(std::vector<std::string> names);
    int index(const std::string& name);
    const std::vector<std::string>& names() const { return names_; }

  private:
    std::vector<std::string> names_;
};

struct RenderContext {
    RenderDevice& device;
    const View& view;
};

// Base of everything drawn in the world. Drawing order: the render queue first (lower draws
// first; below kTransparentQueue counts as solid ground that hides what lies well behind it),
// then the sorting layer, the order in the layer, the distance from the camera (far first).
class Renderer : public Component {
  public:
    static constexpr int kTransparentQueue = 2500;
    static constexpr int kDefaultQueue = 3000;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    virtual int renderQueue() const { return kDefaultQueue; }
    // Distance used for sorting: the object's z.
    virtual float sortDepth() const;
    virtual void draw(RenderContext& context) = 0;
};

template <class Derived>
class RendererBehaviour : public Renderer {
  public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// Draws every enabled renderer of the scene through the main camera (clears to its
// background colour first). Does nothing without a camera.
void renderWorld(Engine& engine, RenderDevice& device);

}  // namespace engine
