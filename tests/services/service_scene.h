#pragma once

// The main scene with quick local services: ads, the store and the review service answer within
// a few frames, and an ad runs for a second or two.
#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "economy/coin_controller.h"
#include "level/level_end.h"
#include "level/level_scene.h"
#include "platform/core/application.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/local_review.h"
#include "platform/services/local_store.h"
#include "platform/ui/ui.h"
#include "scenes/scenes.h"
#include "services/ads.h"
#include "services/oyun_ici_urunler.h"
#include "services/shop_panels.h"
#include "support/harness.h"

namespace services_test {

using namespace yokus;
using engine::AdFormat;

struct ServiceScene {
    testing_support::TestGame game;

    engine::Engine& e() { return game.engine(); }
    engine::LocalAdService& ads() { return engine::LocalAdService::of(e()); }
    engine::LocalStore& store() { return engine::LocalStore::of(e()); }
    engine::LocalReview& review() { return engine::LocalReview::of(e()); }

    // `setup` runs before the scene starts, for injecting failures.
    template <class F>
    explicit ServiceScene(F setup) {
        e().application().setSystemLanguage("en");
        e().application().setUrlOpening(false);
        ads().settings = {0.1f, 0.2f, 0.02f, 1.0f, 2.0f};
        store().settings = {0.1f, 0.3f, 0.02f};
        review().settings = {0.1f, 0.02f};
        setup(*this);
        registerScenes(e());
        e().loadSceneNow("Level0");
        game.runSeconds(0.6);  // services ready, one ad of each kind loaded
    }
    ServiceScene() : ServiceScene([](ServiceScene&) {}) {}

    // Long stretches of game time in quarter-second frames (drawing fewer frames).
    void idle(double seconds) {
        for (; seconds > 0; seconds -= 0.25)
            e().runFrame(0.25f);
    }

    LevelEnd& runtime() { return *LevelEnd::of(e()); }
    void play(int world, int level) {
        playLevel(e(), world, level);
        game.runFrames(2);
    }
    bool shown(std::string_view name) {
        auto* o = game.object(name);
        return o && o->activeInHierarchy();
    }
    int coins() { return CoinController::instace->GetCoin(); }
    engine::UiButton* button(std::string_view name) {
        auto* o = game.object(name);
        return o ? o->getComponent<engine::UiButton>() : nullptr;
    }
};

}  // namespace services_test
