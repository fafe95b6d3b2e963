// A run started from the command line is the run the world's and level's buttons start: the
// same stored keys, game type, fuel and tuning, in every world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/run_events.h"
#include "menu_scene.h"
#include "platform/core/event_channel.h"
#include "vehicle/car_controller.h"

using namespace menus_test;

namespace {

// A saved game that has seen every world: all bought and opened, and the keys a run of another
// world leaves behind (fuel on, the distance game type) still there.
void playedEverywhere(engine::Engine& e) {
    keys::Single_Player2().write(e, 1);
    for (int n : {3, 5, 6})
        keys::Single_Player2_DunyaActive(n).write(e, 1);
    for (int world : {0, 1, 3})
        keys::HangiLeveldeyiz(world)->write(e, 5);
    keys::FuelActive().write(e, 1);
    keys::GameType().write(e, values::Single2Player);
    keys::Vehicle_Upgrade_Engine(0).write(e, 2);
}

// What a run is made of, seen a few seconds in.
struct RunSeen {
    std::vector<std::string> keys;
    bool fuelBurning = false;
    int fuelBurnt = 0;  // in three seconds of the run
    float engineValue = 0;
    GameState state = GameState::FirstMenu;
};

RunSeen seen(MenuScene& s, int world) {
    s.game.runSeconds(1);
    CarController* car = CarController::instance;
    int before = car ? car->fuelCount : 0;
    s.game.runSeconds(3);
    engine::Engine& e = s.e();
    std::string list = keys::WorldList().read(e);
    RunSeen r;
    r.keys = {std::to_string(keys::hangidunya().read(e)),
              std::to_string(keys::hangilevel(world).read(e)),
              keys::Anasayfami().read(e),
              std::to_string(keys::FuelActive().read(e)),
              keys::GameType().read(e),
              list,
              keys::WorldLevel(list).read(e),
              keys::PatinajName().read(e)};
    if (car) {
        r.fuelBurning =
            car->fuelStart && !engine::EventChannel::of(e).ask(yokus::FuelGaugeAsked{}).hidden;
        r.fuelBurnt = before - car->fuelCount;
        r.engineValue = car->GetEngineValue();
    }
    r.state = s.state();
    return r;
}

}  // namespace

TEST(CommandLineStart, StartsEachWorldAsItsButtonsDo) {
    struct Case {
        int world, level;
        std::vector<const char*> clicks;  // from the first menu
        bool fuel;                        // a gauge shows and the tank empties
    };
    const std::vector<Case> cases = {
        {0, 3, {"PlayButton", "SinglePlayerPanel", "Dunya1", "0|3"}, false},
        {1, 2, {"PlayButton", "SinglePlayerPanel", "Dunya2", "1|2"}, false},
        {3, 4, {"PlayButton", "SinglePlayerPanel", "Dunya4", "3|4"}, false},
        {4, 1, {"PlayButton", "SinglePlayer2Panel", "Dunya3"}, false},
        {6, 1, {"PlayButton", "SinglePlayer2Panel", "Dunya6"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world));
        RunSeen expected, got;
        {  // one scene at a time: the single components keep one instance each
            MenuScene byButtons(playedEverywhere);
            for (const char* name : c.clicks)
                ASSERT_TRUE(byButtons.game.click(name)) << name;
            expected = seen(byButtons, c.world);
        }
        {
            MenuScene byCommand(playedEverywhere);
            playLevelAtFirstFrame(byCommand.e(), c.world, c.level);
            got = seen(byCommand, c.world);
        }

        EXPECT_EQ(got.keys, expected.keys);
        EXPECT_EQ(got.state, GameState::Play);
        EXPECT_EQ(expected.state, GameState::Play);
        EXPECT_EQ(got.fuelBurning, c.fuel);
        EXPECT_EQ(expected.fuelBurning, c.fuel);
        EXPECT_EQ(got.fuelBurnt, expected.fuelBurnt);
        EXPECT_EQ(got.fuelBurnt, c.fuel ? 3 : 0);
        EXPECT_EQ(got.engineValue, expected.engineValue);
    }
}

// A distance world not bought yet starts from the command line as it would once bought, and
// nothing is charged or unlocked for it.
TEST(CommandLineStart, AWorldNotBoughtStartsWithoutBeingCharged) {
    MenuScene s([](engine::Engine& e) { keys::Coin_Coin().write(e, 300000); });
    playLevelAtFirstFrame(s.e(), 6, 1);
    s.game.runSeconds(1);
    EXPECT_EQ(s.state(), GameState::Play);
    EXPECT_EQ(keys::hangidunya().read(s.e()), 6);
    EXPECT_EQ(keys::Single_Player2_DunyaActive(6).read(s.e()), 0);
    EXPECT_EQ(CoinController::instace->GetCoin(), 300000);
}
