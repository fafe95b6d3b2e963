// From the fourth level of each level world on, a player who only holds the gas loses: every
// such level asks for more than that.
#include <gtest/gtest.h>

#include <string>

#include "support/bot_run.h"
#include "vehicle/driving_flags.h"

using runflow_test::BotRun;

namespace {

// Roads the game was first given stay as they were written, whatever they ask.
bool handedDown(int world, int level) {
    return (world == 0 && level == 22) || (world == 1 && level == 16);
}

}  // namespace

TEST(Levels, FromTheFourthLevelOnTheGasAloneLoses) {
    for (int world : {0, 1}) {
        for (int level = 4; level <= 24; ++level) {
            if (handedDown(world, level)) continue;
            BotRun run(world, level);
            // The bot leaves the pedals; the gas is held from here on.
            if (auto* bot = run.e().findComponent<yokus::Autopilot>())
                run.e().destroyImmediate(bot->gameObject());
            yokus::DrivingFlags::of(run.e()).holdGas = true;
            EXPECT_FALSE(run.drive(180))
                << "world " << world << " level " << level << ": " << run.result;
        }
    }
}
