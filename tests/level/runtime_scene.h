#pragma once

#include <vector>

#include "core/game_manager.h"
#include "level/level_scene.h"
#include "level/yol_ciz.h"
#include "platform/core/engine.h"
#include "support/harness.h"

namespace level_test {

// A main scene with the level runtime only (no vehicle, no menus), past its first frame.
struct LevelScene {
    testing_support::TestGame game;
    yokus::YolCiz* yol = nullptr;

    LevelScene() {
        yol = &yokus::buildLevelRuntime(game.engine());
        game.runFrames(1);
    }
    engine::Engine& engine() { return game.engine(); }
    void play(int world, int level) { yokus::playLevel(engine(), world, level); }

    // Every object under the level parent whose name starts with the stem.
    std::vector<engine::SceneObject*> placed(std::string_view stem) {
        std::vector<engine::SceneObject*> out;
        engine::SceneObject* parent = yol->levelParent.get();
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (parent->child(i)->name().rfind(stem, 0) == 0) out.push_back(parent->child(i));
        return out;
    }
};

}  // namespace level_test
