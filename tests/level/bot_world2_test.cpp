// The driving bot finishes every level of world 2 with the starter, the way a player starts it:
// the level opens with the pedals hidden and the bot presses the start button before it drives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "level/level_catalogue.h"
#include "support/bot_run.h"

using namespace runflow_test;

TEST(BotWorld2, FinishesEveryLevelWithTheStarter) {
    const char* only = std::getenv("YOKUS_BOT_LEVEL");
    std::string failed;
    for (int level = 1; level <= yokus::kWorld2Levels; ++level) {
        std::string name = "2:" + std::to_string(level);
        if (only && name != only) continue;
        BotRun run(2, level);
        if (run.drive()) continue;
        failed += "\n  " + name + ": " + (run.result.empty() ? "no end" : run.result) + " at " +
                  run.where();
    }
    EXPECT_TRUE(failed.empty()) << "failed:" << failed;
}
