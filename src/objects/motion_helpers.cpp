/*
 * Moves scenery by script, one frame at a time, and removes objects that have fallen or been left
 * behind. Steps are scaled by deltaTime, so speeds are per second whatever the frame rate. The
 * sliding movers keep their direction in hareketyon between frames, and the plane alternates
 * between a waiting routine and flight in update(), with ucakbasla as the switch.
 */
#include "objects/motion_helpers.h"

#include <algorithm>

#include "objects/vehicle_lookup.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/render/video_system.h"

namespace yokus {

using engine::Vec2;
using engine::Vec3;

namespace {

// Moves the object along its own x (or y) axis.
void moveAlong(engine::SceneObject& o, Vec2 localAxis, float distance) {
    // The axis turns with the object, so a tilted one slides along its tilt.
    Vec2 d = o.transformDirection(localAxis) * distance;
    o.translate(Vec3(d, 0));
}

}  // namespace

void SagSol::start() {
    int a = random().range(0, 160);
    gameObject().setLocalPosition(Vec3(static_cast<float>(a - 80), 4.1f, 46.55f));
}

void SagSol::update() {
    engine::SceneObject& o = gameObject();
    float step = speed * 0.5f * time().deltaTime();
    Vec3 p = o.localPosition();
    o.setLocalPosition(Vec3(p.x + (hareketyon ? -step : step), p.y, p.z));
    float x = o.localPosition().x;
    // Passing one edge puts it at the opposite edge still heading the same way, so it wraps around
    // and does not turn back.
    if (x > 80) {
        o.setLocalPosition(Vec3(-80, 4.1f, 46.55f));
        hareketyon = false;
    } else if (x < -80) {
        o.setLocalPosition(Vec3(80, 4.1f, 46.55f));
        hareketyon = true;
    }
}

void SagSolHareket::start() {
    ilkzkonum = gameObject().position().x;
}

void SagSolHareket::update() {
    float x = gameObject().position().x;
    // The direction flips only beyond the limit on the side it is heading for, so a small
    // overshoot cannot make it flip back on the next frame. At speed 5 it covers 2.5 units a
    // second, about 8 seconds from one end to the other.
    if (!hareketyon && x > ilkzkonum + 10)
        hareketyon = true;
    else if (hareketyon && x < ilkzkonum - 10)
        hareketyon = false;
    float step = speed * 0.5f * time().deltaTime();
    moveAlong(gameObject(), Vec2(1, 0), hareketyon ? -step : step);
}

void YukariAsagiHareket::start() {
    ilkzkonum = gameObject().position().y;
}

void YukariAsagiHareket::update() {
    float y = gameObject().position().y;
    if (!hareketyon && y > ilkzkonum + 10)
        hareketyon = true;
    else if (hareketyon && y < ilkzkonum - 10)
        hareketyon = false;
    float step = speed * 0.5f * time().deltaTime();
    moveAlong(gameObject(), Vec2(0, 1), hareketyon ? -step : step);
}

void Dondur::update() {
    const float dt = time().deltaTime();
    // With `most` below 359 this branch keeps being taken and min() holds aci there; once aci
    // reaches 359 the next frame resets it to 0. At aci 6, a frame of 1/120 s turns the block 3
    // degrees.
    if (aci < 359)
        aci = std::min(aci + speed * dt, most);
    else
        aci = 0;
    // `aci` is the turn of a sixtieth of a second, so the block spins as fast on a 120 Hz screen
    // as on a 60 Hz one, and stands still while the game is paused.
    gameObject().setLocalRotation(gameObject().localRotation() + aci * (dt / kSpinFrame));
}

void Ucak::start() {
    startRoutine(waitForFlight());
}

engine::Routine Ucak::waitForFlight() {
    co_await engine::WaitSeconds{ucusbaslamazamani};
    Vec2 screen = engine::VideoSystem::of(engine()).drawableSize();
    int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
    float depth = gameObject().position().z;
    // The drawable size in pixels serves as world units: 1280 by 720 places the plane at x 1380, y
    // 648. The height is divided as an integer first, so 725 also gives 648.
    gameObject().setPosition(
        Vec3(static_cast<float>(width + 100), static_cast<float>(height / 10 * 9), depth));
    // Set only after the plane is placed, so update() never moves it from its old position.
    ucakbasla = true;
}

void Ucak::update() {
    if (!ucakbasla) return;
    engine::SceneObject& o = gameObject();
    Vec3 p = o.position();
    o.setPosition(Vec3(p.x - 100 * time().deltaTime(), p.y, p.z));
    if (o.position().x < -750) {
        ucakbasla = false;
        // Doubled before the routine restarts, because the routine waits for the value it finds
        // here: 15, 30, then 60 seconds.
        ucusbaslamazamani *= 2;
        startRoutine(waitForFlight());
    }
}

void Dunya3Gecici::update() {
    engine::SceneObject* body = gameObject().findDescendant("Body");
    if (body && body->position().y < -20) engine().destroy(gameObject());
}

void DestroyWay::lateUpdate() {
    engine::SceneObject* car = vehicle.get();
    if (!car) {
        // A found vehicle is first used on the next frame; until there is one, the piece stays.
        vehicle = currentVehicleBody(engine());
        return;
    }
    if (gameObject().position().x >= car->position().x - 150) return;
    if (engine::SceneObject* wall = find("BackWall")) {
        Vec3 p = wall->position();
        // Each removed piece advances the wall by 30. Without a wall the piece is still removed.
        wall->setPosition(Vec3(p.x + 30, p.y, 0));
    }
    engine().destroy(gameObject());
}

void DestroyWay::visitReferences(engine::CloneMap& map) {
    map(vehicle);
}

}  // namespace yokus
