#pragma once

// The main scene for the special worlds: loaded past its first frame, then either a whole run
// started as its world button would, or only the world and state handed over (no run built).
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "level/level_scene.h"
#include "level/yol_ciz.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "scenes/scenes.h"
#include "support/harness.h"
#include "vehicle/car_controller.h"

namespace modes_test {

using engine::SceneObject;
using engine::Vec3;

struct MainScene {
    testing_support::TestGame game;
    yokus::YolCiz* yol = nullptr;

    explicit MainScene(uint64_t seed = 1) : game(seed) {
        // Past the first ad occasion, whose review prompt would pause the game at a run's end.
        yokus::keys::IsRateFirst().write(e(), 1);
        yokus::registerScenes(e());
        e().loadSceneNow("Level0");
        game.runFrames(1);
        yol = yokus::YolCiz::instance;
    }
    engine::Engine& e() { return game.engine(); }

    void play(int world, int level) {
        yokus::playLevel(e(), world, level);
        game.runFrames(2);
    }
    // The world of a run and the state `Play`, without building the run.
    void enter(int world) {
        yokus::keys::hangidunya().write(e(), world);
        yokus::keys::WorldList().write(e(), world >= 4 ? "SinglePlayer2" : "SinglePlayer");
        yokus::GameMManager::instance->gameState = yokus::GameState::Play;
    }
    yokus::GameState state() const { return yokus::GameMManager::state(); }

    // A copy of a template loaded by path, at `at`.
    SceneObject& spawn(const std::string& path, Vec3 at) {
        SceneObject* t = e().resources().loadTemplate(path);
        return e().instantiate(*t, at, 0);
    }
    // A still collider named like a part of the vehicle or of the road.
    SceneObject& part(const char* name, Vec3 at) {
        SceneObject& o = e().createObject(name);
        o.setPosition(at);
        o.addComponent<engine::BoxCollider>(engine::Vec2{1, 1});
        return o;
    }
    // Hands `item` a solid touch by `other`, as the physics would.
    template <class T>
    void touch(SceneObject& item, SceneObject& other) {
        engine::Contact c;
        c.self = item.getComponent<engine::Collider>();
        c.other = other.getComponent<engine::Collider>();
        item.getComponent<T>()->onCollisionEnter(c);
    }
    int countNamed(std::string_view stem) {
        int n = 0;
        for (SceneObject* o : allObjects())
            if (o->name().rfind(stem, 0) == 0) ++n;
        return n;
    }
    std::vector<SceneObject*> allObjects() {
        std::vector<SceneObject*> out;
        for (auto* c : e().findComponents<engine::Collider>())
            out.push_back(&c->gameObject());
        return out;
    }
};

}  // namespace modes_test
