// The tire rain started from its button with the starter: the bot dodges, and its run ends when
// the lives are gone, never by the clock, with the tires that got past as its score. One test
// per seed, side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "level/yol_ciz.h"
#include "support/bot_run.h"

using namespace runflow_test;

namespace {

class RainBot : public testing::TestWithParam<int> {};

void rainOpen(engine::Engine& e) {
    yokus::keys::Single_Player2().write(e, 1);
    yokus::keys::Single_Player2_DunyaActive(3).write(e, 1);
}

BotRun rainRun(int seed) {
    return BotRun([](engine::Engine& e) { yokus::playLevelAtFirstFrame(e, 4, 1); }, 0, rainOpen,
                  static_cast<uint64_t>(seed));
}

}  // namespace

TEST_P(RainBot, RunEndsWhenTheLivesAreGone) {
    BotRun run = rainRun(GetParam());
    run.drive(3000);
    std::printf("tire rain, seed %d: %s\n", GetParam(), run.result.c_str());
    EXPECT_EQ(run.result.rfind("run: failed world=4", 0), 0u) << run.result;
    EXPECT_NE(run.result.find("reason=none"), std::string::npos) << "the lives, " << run.result;
    auto* yol = yokus::YolCiz::instance;
    ASSERT_NE(yol, nullptr);
    EXPECT_LE(yol->can, 0);
    EXPECT_GT(yol->skor, 0) << "tires got past while the lives lasted";
}

INSTANTIATE_TEST_SUITE_P(FiveSeeds, RainBot, testing::Range(1, 6));

// Over the same five rains, a driver who dodges gets far more tires past before the lives are
// gone than one who stands still: the median of the dodger's scores is at least twice the
// stander's.
TEST(RainBot, DodgingScoresFarMoreThanStandingStill) {
    std::vector<int> score[2];
    for (int seed = 1; seed <= 5; ++seed)
        for (bool dodge : {false, true}) {
            BotRun run = rainRun(seed);
            run.e().findComponent<yokus::Autopilot>()->dodgeRain(dodge);
            run.drive(3000);
            EXPECT_NE(run.result.find("reason=none"), std::string::npos) << run.result;
            score[dodge].push_back(yokus::YolCiz::instance->skor);
        }
    for (auto& s : score)
        std::sort(s.begin(), s.end());
    std::printf("median tires past in five rains: standing %d, dodging %d\n", score[0][2],
                score[1][2]);
    EXPECT_GE(score[1][2], 2 * score[0][2]);
}
