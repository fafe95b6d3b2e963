#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/single_instance.h"

namespace yokus {

// Shows one of the background sets and chooses the ground materials of the level with it.
class BackgroundController : public engine::SingleInstance<BackgroundController> {
  public:
    static constexpr int kBackgroundCount = 8;

    std::vector<engine::Handle<engine::SceneObject>> backgrounds;

    void start() override { initBg(0); }
    void visitReferences(engine::CloneMap& map) override;

    void initBg(int value);
    void LoadBackground(int value);

    // The surface and underside material paths of a background, or null where it keeps them.
    struct GroundMaterials {
        const char* surface = nullptr;
        const char* underside = nullptr;
    };
    static GroundMaterials groundMaterials(int value);
};

// A background layer that moves with a share of the camera's travel and repeats endlessly.
class Parallax : public engine::Behaviour<Parallax> {
  public:
    float length = 0;    // width of its picture
    float startpos = 0;  // x of the current tile
    engine::Handle<engine::SceneObject> cam;
    float parallaxEffect = 0.5f;  // 0 stays in place, 1 moves with the camera

    void start() override;
    void fixedUpdate() override;
    void visitReferences(engine::CloneMap& map) override;
};

// Keeps the backgrounds at the camera's height (they move sideways on their own).
class BackgroundHeight : public engine::Behaviour<BackgroundHeight> {
  public:
    engine::Handle<engine::SceneObject> cam;
    float follow = 0.95f;  // share of the camera's height

    void lateUpdate() override;
    void visitReferences(engine::CloneMap& map) override;
};

// A cloud that drifts across the sky and comes back from the other side.
class Bulutlar : public engine::Behaviour<Bulutlar> {
  public:
    bool hareketyon = true;  // drifting left
    float speed = 1;

    void start() override;
    void update() override;

  private:
    int height();
};

}  // namespace yokus
