// A headless run asked to end on its own ends even when the vehicle is stuck for good.
#include <gtest/gtest.h>

#include <string>

#include "devtools/autopilot.h"
#include "support/bot_run.h"
#include "vehicle/car_input.h"

using runflow_test::BotRun;

namespace {

// The bot leaves the run and lets go of both pedals.
void nobodyDrives(BotRun& run) {
    if (auto* bot = run.e().findComponent<yokus::Autopilot>())
        run.e().destroyImmediate(bot->gameObject());
    if (auto* input = yokus::CarInput::instance) {
        input->GasUp();
        input->BrakeUp();
    }
}

}  // namespace

TEST(RunReport, ALevelRunThatGainsNoGroundEndsAsStalled) {
    BotRun run(0, 1);
    nobodyDrives(run);  // the vehicle stands at the start
    auto& report = yokus::RunReport::of(run.e());
    report.exitOnEnd = true;
    double limit = yokus::RunReport::kStallSeconds + 5;
    while (report.line.empty() && run.seconds < limit) {
        run.game.runFrames(60);
        run.seconds += 1;
    }
    EXPECT_EQ(report.line.rfind("run: failed world=0 level=1 reason=stalled", 0), 0u)
        << report.line;
    EXPECT_GT(run.seconds, yokus::RunReport::kStallSeconds - 1);
    EXPECT_NE(report.line.find(" pickups=0/"), std::string::npos) << report.line;
    EXPECT_TRUE(run.e().application().quitRequested());
}

TEST(RunReport, ADistanceRunStandingStillIsNotStalled) {
    // In the tire rain standing still is a way to play: only lives end it.
    BotRun run(4, 1);
    nobodyDrives(run);
    auto& report = yokus::RunReport::of(run.e());
    report.exitOnEnd = true;
    for (int s = 0; s < yokus::RunReport::kStallSeconds + 5 && report.line.empty(); ++s)
        run.game.runFrames(60);
    EXPECT_EQ(report.line.find("reason=stalled"), std::string::npos) << report.line;
}
