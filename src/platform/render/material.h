#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace engine {

class Resources;

// How a mesh is painted: a main texture, a colour that multiplies it, and a render queue (lower
// draws first). Shared: every renderer holding the same material sees its changes, so setting
// the render queue once applies to every piece that uses it.
//
// Loaded by path: "Material/Grass" reads Material/Grass.json
//   {"texture": "Textures/grass", "renderQueue": 2000, "color": [1, 1, 1, 1]}
// (texture path without ".png"); without a .json, Material/Grass.png is the texture with render
// queue 2000. Missing or damaged files log one error and give a magenta placeholder texture.
class Material {
  public:
    static constexpr int kDefaultQueue = 2000;

    static std::shared_ptr<Material> load(Resources& resources, std::string_view path);
    static std::shared_ptr<Material> create(std::shared_ptr<Texture> texture,
                                            int renderQueue = kDefaultQueue);

    std::string name;
    std::shared_ptr<Texture> mainTexture;
    Color color{1, 1, 1, 1};
    int renderQueue = kDefaultQueue;

    // The main texture's size in pixels (0, 0 without one).
    Vec2 mainTextureSize() const;
};

}  // namespace engine
