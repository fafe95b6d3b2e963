// The eight background sets: a sky over the whole view, a sun or moon, three hill layers that
// repeat endlessly at different depths, and clouds drifting across.
#include <string>

#include "platform/engine.h"
#include "vehicle/background_controller.h"
#include "vehicle/vehicle_scene.h"

#if __has_include("platform/sprite.h")
#include "platform/sprite.h"
#define YOKUS_HAS_SPRITES 1
#endif

namespace yokus {

namespace {

using engine::SceneObject;
using engine::Vec3;

// A picture `width` units wide at depth z, drawn in the background layer.
SceneObject& layer(engine::Engine& e, SceneObject& parent, const std::string& name,
                   const std::string& picture, Vec3 at, float width, float height, int order) {
    SceneObject& o = e.createObject(name, &parent);
    o.setLocalPosition(at);
#ifdef YOKUS_HAS_SPRITES
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.sprite = engine::Sprite::load(e.resources(), picture);
    r.sortingLayerName = "Background";
    r.sortingOrder = order;
    engine::Vec2 size = r.sprite ? r.sprite->size() : engine::Vec2{1, 1};
    if (size.x > 0 && size.y > 0)
        o.setLocalScale({width / size.x, height > 0 ? height / size.y : width / size.x, 1});
#else
    (void)picture, (void)width, (void)height, (void)order;
#endif
    return o;
}

struct LayerPlace {
    const char* name;
    float z, y, width, effect;
};
// Far layers sit deeper and follow the camera more, so they seem to pass slower.
constexpr LayerPlace kLayers[3] = {
    {"far", 260, 66, 560, 0.85f},
    {"mid", 150, 58, 360, 0.7f},
    {"near", 80, 54, 240, 0.5f},
};

SceneObject& backgroundSet(engine::Engine& e, SceneObject& parent, SceneObject& camera, int v) {
    SceneObject& set = e.createObject("Background" + std::to_string(v), &parent);
    std::string dir = "Backgrounds/" + std::to_string(v) + "/";
    SceneObject& sky = layer(e, set, "Gokyuzu", dir + "sky", {55, 90, 600}, 2400, 1200, 0);
    auto& skyMove = sky.addComponent<Parallax>();
    skyMove.cam = camera.handle();
    skyMove.parallaxEffect = 1;
    bool night = v == 3;
    SceneObject& sun =
        layer(e, set, "Gunes", dir + (night ? "moon" : "sun"), {110, 150, 500}, 60, 0, 1);
    auto& sunMove = sun.addComponent<Parallax>();
    sunMove.cam = camera.handle();
    sunMove.parallaxEffect = 1;
    for (int i = 0; i < 3; ++i) {
        const LayerPlace& l = kLayers[i];
        for (int tile = -1; tile <= 1; ++tile) {
            SceneObject& hill = layer(e, set, std::string("Tepe_") + l.name, dir + l.name,
                                      {55 + tile * l.width, l.y, l.z}, l.width, 0, 10 + i);
            auto& p = hill.addComponent<Parallax>();
            p.cam = camera.handle();
            p.parallaxEffect = l.effect;
        }
    }
    SceneObject& clouds = e.createObject("Bulutlar", &set);
    auto& follow = clouds.addComponent<Parallax>();
    follow.cam = camera.handle();
    follow.parallaxEffect = 0.9f;
    clouds.setLocalPosition({55, 40, 0});
    for (int k = 0; k < 6; ++k) {
        SceneObject& c = layer(e, clouds, "Bulut", dir + "cloud" + std::to_string(k % 2),
                               {0, 0, 47.2f}, 14 + 4 * (k % 3), 0, 5);
        c.addComponent<Bulutlar>().speed = 1 + 0.5f * (k % 3);
    }
    return set;
}

}  // namespace

BackgroundController& buildBackgrounds(engine::Engine& e, SceneObject& camera) {
    SceneObject& root = e.createObject("Backgrounds");
    auto& bc = root.addComponent<BackgroundController>();
    for (int v = 0; v < BackgroundController::kBackgroundCount; ++v)
        bc.backgrounds.push_back(backgroundSet(e, root, camera, v).handle());
    return bc;
}

}  // namespace yokus
