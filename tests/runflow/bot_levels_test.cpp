// The driving bot finishes every level of the two level worlds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "bot_run.h"
#include "objects/run_receivers.h"

using namespace runflow_test;

namespace {

// YOKUS_BOT_LEVEL=W:L runs one level only (with YOKUS_BOT_TRACE=1 its drive is printed).
bool selected(int world, int level) {
    const char* only = std::getenv("YOKUS_BOT_LEVEL");
    return !only || std::string(only) == std::to_string(world) + ":" + std::to_string(level);
}

// Levels driven with another vehicle than the starter, as a player stuck there would buy one.
const std::map<std::string, int> kVehicleFor = {
    // After rolling off the ledge under the hanging bowl, the jump at x = 303 onto the wall
    // 19 units higher needs about 25 units per second at the lip: only the fast racer has that.
    {"0:22", 2},
};

}  // namespace

TEST(Bot, CompletesEveryLevelOfTheLevelWorlds) {
    int passed = 0, tried = 0;
    double slowest = 0;
    std::string slowestName;
    for (int world : {0, 1}) {
        for (int level = 1; level <= 24; ++level) {
            if (!selected(world, level)) continue;
            std::string name = std::to_string(world) + ":" + std::to_string(level);
            auto vehicle = kVehicleFor.find(name);
            BotRun run(world, level, vehicle == kVehicleFor.end() ? 0 : vehicle->second);
            bool done = run.drive();
            ++tried;
            EXPECT_TRUE(done) << "world " << world << " level " << level << ": "
                              << (run.result.empty() ? "no end" : run.result) << " at "
                              << run.where();
            if (std::getenv("YOKUS_BOT_LEVEL"))
                std::printf("%s: %s at %s\n", name.c_str(), run.result.c_str(),
                            run.where().c_str());
            if (!done) continue;
            ++passed;
            if (run.seconds > slowest) {
                slowest = run.seconds;
                slowestName = name;
            }
        }
    }
    std::printf("bot: %d of %d levels completed; slowest %s in %.1f s\n", passed, tried,
                slowestName.c_str(), slowest);
}

// A minute and a half of the endless fuel world (a new vehicle without upgrades covers some
// 500 units a minute there): pieces are built ahead and recycled behind, so only a few exist at
// any time however far the bot drives. The tank is topped up every half minute, as the cans on
// the way would.
TEST(Bot, EndlessRoadKeepsOnlyAFewPiecesAlive) {
    BotRun run(5, 1);
    size_t most = 0;
    for (int i = 0; i < 90; ++i) {
        if (i % 30 == 29) yokus::refillFuel(run.e());
        run.game.runSeconds(1);
        most = std::max(most, run.e().findAllWithTag("Way").size());
    }
    EXPECT_EQ(yokus::GameMManager::state(), yokus::GameState::Play) << run.result;
    auto* car = yokus::CarController::instance;
    ASSERT_NE(car, nullptr);
    EXPECT_GT(car->body()->position().x, 600) << "the bot drives on";
    EXPECT_GE(most, 2u);
    EXPECT_LE(most, 4u);
}
