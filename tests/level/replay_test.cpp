// Recorded runs play again exactly: the same pose, angle and result line, bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "distance/distance_scene.h"
#include "level/replay_player.h"
#include "level/run_recorder.h"
#include "level/special_modes_scene.h"
#include "support/bot_run.h"
#include "vehicle/car_input.h"

using runflow_test::BotRun;
using yokus::RunRecording;

namespace {

struct Replayed {
    std::string line;  // the replay's own run line
    RunRecording::Pose end;
    std::string divergence;
    bool ended = false;
};

// Plays the recording in a game of its own, as `yokus --replay FILE --headless` does.
Replayed replay(const RunRecording& recording) {
    testing_support::TestGame game(99);  // the recording brings its own seed
    yokus::registerScenes(game.engine());
    std::ostringstream sink;
    yokus::RunReport::of(game.engine()).out = &sink;
    auto& player = yokus::ReplayPlayer::of(game.engine());
    std::string why;
    EXPECT_TRUE(player.begin(recording, &why)) << why;
    for (int i = 0; i < 60 * 1000 && !player.ended(); ++i)
        game.runFrames(1);
    Replayed out;
    out.ended = player.ended();
    out.divergence = player.divergence();
    out.line = yokus::RunReport::of(game.engine()).line;
    if (auto* last = yokus::RunRecorder::of(game.engine()).last()) out.end = last->end;
    return out;
}

bool samePose(const RunRecording::Pose& a, const RunRecording::Pose& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct RunCase {
    int world, level, vehicle;
    double botSeconds = 900;  // then the bot lets go of the pedals, as a player giving up
    int road = -1;            // world 50: the stored road
};

class ReplayRepeats : public ::testing::TestWithParam<RunCase> {};

TEST_P(ReplayRepeats, TheBotsRunToTheLastBit) {
    const RunCase c = GetParam();
    // One game at a time: the game's single components are reached through static instances.
    RunRecording recorded;
    std::string line;
    {
        BotRun run(
            [&](engine::Engine& e) {
                if (c.road >= 0)
                    yokus::startDistanceRoadAtFirstFrame(e, c.road);
                else
                    yokus::playLevelAtFirstFrame(e, c.world, c.level);
            },
            c.vehicle);
        run.drive(c.botSeconds);  // the tire rain can last long
        if (auto* bot = run.e().findComponent<yokus::Autopilot>()) {
            run.e().destroy(bot->gameObject());
            if (auto* pedals = yokus::CarInput::instance) {
                pedals->GasUp();
                pedals->BrakeUp();
            }
            run.drive(900);
        }
        const RunRecording* last = yokus::RunRecorder::of(run.e()).last();
        ASSERT_NE(last, nullptr) << "the run did not end: " << run.where();
        ASSERT_EQ(last->result, run.result);
        recorded = *last;
        line = run.result;
    }
    Replayed again = replay(recorded);
    EXPECT_TRUE(again.ended);
    EXPECT_EQ(again.divergence, "");
    EXPECT_EQ(again.line, line);
    EXPECT_TRUE(samePose(again.end, recorded.end))
        << "x " << again.end.x << " vs " << recorded.end.x << ", angle " << again.end.angle
        << " vs " << recorded.end.angle;
}

// Runs over the worlds: level worlds, the cargo world, the tire rain, the fuel road, the block
// path and a stored road, with the racer where the starter cannot finish.
INSTANTIATE_TEST_SUITE_P(Worlds, ReplayRepeats,
                         ::testing::Values(RunCase{0, 1, 0}, RunCase{0, 7, 0}, RunCase{0, 22, 2},
                                           RunCase{1, 3, 0}, RunCase{1, 12, 0}, RunCase{3, 1, 0},
                                           RunCase{3, 4, 0}, RunCase{4, 1, 0}, RunCase{5, 1, 0, 60},
                                           RunCase{6, 1, 0}, RunCase{50, 1, 0, 900, 0}),
                         [](const auto& info) {
                             return "World" + std::to_string(info.param.world) + "Level" +
                                    std::to_string(info.param.level);
                         });

}  // namespace

namespace {

// Drives the run under way with the bot until it ends; its recording, once it has.
const RunRecording* driveOn(BotRun& run, double limit = 300) {
    auto& recorder = yokus::RunRecorder::of(run.e());
    for (double t = 0; recorder.recording() && t < limit; t += 0.5)
        run.game.runSeconds(0.5);
    return recorder.recording() ? nullptr : recorder.last();
}

struct MenuCase {
    const char* name;
    int world, level;
    const char* button;          // pressed on the result panel of the first run
    const char* grid = nullptr;  // then a level button of the grid it went back to
};

class ReplayAfterMenus : public ::testing::TestWithParam<MenuCase> {};

// A run started by a button, after another run and its result panel, plays again exactly in a
// game that starts straight at it: whatever the first run left in the physics (a rope bridge
// ahead, a trailer's load) does not reach the second.
TEST_P(ReplayAfterMenus, RepeatsARunStartedFromTheResultPanel) {
    const MenuCase c = GetParam();
    RunRecording recorded;
    {
        BotRun run(c.world, c.level);
        yokus::keys::reklamolacakmi().write(run.e(), "hayir");  // no ad over the result panel
        ASSERT_TRUE(driveOn(run));
        run.game.runSeconds(2);
        ASSERT_TRUE(run.game.click(c.button)) << c.button;
        if (c.grid) {
            run.game.runSeconds(1);
            ASSERT_TRUE(run.game.click(c.grid)) << c.grid;
        }
        run.game.runFrames(1);
        ASSERT_TRUE(yokus::RunRecorder::of(run.e()).recording());
        const RunRecording* second = driveOn(run);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->phase, RunRecording::StartPhase::Input);
        recorded = *second;
    }
    Replayed again = replay(recorded);
    EXPECT_EQ(again.divergence, "");
    EXPECT_EQ(again.line, recorded.result);
    EXPECT_TRUE(samePose(again.end, recorded.end));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ReplayAfterMenus,
                         ::testing::Values(MenuCase{"Retry", 1, 2, "RetryButton"},
                                           MenuCase{"NextToTheBridge", 0, 1, "NextLevelButton"},
                                           MenuCase{"NextCargo", 3, 1, "NextLevelButton"},
                                           MenuCase{"BackToTheGrid", 1, 3, "KapatButton", "1|2"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The cargo world's fill control pressed at other moments than the bot's (inside a step): by the
// command line's tool in a frame's update, and by a tap just before a frame without physics steps.
enum class FillPress { Tool, TapBeforeSteplessFrame };

class ReplayFill : public ::testing::TestWithParam<FillPress> {};

TEST_P(ReplayFill, PlaysTheLoadingAgainFromTheSameMoment) {
    const bool tool = GetParam() == FillPress::Tool;
    RunRecording recorded;
    {
        BotRun run([&](engine::Engine& e) {
            yokus::playLevelAtFirstFrame(e, 3, 2);
            if (tool) yokus::fillTrailerWhenShown(e);
        });
        if (!tool) {
            for (int i = 0; i < 6 && run.e().time().stepsThisFrame() > 0; ++i)
                run.game.runFrames(1);
            ASSERT_EQ(run.e().time().stepsThisFrame(), 0);
            run.game.runFrames(5);  // the next frame is the next one without steps
            ASSERT_TRUE(run.game.click("FillTrailer"));
        }
        run.drive();
        const RunRecording* last = yokus::RunRecorder::of(run.e()).last();
        ASSERT_NE(last, nullptr);
        ASSERT_EQ(last->fills.size(), 1u);
        using When = RunRecording::Control::When;
        EXPECT_EQ(last->fills[0].when, tool ? When::AfterSteps : When::BeforeSteps);
        recorded = *last;
    }
    Replayed again = replay(recorded);
    EXPECT_EQ(again.divergence, "");
    EXPECT_EQ(again.line, recorded.result);
    EXPECT_TRUE(samePose(again.end, recorded.end));
}

INSTANTIATE_TEST_SUITE_P(Moments, ReplayFill,
                         ::testing::Values(FillPress::Tool, FillPress::TapBeforeSteplessFrame),
                         [](const auto& info) {
                             return info.param == FillPress::Tool ? "Tool" : "Tap";
                         });

RunRecording recordedRun(int world, int level) {
    BotRun run(world, level);
    run.drive(300);
    const RunRecording* last = yokus::RunRecorder::of(run.e()).last();
    return last ? *last : RunRecording{};
}

// A replay whose game drives otherwise than the recording (here: one command changed half way)
// stops where it leaves the recording, with its message, instead of playing on wrongly.
TEST(Replay, StopsWhereTheRunLeavesTheRecording) {
    RunRecording r = recordedRun(0, 1);
    ASSERT_GT(r.steps.size(), 400u);
    for (size_t i = 300; i < 340; ++i)
        r.steps[i] = {{false, true, 0}, -1};
    Replayed again = replay(r);
    EXPECT_TRUE(again.ended);
    EXPECT_NE(again.divergence.find("went another way than recorded after 6."), std::string::npos)
        << again.divergence;
    EXPECT_EQ(again.line, "") << "the replay stopped before the run's end";
}

}  // namespace
