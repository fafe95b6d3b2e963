#pragma once

// A small run scene: the game-state holder, a level runtime with the end flow on "_YolCiz", the
// coin balance, the settings helper, the ad facade and the result panels.
#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "economy/coin_controller.h"
#include "level/level_end.h"
#include "level/level_end_ui.h"
#include "platform/physics/physics.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/local_review.h"
#include "platform/ui/ui.h"
#include "services/ads.h"
#include "support/harness.h"
#include "ui/ayarlar.h"

namespace runflow_test {

using namespace yokus;

class TestRuntime : public engine::Behaviour<TestRuntime>, public LevelEnd {
  public:
    int skor = 0;
    int can = 10;
    void awake() override { listenForRunEnd(); }
    void addLife() override { ++can; }

  protected:
    int runScore() const override { return skor; }
};

struct RunScene {
    testing_support::TestGame game;
    TestRuntime* runtime = nullptr;
    AdManager* ads = nullptr;

    engine::Engine& e() { return game.engine(); }

    // `reviewFirst`: the first ad occasion asks for a review, as on a new installation; otherwise
    // it is past, since the review prompt pauses the game over the result panels.
    explicit RunScene(int world = 0, int level = 1, std::string_view list = values::SinglePlayer,
                      bool reviewFirst = false) {
        if (!reviewFirst) keys::IsRateFirst().write(e(), 1);
        // Ads answer on the next frames, so a few frames in both kinds are loaded.
        adService().settings = {0, 0, 0, 1, 1};
        engine::LocalReview::of(e()).settings = {0, 0};
        e().createObject("_GameMManager").addComponent<GameMManager>();
        runtime = &e().createObject("_YolCiz").addComponent<TestRuntime>();
        e().createObject("_CoinController").addComponent<CoinController>();
        e().createObject("_Ayarlar").addComponent<Ayarlar>();
        auto& reklam = e().createObject("_Reklam");
        reklam.addComponent<tamekranreklam>();
        ads = &reklam.addComponent<AdManager>();
        buildLevelEndPanels(e(), *runtime);
        game.runFrames(1);
        play(world, level, list);
    }

    void play(int world, int level, std::string_view list = values::SinglePlayer) {
        keys::hangidunya().write(e(), world);
        keys::hangilevel(world).write(e(), level);
        keys::WorldList().write(e(), list);
        GameMManager::instance->gameState = GameState::Play;
    }

    engine::LocalAdService& adService() { return engine::LocalAdService::of(e()); }

    GameState state() const { return GameMManager::instance->gameState; }
    bool shown(const char* name) {
        auto* o = game.object(name);
        return o && o->activeInHierarchy();
    }
};

}  // namespace runflow_test
