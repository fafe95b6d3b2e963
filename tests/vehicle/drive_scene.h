#pragma once

// A driving scene for the vehicle tests: ground lines, the vehicle objects, a chosen vehicle.
#include <functional>
#include <vector>

#include "level/game_manager.h"
#include "platform/physics.h"
#include "support/harness.h"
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

    void setInt(const char* key, int v) { vehicle_settings::writeInt(e(), key, v); }
    void setText(const char* key, const char* v) { vehicle_settings::writeText(e(), key, v); }

    DriveScene() {
        manager = &e().createObject("_GameMManager").addComponent<GameMManager>();
        parts = buildVehicleSceneObjects(e());
        game.runFrames(1);
        manager->gameState = GameState::Play;
    }

    // Puts the selected vehicle at `at` and waits for the pedal input to take it.
    SceneObject& place(Vec2 at, double settle = 0.5) {
        car = placeSelectedVehicle(e(), Vec3{at});
        game.runSeconds(settle);
        return *car;
    }
};

}  // namespace vehicle_test
