// From the fourth level of each level world on, a player who only holds the gas loses, whichever
// vehicle they drive: every such level asks for more than that.
#include <gtest/gtest.h>

#include <string>

#include "level/level_catalogue.h"
#include "support/bot_run.h"
#include "vehicle/driving_flags.h"

using runflow_test::BotRun;

namespace {

// Roads the game was first given stay as they were written, whatever they ask.
bool handedDown(int world, int level) {
    return (world == 0 && level == 22) || (world == 1 && level == 16);
}

// Holds the gas from the start of a level's run (after the start button, where the world has
// one); true when that alone finishes the level.
bool gasAloneWins(int world, int level, int vehicle, std::string& result) {
    BotRun run(world, level, vehicle);
    // The bot leaves the pedals; the gas is held from here on.
    if (auto* bot = run.e().findComponent<yokus::Autopilot>())
        run.e().destroyImmediate(bot->gameObject());
    yokus::DrivingFlags::of(run.e()).holdGas = true;
    const bool won = run.drive(180);
    result = run.result;
    return won;
}

}  // namespace

TEST(Levels, FromTheFourthLevelOnTheGasAloneLoses) {
    struct World {
        int world, levels;
    };
    // Every world is played with every vehicle of the garage: none of them carries a player
    // through its later levels on the gas alone.
    for (World w : {World{0, 24}, World{1, 24}, World{2, yokus::kWorld2Levels}}) {
        for (int level = 4; level <= w.levels; ++level) {
            if (handedDown(w.world, level)) continue;
            for (int vehicle = 0; vehicle < 4; ++vehicle) {
                std::string result;
                EXPECT_FALSE(gasAloneWins(w.world, level, vehicle, result))
                    << "world " << w.world << " level " << level << " vehicle " << vehicle << ": "
                    << result;
            }
        }
    }
}
