#pragma once

// The main scene with the distance mode, and a stand-in for the vehicle that a test moves by
// hand.
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "distance/distance_scene.h"
#include "distance/way_creator.h"
#include "economy/coin_controller.h"
#include "level/yol_ciz.h"
#include "platform/core/engine.h"
#include "scenes/scenes.h"
#include "support/harness.h"

namespace distance_test {

using namespace yokus;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

struct DistanceScene {
    testing_support::TestGame game;
    WayCreator* way = nullptr;

    engine::Engine& e() { return game.engine(); }

    DistanceScene() {
        registerScenes(e());
        e().loadSceneNow("Level0");
        game.runFrames(1);
        way = WayCreator::instance;
    }

    // The vehicle is replaced by a plain "Body" at `at`, which nothing moves but the test.
    SceneObject& standIn(Vec3 at = {55.5f, 10, 0}) {
        for (SceneObject* car : e().findAllWithTag("TempVehicle"))
            e().destroyImmediate(*car);
        while (SceneObject* old = e().find("Body"))
            e().destroyImmediate(*old);
        SceneObject& body = e().createObject("Body");
        body.setPosition(at);
        return body;
    }

    // The piece groups alive under the level parent, in order.
    std::vector<SceneObject*> pieces() {
        std::vector<SceneObject*> out;
        SceneObject* parent = way->levelParent.get();
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (parent->child(i)->name().rfind("AnaParca", 0) == 0) out.push_back(parent->child(i));
        return out;
    }

    // Coins (or fuel cans) alive anywhere under the level parent.
    int count(std::string_view stem) {
        int n = 0;
        std::vector<SceneObject*> open{way->levelParent.get()};
        while (!open.empty()) {
            SceneObject* o = open.back();
            open.pop_back();
            for (int i = 0; o && i < o->childCount(); ++i) {
                if (o->child(i)->name().rfind(stem, 0) == 0) ++n;
                open.push_back(o->child(i));
            }
        }
        return n;
    }

    // Runs physics steps by whole frames until `steps` more have run.
    void steps(int steps) { game.runSeconds(steps * 0.02 - 1e-6); }
};

// A flat road from x = 0 to `length` at height `y`, as its Bézier record.
inline WayData flatRoad(float length, float y = 2) {
    WayData w;
    for (int i = 0; i <= 3; ++i)
        w.WayList.push_back({Vec3(length * static_cast<float>(i) / 3, y, 0), i});
    w.WayAngle = {0, 0};
    return w;
}

}  // namespace distance_test
