#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "platform/render/texture.h"
#include "platform/render/world_render.h"

namespace engine {

class Resources;

// A picture for the world or the interface: a texture or a region of it, the pivot (0..1 from
// the lower left of the region) and how many pixels make one world unit.
class Sprite {
  public:
    // The whole picture at a resource path ("bg/toz" -> bg/toz.png), cached; a missing picture
    // gives a sprite of the magenta placeholder (missing() is true) and one logged error.
    static std::shared_ptr<Sprite> load(Resources& resources, std::string_view path);
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture,
                                          float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
    static std::shared_ptr<Sprite> region(std::shared_ptr<Texture> texture, SDL_Rect rect,
                                          float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});

    std::shared_ptr<Texture> texture;
    SDL_Rect rect{0, 0, 0, 0};  // pixels of the texture, origin top left
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    bool missing() const { return !texture || texture->missing(); }
    // Size in world units.
    Vec2 size() const;
    // Texture coordinates (0..1, v down) of the region's corners.
    void uvs(Vec2 out[4]) const;
};

// Draws a sprite in the world on its object's transform, tinted by `color` (alpha included).
class SpriteRenderer : public RendererBehaviour<SpriteRenderer> {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false, flipY = false;

    // The four world corners (lower left, lower right, upper right, upper left).
    void worldCorners(Vec3 out[4]) const;
    // The world rectangle around them (x, y of the lower left corner; z of the object).
    Vec3 boundsMin() const;
    Vec3 boundsMax() const;
    // Width and height in world units, scale included (a background layer's repeat length).
    Vec2 worldSize() const;
    void draw(RenderContext& context) override;
};

}  // namespace engine
