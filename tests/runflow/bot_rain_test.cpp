// The tire rain started from its button with the starter: the run ends when the lives are gone,
// never by the clock, with the tires that got past as its score. One test per seed, side by side.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "bot_run.h"
#include "level/yol_ciz.h"

using namespace runflow_test;

namespace {

class RainBot : public testing::TestWithParam<int> {};

void rainOpen(engine::Engine& e) {
    yokus::keys::Single_Player2().write(e, 1);
    yokus::keys::Single_Player2_DunyaActive(3).write(e, 1);
}

}  // namespace

TEST_P(RainBot, RunEndsWhenTheLivesAreGone) {
    BotRun run([](engine::Engine& e) { yokus::playLevelAtFirstFrame(e, 4, 1); }, 0, rainOpen,
               static_cast<uint64_t>(GetParam()));
    run.drive(1500);
    std::printf("tire rain, seed %d: %s\n", GetParam(), run.result.c_str());
    EXPECT_EQ(run.result.rfind("run: failed world=4", 0), 0u) << run.result;
    EXPECT_NE(run.result.find("reason=none"), std::string::npos) << "the lives, " << run.result;
    auto* yol = yokus::YolCiz::instance;
    ASSERT_NE(yol, nullptr);
    EXPECT_LE(yol->can, 0);
    EXPECT_GT(yol->skor, 0) << "tires got past while the lives lasted";
    EXPECT_LT(run.seconds, 1500);
}

INSTANTIATE_TEST_SUITE_P(FiveSeeds, RainBot, testing::Range(1, 6));
