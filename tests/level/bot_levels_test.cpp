// The driving bot finishes the levels of the two level worlds with every vehicle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "objects/score_item.h"
#include "support/bot_run.h"

using namespace runflow_test;

namespace {

// YOKUS_BOT_LEVEL=W:L runs one level only (with YOKUS_BOT_TRACE=1 its drive is printed).
bool selected(int world, int level) {
    const char* only = std::getenv("YOKUS_BOT_LEVEL");
    return !only || std::string(only) == std::to_string(world) + ":" + std::to_string(level);
}

class BotLevels : public testing::TestWithParam<int> {};

}  // namespace

// The free starter finishes every level: no level needs a purchase. Each dearer vehicle
// finishes nearly all of them too (a player who buys one is not worse off on most levels).
TEST_P(BotLevels, CompleteTheLevelWorlds) {
    const int vehicle = GetParam();
    int passed = 0, tried = 0;
    double slowest = 0;
    std::string slowestName, failed;
    for (int world : {0, 1}) {
        for (int level = 1; level <= 24; ++level) {
            if (!selected(world, level)) continue;
            std::string name = std::to_string(world) + ":" + std::to_string(level);
            BotRun run(world, level, vehicle);
            bool done = run.drive();
            ++tried;
            if (std::getenv("YOKUS_BOT_LEVEL"))
                std::printf("%s: %s at %s\n", name.c_str(), run.result.c_str(),
                            run.where().c_str());
            if (!done) {
                failed += "\n  " + name + ": " + (run.result.empty() ? "no end" : run.result) +
                          " at " + run.where();
                continue;
            }
            ++passed;
            if (run.seconds > slowest) {
                slowest = run.seconds;
                slowestName = name;
            }
        }
    }
    const int allowed = vehicle == 0 ? 0 : 2;
    EXPECT_LE(tried - passed, allowed) << "vehicle " << vehicle << " failed:" << failed;
    std::printf("bot, vehicle %d: %d of %d levels completed; slowest %s in %.1f s%s\n", vehicle,
                passed, tried, slowestName.c_str(), slowest, failed.c_str());
}

INSTANTIATE_TEST_SUITE_P(EveryVehicle, BotLevels, testing::Range(0, 4));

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
