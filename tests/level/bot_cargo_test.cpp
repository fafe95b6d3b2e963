// The driving bot brings the load home on every cargo level, one test per level so they run side
// by side; a careless driver on the same trailer spills it.
#include <gtest/gtest.h>

#include <string>

#include "level/yol_ciz.h"
#include "support/bot_run.h"

using namespace runflow_test;

namespace {

class CargoBot : public testing::TestWithParam<int> {};

}  // namespace

// The bot presses the fill control itself, waits for the load and drives with care.
TEST_P(CargoBot, FinishesTheLevelWithItsLoad) {
    const int level = GetParam();
    BotRun run(3, level);
    bool done = run.drive(1500);
    EXPECT_TRUE(done) << "level " << level << ": " << (run.result.empty() ? "no end" : run.result)
                      << " at " << run.where();
    auto* yol = yokus::YolCiz::instance;
    ASSERT_NE(yol, nullptr);
    EXPECT_EQ(yol->_malzemesayisisabit, yol->_malzemesayisi) << "the whole load went in first";
    EXPECT_GE(yol->_gmalzemesayisi, yol->_hedef);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CargoBot, testing::Range(1, 25));

// The same wait for the load, then full speed over the hills: the load goes over the walls.
TEST(CargoBot, ACarelessDriverSpillsTheLoad) {
    for (int level : {8, 18}) {
        BotRun run(3, level);
        auto* bot = run.e().findComponent<yokus::Autopilot>();
        ASSERT_NE(bot, nullptr);
        bot->cargoCare(false);
        EXPECT_FALSE(run.drive(600)) << "level " << level;
        EXPECT_NE(run.result.find("reason=esyasil"), std::string::npos) << run.result;
    }
}
