// The templates of the special modes: cargo items, falling items, the rain and the burst.
#include "objects/mode_templates.h"

#include <memory>

#include "objects/cargo.h"
#include "objects/hazards.h"
#include "objects/level_art.h"
#include "objects/score_item.h"
#include "objects/tire_rain.h"
#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite.h"
#include "platform/render/text_mesh.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr int kRainTires = 8;
constexpr int kRainCoins = 5;
constexpr const char* kRainCoinPath = "Prefabs/RainCoin";
// The rain is seen from far: its items are drawn larger than the pictures, so that after the
// spawner's 0.7 a tire is about half a vehicle across.
constexpr float kRainPictureScale = 1.95f;
constexpr float kFallingScale = 0.5f;
constexpr float kFallingMass = 0.2f;
constexpr float kTireRadius = 0.62f * kRainPictureScale;  // the tire pictures are 1.28 across
constexpr float kTireBounce = 0.6f;

// A cargo kind: picture, scale (so the larger loads still fit the trailer), round or boxed.
struct CargoKind {
    const char* picture;
    Vec2 size;  // at scale 1
    float scale;
    bool round;
};
constexpr CargoKind kCargo[kCargoKinds] = {
    {"kutu", {0.56f, 0.56f}, 0.8f, false},
    {"kutu", {0.56f, 0.56f}, 1.1f, false},
    {"Meyveler/kabak", {0.64f, 0.56f}, 0.85f, true},
    {"Meyveler/karpuz", {0.76f, 0.56f}, 0.8f, true},
    {"Meyveler/kabak1", {0.6f, 0.52f}, 0.8f, true},
    {"Meyveler/kabak2", {0.6f, 0.52f}, 0.8f, true},
    {"Meyveler/armut", {0.44f, 0.56f}, 0.7f, true},
    {"Meyveler/kivi", {0.44f, 0.36f}, 0.7f, true},
    {"Meyveler/portakal", {0.46f, 0.48f}, 0.65f, true},
};

void picture(SceneObject& o, const char* path, int order, const char* layer = "Vehicle") {
    attachPicture(o, path, order, false);
    if (auto* r = o.getComponent<engine::SpriteRenderer>()) r->sortingLayerName = layer;
}

// The trailers are twice the length of the cargo pictures' scale: so are their loads.
constexpr float kCargoSize = 2;

SceneObject& cargoItem(engine::Engine& e, int kind) {
    const CargoKind& k = kCargo[kind];
    SceneObject& item = e.createTemplate("Malzeme" + std::to_string(kind));
    item.setLocalScale({k.scale * kCargoSize, k.scale * kCargoSize, 1});
    // Inside the trailer's box: in front of its back, behind its front wall.
    picture(item, k.picture, 1);
    auto& body = item.addComponent<engine::RigidBody>();
    body.setMass(0.25f);
    body.setAngularDrag(0.5f);
    auto grip = std::make_shared<engine::PhysicsMaterial>(0.9f, 0.05f);
    if (k.round) {
        item.addComponent<engine::CircleCollider>(std::min(k.size.x, k.size.y) * 0.5f)
            .setSharedMaterial(grip);
    } else {
        item.addComponent<engine::BoxCollider>(k.size * 0.95f).setSharedMaterial(grip);
    }
    item.addComponent<EsyaSil>();
    return item;
}

std::shared_ptr<engine::PhysicsMaterial> fallingMaterial() {
    return std::make_shared<engine::PhysicsMaterial>(0.05f, 0.2f);
}

// A falling object of the endless fuel world: it jolts the vehicle, but it is light and slippery
// so a vehicle that runs into one lying on the road pushes it along instead of climbing it.
SceneObject& fallingItem(engine::Engine& e, const char* name, const char* path, Vec2 size,
                         bool round) {
    SceneObject& item = e.createTemplate(name);
    item.setLocalScale({kFallingScale, kFallingScale, 1});
    picture(item, path, 8, "Floor");
    item.addComponent<engine::RigidBody>().setMass(kFallingMass);
    auto slick = fallingMaterial();
    if (round)
        item.addComponent<engine::CircleCollider>(size.x * 0.5f).setSharedMaterial(slick);
    else
        item.addComponent<engine::BoxCollider>(size * 0.95f).setSharedMaterial(slick);
    item.addComponent<EsyaSil>();
    return item;
}

// The picture on a child of its own, so the item's scale stays the spawner's.
void rainPicture(engine::Engine& e, SceneObject& item, const std::string& path) {
    SceneObject& p = e.createObject("Resim", &item);
    p.setLocalScale({kRainPictureScale, kRainPictureScale, 1});
    picture(p, path.c_str(), 8, "Floor");
}

// A rain item waits in the template as a still trigger; the spawner sets it falling.
void waitingBody(SceneObject& item, float radius, std::shared_ptr<engine::PhysicsMaterial> m) {
    item.addComponent<engine::RigidBody>().setBodyType(engine::BodyType::Kinematic);
    auto& circle = item.addComponent<engine::CircleCollider>(radius);
    circle.setTrigger(true);
    if (m) circle.setSharedMaterial(std::move(m));
}

SceneObject& rainTire(engine::Engine& e, int k) {
    SceneObject& tire = e.createTemplate("teker" + std::to_string(k));
    tire.setTag("AirTires");
    rainPicture(e, tire, "Tires/" + std::to_string(k));
    // A rain tire bounces as rubber does: one that comes in over the pit hops across the stretch
    // in long arcs a driver can see coming and keep clear of, and mostly off its far end.
    waitingBody(tire, kTireRadius, std::make_shared<engine::PhysicsMaterial>(0.6f, kTireBounce));
    tire.getComponent<engine::RigidBody>()->setMass(2);
    tire.addComponent<TekerSil>();
    tire.addComponent<TekerOyunuBitir>();
    return tire;
}

// A tire that falls on the endless fuel world's road, already loose.
SceneObject& fallingTire(engine::Engine& e, int k) {
    SceneObject& tire = rainTire(e, k);
    tire.setLocalScale({kFallingScale / kRainPictureScale, kFallingScale / kRainPictureScale, 1});
    auto* body = tire.getComponent<engine::RigidBody>();
    body->setBodyType(engine::BodyType::Dynamic);
    body->setMass(kFallingMass);
    auto* circle = tire.getComponent<engine::CircleCollider>();
    circle->setTrigger(false);
    circle->setSharedMaterial(fallingMaterial());
    return tire;
}

SceneObject& rainCoin(engine::Engine& e) {
    SceneObject& coin = e.createTemplate("RainCoin");
    coin.setTag("AirTires");
    waitingBody(coin, 0.4f * kRainPictureScale,
                std::make_shared<engine::PhysicsMaterial>(0.5f, 0.3f));
    coin.addComponent<ScoreItem>().type = ScoreType::Coin;
    // The value is the first child, as the spawner writes it there.
    SceneObject& value = e.createObject("Value", &coin);
    auto& text = value.addComponent<engine::TextMesh>();
    text.characterSize = 0.05f * kRainPictureScale;
    text.color = {0.45f, 0.3f, 0.05f, 1};
    text.sortingLayerName = "Floor";
    text.sortingOrder = 9;
    rainPicture(e, coin, "Items/coin_rain");
    return coin;
}

SceneObject& rainLife(engine::Engine& e) {
    SceneObject& life = e.createTemplate("Can");
    life.setTag("AirTires");
    rainPicture(e, life, "Items/life");
    waitingBody(life, 0.35f * kRainPictureScale,
                std::make_shared<engine::PhysicsMaterial>(0.5f, 0.3f));
    life.addComponent<CanAl>();
    return life;
}

SceneObject& fallingLife(engine::Engine& e) {
    SceneObject& life = e.createTemplate("can5level");
    picture(life, "Items/life", 8, "Floor");
    life.addComponent<engine::RigidBody>().setMass(kFallingMass);
    life.addComponent<engine::CircleCollider>(0.35f).setSharedMaterial(fallingMaterial());
    life.addComponent<EsyaSil>();
    return life;
}

SceneObject& burst(engine::Engine& e) {
    SceneObject& b = e.createTemplate("TekerPatlama");
    b.setLocalScale({0.8f, 0.8f, 1});
    picture(b, "Effects/burst", 30, "Floor");
    b.addComponent<ParticleSil>();
    return b;
}

void add(engine::Resources& r, const std::string& path, engine::Resources::TemplateBuilder b) {
    if (!r.hasTemplate(path)) r.registerTemplate(path, std::move(b));
}

}  // namespace

std::string cargoItemPath(int kind) {
    return "Prefabs/Malzeme/" + std::to_string(kind);
}

std::vector<std::string> fallingItemPaths() {
    return {"Prefabs/Dusen/rock", "Prefabs/Dusen/barrel", "Prefabs/Dusen/anvil",
            "Prefabs/Dusen/rock", "Prefabs/Dusen/teker0", "Prefabs/Dusen/teker4",
            "Prefabs/can5level"};
}

std::vector<std::string> rainItemPaths() {
    std::vector<std::string> out;
    for (int k = 0; k < kRainTires; ++k)
        out.push_back("Prefabs/Teker/" + std::to_string(k));
    for (int k = 0; k < kRainCoins; ++k)
        out.push_back(kRainCoinPath);
    return out;
}

void registerModeTemplates(engine::Engine& engine) {
    engine::Resources& r = engine.resources();
    for (int k = 0; k < kCargoKinds; ++k)
        add(r, cargoItemPath(k),
            [k](engine::Engine& e) -> SceneObject& { return cargoItem(e, k); });
    add(r, "Prefabs/Dusen/rock", [](engine::Engine& e) -> SceneObject& {
        return fallingItem(e, "kaya", "Falling/rock", {1.2f, 1.2f}, true);
    });
    add(r, "Prefabs/Dusen/barrel", [](engine::Engine& e) -> SceneObject& {
        return fallingItem(e, "varil", "Falling/barrel", {1.0f, 1.3f}, false);
    });
    add(r, "Prefabs/Dusen/anvil", [](engine::Engine& e) -> SceneObject& {
        return fallingItem(e, "ors", "Falling/anvil", {1.3f, 0.9f}, false);
    });
    for (int k : {0, 4})
        add(r, "Prefabs/Dusen/teker" + std::to_string(k),
            [k](engine::Engine& e) -> SceneObject& { return fallingTire(e, k); });
    add(r, "Prefabs/can5level", fallingLife);
    for (int k = 0; k < kRainTires; ++k)
        add(r, "Prefabs/Teker/" + std::to_string(k),
            [k](engine::Engine& e) -> SceneObject& { return rainTire(e, k); });
    add(r, kRainCoinPath, rainCoin);
    add(r, kRainLifePath, rainLife);
    add(r, kBurstPath, burst);
}

std::vector<engine::Handle<SceneObject>> loadTemplates(engine::Engine& engine,
                                                       const std::vector<std::string>& paths) {
    registerModeTemplates(engine);
    std::vector<engine::Handle<SceneObject>> out;
    for (const std::string& path : paths) {
        if (SceneObject* t = engine.resources().loadTemplate(path))
            out.push_back(t->handle());
        else
            engine.log().error("missing template " + path);
    }
    return out;
}

}  // namespace yokus
