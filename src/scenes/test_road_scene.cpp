/*
 * Registers a scene that starts a run directly, without passing through a menu. Building the scene
 * creates the game-state holder, the vehicle objects and a starter component; the starter's first
 * frame then stores the run's choices, switches to play, builds the road and places the vehicle on
 * it.
 */
#include "scenes/test_road_scene.h"

#include "app/game_options.h"
#include "level/game_manager.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "ui/settings_keys.h"
#include "vehicle/background_controller.h"
#include "vehicle/driving_flags.h"
#include "vehicle/vehicle_scene.h"

#include "level/yol_ciz.h"

namespace yokus {

namespace {

// Starts the run once the game-state holder has had its first frame.
class TestRoadStarter : public engine::Behaviour<TestRoadStarter> {
  public:
    void start() override {
        // As a level button of world 0 would: the keys of the run, then play.
        keys::hangidunya().write(engine(), 0);
        keys::hangilevel(0).write(engine(), 1);
        keys::GameType().write(engine(), values::SinglePlayer);
        keys::PatinajName().write(engine(), values::toz);
        // The holder is created by the scene builder below, before the starter, so that its
        // instance can be set by now.
        if (GameMManager::instance) GameMManager::instance->gameState = GameState::Play;
        buildRoad();
        placeSelectedVehicle(engine(), engine::Vec3{55.5f, 73, 0});
    }

  private:
    void buildRoad() {
        engine::SceneObject& o = engine().createObject("_YolCiz");
        engine::SceneObject& parent = engine().createObject("LevelParent");
        auto& road = o.addComponent<YolCiz>();
        // The parent is assigned before LevelOlustur, which builds right away in this same call.
        road.levelParent = parent.handle();
        if (BackgroundController::instance) BackgroundController::instance->initBg(0);
        road.LevelOlustur(kTestRoad, false, 0, 50, 1.34f, "MeshPieceFizikyakup");
    }
};

}  // namespace

void registerTestRoadScene(engine::Engine& engine, const GameOptions& options) {
    auto& flags = DrivingFlags::of(engine);
    // The flags are copied once at registration, not at each scene load; the builder below
    // captures nothing and so does not depend on the options.
    flags.holdGas = options.holdGas;
    flags.reportVehicle = options.reportVehicle;
    engine.registerScene("TestRoad", [](engine::Engine& e) {
        e.createObject("_GameMManager").addComponent<GameMManager>();
        VehicleSceneObjects parts = buildVehicleSceneObjects(e);
        (void)parts;
        e.createObject("_TestRoad").addComponent<TestRoadStarter>();
    });
}

}  // namespace yokus
