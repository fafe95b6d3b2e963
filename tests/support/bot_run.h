#pragma once

// A whole level run in the main scene, started as `--play W:L --autopilot` starts it.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "devtools/autopilot.h"
#include "level/level_end.h"
#include "level/level_scene.h"
#include "scenes/scenes.h"
#include "support/harness.h"
#include "vehicle/car_controller.h"

namespace runflow_test {

struct BotRun {
    testing_support::TestGame game;
    std::string result;  // the run's line
    double seconds = 0;

    engine::Engine& e() { return game.engine(); }

    // With `vehicle` bought and chosen in the garage beforehand.
    BotRun(int world, int level, int vehicle = 0)
        : BotRun([&](engine::Engine& e) { yokus::playLevelAtFirstFrame(e, world, level); },
                 vehicle) {}

    // A run started by `start` in the main scene; `prepare` readies the saved game before it.
    template <class Start>
    explicit BotRun(Start start, int vehicle = 0,
                    const std::function<void(engine::Engine&)>& prepare = {}, uint64_t seed = 1)
        : game(seed) {
        yokus::registerScenes(e());
        yokus::keys::Vehicle_Buy(vehicle).write(e(), 1);
        yokus::keys::Vehicle_Selected().write(e(), vehicle);
        if (prepare) prepare(e());
        e().loadSceneNow("Level0");
        start(e());
        yokus::startRunTools(e(), true, false);
        yokus::RunReport::of(e()).out = &sink_;
        game.runFrames(2);
    }

    // Drives until the run ends or the time is up; true when the level was completed.
    bool drive(double limit = 300) {
        using yokus::GameMManager;
        while (GameMManager::state() == yokus::GameState::Play && seconds < limit) {
            game.runFrames(step_);
            seconds += step_ * testing_support::TestGame::kFrame;
            if (std::getenv("YOKUS_BOT_TRACE")) trace();
        }
        game.runFrames(2);
        result = yokus::RunReport::of(e()).line;
        return result.rfind("run: completed", 0) == 0;
    }

    std::string where() const {
        auto* c = yokus::CarController::instance;
        if (!c || !c->body()) return "no vehicle";
        auto p = c->body()->position();
        char text[120];
        std::snprintf(text, sizeof text, "x=%.1f y=%.1f angle=%.0f speed=%.1f", p.x, p.y,
                      c->body()->rotation(), c->speed);
        return text;
    }

  private:
    void trace() {
        auto* bot = e().findComponent<yokus::Autopilot>();
        auto* c = yokus::CarController::instance;
        std::printf("t=%.2f %s ground=%d pedal=%d slope=%.0f bend=%.0f\n", seconds, where().c_str(),
                    c ? c->isGrounded : -1, bot ? static_cast<int>(bot->pedal()) : -1,
                    bot ? bot->seenSlope : 0, bot ? bot->seenBend : 0);
    }

    std::ostringstream sink_;
    int step_ = std::getenv("YOKUS_BOT_TRACE") ? 6 : 30;
};

}  // namespace runflow_test
