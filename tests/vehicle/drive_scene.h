#pragma once

// A driving scene for the vehicle tests: ground lines, the vehicle objects, a chosen vehicle.
#include <functional>
#include <vector>

#include "core/game_manager.h"
#include "economy/garage_scene.h"
#include "platform/core/settings_store.h"
#include "platform/physics/physics.h"
#include "support/harness.h"
#include "vehicle/camera_controller.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_input.h"
#include "vehicle/vehicle_scene.h"
#include "vehicle/vehicle_settings.h"

namespace vehicle_test {

using namespace engine;
using namespace yokus;

// A ground line through the heights h(x) from x0 to x1, named like the road's collider.
inline SceneObject& groundLine(Engine& e, float x0, float x1, const std::function<float(float)>& h,
                               float step = 1.0f, const char* name = "MeshPieceFizikyakup") {
    std::vector<Vec2> pts;
    for (float x = x0; x <= x1 + 1e-3f; x += step)
        pts.push_back({x, h(x)});
    SceneObject& piece = e.createObject("AnaParca0");
    piece.setTag("Way");
    SceneObject& line = e.createObject(name, &piece);
    line.addComponent<EdgeCollider>(pts);
    return line;
}

inline SceneObject& flatGround(Engine& e, float x0, float x1, float y) {
    return groundLine(
        e, x0, x1, [y](float) { return y; }, 2.0f);
}

struct DriveScene {
    testing_support::TestGame game;
    GameMManager* manager = nullptr;
    VehicleSceneObjects parts;
    SceneObject* car = nullptr;

    Engine& e() { return game.engine(); }
    CarController& controller() { return *car->getComponentInChildren<CarController>(); }
    RigidBody& body() { return *controller().body(); }
    RigidBody& wheel(const char* name) {
        return *car->findDescendant(name)->getComponent<RigidBody>();
    }
    CarInput& input() { return *parts.input; }

    SettingsStore& store() { return SettingsStore::of(e()); }

    explicit DriveScene(bool withBackgrounds = false) {
        keys::hangidunya().write(e(), 0);  // a level world unless a test says otherwise
        manager = &e().createObject("_GameMManager").addComponent<GameMManager>();
        parts = buildVehicleSceneObjects(e(), withBackgrounds);
        game.runFrames(1);
        manager->gameState = GameState::Play;
        if (auto* cc = CameraController::instance) {  // as a run start does
            cc->camState = CamState::Fall;
            cc->initCamera();
        }
    }

    // Runs frames until at least one physics step has run.
    void step() {
        double t = e().time().time();
        game.runFrames(1);
        while (e().time().time() - t < Time::kFixedStep - 1e-6)
            game.runFrames(1);
    }
    WheelJoint& joint(int i) { return *controller().gameObject().getComponents<WheelJoint>()[i]; }
    float gravity(const char* part) {
        SceneObject* o = car->findDescendant(part);
        return o->getComponent<RigidBody>()->gravityScale();
    }
    bool failed(const char* reason) {
        return game.log().contains(std::string("level failed (") + reason + ")");
    }

    // The vehicle root stands this far above the wheels' lowest points.
    static constexpr float kMountDepth = 5;

    // Puts the selected vehicle at `at` and waits for the pedal input to take it.
    // With onGround it settles on the ground below as in a run; else it stays where put.
    SceneObject& place(Vec2 at, double wait = 0.5, bool onGround = false) {
        car = yokus::loadVehicleAt(e(), Vec3{at}, onGround);
        game.runSeconds(wait);
        return *car;
    }
};

}  // namespace vehicle_test
