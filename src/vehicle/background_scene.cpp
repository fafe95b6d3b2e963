// The eight background sets: a sky over the whole view, a sun or moon, three hill layers that
// repeat endlessly at different depths, and clouds drifting across. The sets hang under
// "Backgrounds", which follows the camera's height so the hills stay on the horizon on high and
// low roads alike.
#include <string>

#include "platform/core/engine.h"
#include "platform/render/sprite.h"
#include "vehicle/background_controller.h"
#include "vehicle/vehicle_scene.h"

namespace yokus {

namespace {

using engine::SceneObject;
using engine::Vec3;

engine::SpriteRenderer& picture(engine::Engine& e, SceneObject& o, const std::string& path,
                                int order) {
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.sprite = engine::Sprite::load(e.resources(), path);
    r.sortingLayerName = "Background";
    r.sortingOrder = order;
    return r;
}

// A picture `width` units wide and `height` tall (0: in proportion) at a local position.
SceneObject& layer(engine::Engine& e, SceneObject& parent, const std::string& name,
                   const std::string& path, Vec3 at, float width, float height, int order) {
    SceneObject& o = e.createObject(name, &parent);
    o.setLocalPosition(at);
    engine::SpriteRenderer& r = picture(e, o, path, order);
    engine::Vec2 size = r.sprite->size();
    // Given one of width and height, the other follows the picture's proportions.
    if (size.x > 0 && size.y > 0) {
        float sx = width > 0 ? width / size.x : height / size.y;
        float sy = height > 0 ? height / size.y : sx;
        o.setLocalScale({sx, sy, 1});
    }
    return o;
}

struct LayerPlace {
    const char* name;
    float z, y, width, effect;
};
// Deeper layers follow the camera more, so they seem to pass slower. Heights put the hill lines
// a little above the road at the usual camera distance.
constexpr LayerPlace kLayers[3] = {
    {"far", 260, 50, 600, 0.85f},
    {"mid", 150, 19, 380, 0.7f},
    {"near", 80, 5, 250, 0.5f},
};

// One hill layer: the picture with a copy on each side (it repeats seamlessly) and, below, its
// bottom rows stretched down so low roads never show the sky under the hills.
void hills(engine::Engine& e, SceneObject& set, SceneObject& camera, const std::string& path,
           const LayerPlace& l, int order) {
    SceneObject& o =
        layer(e, set, std::string("Tepe_") + l.name, path, {55, l.y, l.z}, l.width, 0, order);
    auto* r = o.getComponent<engine::SpriteRenderer>();
    engine::Vec2 size = r->sprite->size();
    for (int side : {-1, 1}) {
        SceneObject& copy = e.createObject("Kopya", &o);
        copy.setLocalPosition({side * size.x, 0, 0});
        picture(e, copy, path, order);
    }
    if (r->sprite->texture && !r->sprite->missing()) {
        SDL_Rect rows = r->sprite->rect;
        rows.y += rows.h - 4;
        rows.h = 4;
        auto fill = engine::Sprite::region(r->sprite->texture, rows, r->sprite->pixelsPerUnit,
                                           {0.5f, 1.0f});
        for (int side : {-1, 0, 1}) {
            SceneObject& under = e.createObject("Dolgu", &o);
            under.setLocalPosition({side * size.x, -size.y / 2 + 0.01f, 0});
            under.setLocalScale({1, 400, 1});
            picture(e, under, path, order).sprite = fill;
        }
    }
    auto& p = o.addComponent<Parallax>();
    p.cam = camera.handle();
    p.parallaxEffect = l.effect;
}

SceneObject& backgroundSet(engine::Engine& e, SceneObject& parent, SceneObject& camera, int v) {
    SceneObject& set = e.createObject("Background" + std::to_string(v), &parent);
    std::string dir = "Backgrounds/" + std::to_string(v) + "/";
    // The sky keeps its proportions (stars stay round) and repeats sideways, two copies on each
    // side, so that it covers the view of the widest screens (3.2 : 1) too.
    SceneObject& sky = layer(e, set, "Gokyuzu", dir + "sky", {55, 0, 600}, 0, 1400, 0);
    engine::Vec2 skySize = sky.getComponent<engine::SpriteRenderer>()->sprite->size();
    for (int side : {-2, -1, 1, 2}) {
        SceneObject& copy = e.createObject("Kopya", &sky);
        copy.setLocalPosition({side * skySize.x, 0, 0});
        picture(e, copy, dir + "sky", 0);
    }
    auto& skyMove = sky.addComponent<Parallax>();
    skyMove.cam = camera.handle();
    skyMove.parallaxEffect = 1;
    std::string sunPath = e.resources().locate(dir + "moon", {".png"}).empty() ? "sun" : "moon";
    SceneObject& sun = layer(e, set, "Gunes", dir + sunPath, {205, 170, 500}, 45, 0, 1);
    auto& sunMove = sun.addComponent<Parallax>();
    sunMove.cam = camera.handle();
    sunMove.parallaxEffect = 1;
    for (int i = 0; i < 3; ++i)
        hills(e, set, camera, dir + kLayers[i].name, kLayers[i], 10 + i);
    SceneObject& clouds = e.createObject("Bulutlar", &set);
    auto& follow = clouds.addComponent<Parallax>();
    follow.cam = camera.handle();
    follow.parallaxEffect = 0.9f;
    clouds.setLocalPosition({55, 0, 0});
    for (int k = 0; k < 7; ++k) {
        SceneObject& c = layer(e, clouds, "Bulut", dir + "cloud" + std::to_string(k % 2),
                               {0, 0, 47.2f}, 9 + 3 * (k % 3), 0, 5);
        c.addComponent<Bulutlar>().speed = 1 + 0.5f * (k % 3);
    }
    return set;
}

}  // namespace

BackgroundController& buildBackgrounds(engine::Engine& e, SceneObject& camera) {
    SceneObject& root = e.createObject("Backgrounds");
    auto& bc = root.addComponent<BackgroundController>();
    auto& height = root.addComponent<BackgroundHeight>();
    height.cam = camera.handle();
    for (int v = 0; v < BackgroundController::kBackgroundCount; ++v)
        bc.backgrounds.push_back(backgroundSet(e, root, camera, v).handle());
    return bc;
}

}  // namespace yokus
