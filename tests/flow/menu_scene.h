#pragma once

// The main scene as the player meets it: built headless, first frames run, the first menu up.
#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "economy/coin_controller.h"
#include "flow/ui_yonetimi.h"
#include "level/level_end.h"
#include "level/level_scene.h"
#include "level/yol_ciz.h"
#include "platform/core/engine.h"
#include "scenes/scenes.h"
#include "support/harness.h"
#include "ui/dil_ayarla.h"

namespace menus_test {

using namespace yokus;

struct MenuScene {
    testing_support::TestGame game;

    engine::Engine& e() { return game.engine(); }

    // The store is prepared before the scene is built, as a saved game would be.
    template <class Prepare>
    explicit MenuScene(Prepare prepare, const char* scene = "Level0") {
        e().application().setSystemLanguage("en");
        prepare(e());
        registerScenes(e());
        e().loadSceneNow(scene);
        game.runFrames(3);
    }
    MenuScene() : MenuScene([](engine::Engine&) {}) {}

    bool shown(std::string_view name) {
        engine::SceneObject* o = game.object(name);
        return o && o->activeInHierarchy();
    }
    // The pedals show and take a press only during a run.
    bool pedalsTakePresses() {
        if (!game.object("GasButton")) return false;  // hidden with their group
        bool held = game.press("GasButton");
        game.release("GasButton");
        return held;
    }
    GameState state() const { return GameMManager::state(); }
    std::string tr(std::string_view key) { return DilAyarla::instace->g(key); }
    int roadPieces() {
        engine::SceneObject* parent = YolCiz::instance->levelParent.get();
        return parent ? parent->childCount() : 0;
    }
    // Clicks through the first menu and the game type to the level worlds.
    void openLevelWorlds() {
        game.click("PlayButton");
        game.click("SinglePlayerPanel");
    }
    void openGrid(const char* world) {
        openLevelWorlds();
        game.click(world);
    }
};

}  // namespace menus_test
