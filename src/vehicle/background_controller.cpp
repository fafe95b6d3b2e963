/*
 * Chooses a world's background and ground materials and moves the scenery. initBg shows one
 * background and publishes the matching materials for whoever listens. The other components work
 * on their own: Parallax and BackgroundHeight follow a camera and stand still without one, while
 * Bulutlar drifts sideways between -80 and 80.
 */
#include "vehicle/background_controller.h"

#include "core/run_events.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"

#include "platform/render/sprite.h"

namespace yokus {

void BackgroundController::visitReferences(engine::CloneMap& map) {
    for (auto& b : backgrounds)
        map(b);
}

BackgroundController::GroundMaterials BackgroundController::groundMaterials(int value) {
    switch (value) {
        case 0:
            return {"Material/Grass", "Material/Rocks"};
        case 1:
        case 5:
            return {"Material/t1", "Material/tl1"};
        case 6:
            return {"Material/t2", "Material/KarZemin"};
        case 7:
            return {"Material/t5", "Material/tl2"};
        default:
            // For a value not listed, such as 3, the surface is null and initBg publishes nothing.
            return {};
    }
}

void BackgroundController::initBg(int value) {
    LoadBackground(value);
    GroundMaterials m = groundMaterials(value);
    if (m.surface)
        engine::EventChannel::of(engine()).publish(GroundMaterialsChosen{m.surface, m.underside});
}

void BackgroundController::LoadBackground(int value) {
    // Exactly the entry at `value` is switched on; a value outside the list switches off all that
    // are set.
    for (int i = 0; i < static_cast<int>(backgrounds.size()); ++i)
        if (backgrounds[i]) backgrounds[i]->setActive(i == value);
}

void Parallax::visitReferences(engine::CloneMap& map) {
    map(cam);
}

void Parallax::start() {
    startpos = gameObject().position().x;
    // The sprite's width times the object's scale, so that the distance fits positions in the
    // world.
    if (auto* r = gameObject().getComponent<engine::SpriteRenderer>(); r && r->sprite)
        length = r->sprite->size().x * gameObject().lossyScale().x;
}

void Parallax::fixedUpdate() {
    if (!cam) return;
    float c = cam->position().x;
    engine::Vec3 p = gameObject().position();
    gameObject().setPosition(engine::Vec3{startpos + c * parallaxEffect, p.y, p.z});
    float t = c * (1 - parallaxEffect);
    // With parallaxEffect 0.75, length 20 and startpos 0, a camera at 84 gives t = 21, so startpos
    // becomes 20. The layer was just placed at 63 and moves to 83 on the next step, near the
    // camera again. One step shifts by one length at most.
    if (t > startpos + length)
        startpos += length;
    else if (t < startpos - length)
        startpos -= length;
}

void BackgroundHeight::visitReferences(engine::CloneMap& map) {
    map(cam);
}

void BackgroundHeight::lateUpdate() {
    if (!cam) return;
    engine::Vec3 p = gameObject().position();
    // x is held at 0 and z is kept; the height alone follows the camera, scaled by `follow`.
    gameObject().setPosition(engine::Vec3{0, cam->position().y * follow, p.z});
}

int Bulutlar::height() {
    return random().range(10, 22);
}

void Bulutlar::start() {
    int a = random().range(0, 160);
    gameObject().setLocalPosition(
        {static_cast<float>(a - 80), static_cast<float>(height()), 47.2f});
}

void Bulutlar::update() {
    engine::Vec3 p = gameObject().localPosition();
    p.x += (hareketyon ? -1.0f : 1.0f) * speed * 0.5f * time().deltaTime();
    // With a positive speed, a cloud leaving on one side comes back on the other at a new height
    // and keeps its direction. Being put exactly at 80 or -80 does not trigger the tests again,
    // since both are strict. At speed 2 it covers 1 unit per second, so a full crossing takes 160
    // s.
    if (p.x > 80) {
        p = {-80, static_cast<float>(height()), 46.52f};
        hareketyon = false;
    } else if (p.x < -80) {
        p = {80, static_cast<float>(height()), 46.52f};
        hareketyon = true;
    }
    gameObject().setLocalPosition(p);
}

}  // namespace yokus
