// The driving bot in the distance worlds, started from their own buttons: it keeps going on the
// endless block path and drives the stored roads to their end, each run a test of its own so
// they run side by side.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/run_state.h"
#include "distance/distance_scene.h"
#include "distance/way_creator.h"
#include "support/bot_run.h"

using namespace runflow_test;

namespace {

// Every upgrade of the starter bought, and the distance worlds and roads open.
void fullUpgrades(engine::Engine& e) {
    using namespace yokus::keys;
    for (auto key : {Vehicle_Upgrade_Engine(0), Vehicle_Upgrade_Suspansion(0),
                     Vehicle_Upgrade_Tire(0), Vehicle_Upgrade_Fuel(0)})
        key.write(e, 10);
    Single_Player2().write(e, 1);
    for (int n : {2, 3, 4, 5, 6})
        Single_Player2_DunyaActive(n).write(e, 1);
}

// The distance figure of the run's line.
int distanceOf(const std::string& line) {
    int metres = -1;
    auto at = line.find("distance=");
    if (at != std::string::npos) std::sscanf(line.c_str() + at, "distance=%d", &metres);
    return metres;
}

class RoadBot : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(RoadBot, DrivesTheStoredRoadToItsEnd) {
    const int road = GetParam();
    BotRun run([&](engine::Engine& e) { yokus::startDistanceRoadAtFirstFrame(e, road); }, 0,
               fullUpgrades);
    auto* way = yokus::WayCreator::instance;
    ASSERT_NE(way, nullptr);
    ASSERT_FALSE(way->way.empty());
    const float end = way->way.back().x;
    run.drive(1200);
    const int metres = distanceOf(run.result);
    std::printf("road %d: %s\n", road, run.result.c_str());
    EXPECT_GE(static_cast<float>(metres), end - 55 - 30)
        << "road " << road << " ends at x " << end << ": " << run.result << " at " << run.where();
}

INSTANTIATE_TEST_SUITE_P(FirstThree, RoadBot, testing::Range(0, 3));

// The block path, started from its button with fuel burning: the bot drives the still blocks at
// speed, stands back from a block turning in its slot until it will lie flat as the vehicle
// reaches it, and picks up the cans on the way. With every upgrade it goes far past the first
// stretch of blocks; a new player's starter crosses the first turning blocks too, and goes on
// until its fuel is spent.
TEST(DistanceBot, CrossesTheSpinningBlocksOfTheBlockPath) {
    BotRun run([](engine::Engine& e) { yokus::playLevelAtFirstFrame(e, 6, 1); }, 0, fullUpgrades);
    run.drive(900);
    const int metres = distanceOf(run.result);
    std::printf("block path: %s\n", run.result.c_str());
    // Far down the path: a bot that came onto a turning block at its full speed was thrown off
    // one within the first 1,600 m.
    EXPECT_GE(metres, 3000) << run.result << " at " << run.where();
}

class StarterBlockPath : public testing::TestWithParam<int> {};

// A new player's first runs, five paths: each ends when the tank runs dry, never in a fall.
TEST_P(StarterBlockPath, CrossesTurningBlocksUntilTheTankRunsDry) {
    BotRun run([](engine::Engine& e) { yokus::playLevelAtFirstFrame(e, 6, 1); }, 0,
               [](engine::Engine& e) {
                   yokus::keys::Single_Player2().write(e, 1);
                   yokus::keys::Single_Player2_DunyaActive(6).write(e, 1);
               },
               static_cast<uint64_t>(GetParam()));
    run.drive(900);
    std::printf("block path, starter, seed %d: %s\n", GetParam(), run.result.c_str());
    EXPECT_GE(distanceOf(run.result), 250) << run.result << " at " << run.where();
    EXPECT_NE(run.result.find("reason=fuel"), std::string::npos)
        << run.result << " at " << run.where();
}

INSTANTIATE_TEST_SUITE_P(FiveSeeds, StarterBlockPath, testing::Range(1, 6));

// The endless fuel world from its button with the starter as bought: the bot picks up the cans
// on its way, so the run lasts well past the first tank (a careful driver may go on for good).
TEST(DistanceBot, PicksUpFuelCansOnTheFuelWorld) {
    BotRun run([](engine::Engine& e) { yokus::playLevelAtFirstFrame(e, 5, 1); }, 0,
               [](engine::Engine& e) {
                   yokus::keys::Single_Player2().write(e, 1);
                   yokus::keys::Single_Player2_DunyaActive(5).write(e, 1);
               });
    const int cansBefore = yokus::FuelGauge::of(run.e()).cansPicked;
    const double lastsFor = 3.0 * yokus::CarController::kFullTank;
    run.drive(lastsFor);
    const int cans = yokus::FuelGauge::of(run.e()).cansPicked - cansBefore;
    std::printf("fuel world: %d cans in %.0f s, at %s %s\n", cans, run.seconds, run.where().c_str(),
                run.result.c_str());
    EXPECT_GE(cans, 3) << run.result;
    EXPECT_GE(run.seconds, lastsFor) << "well past the first tank: " << run.result;
}
