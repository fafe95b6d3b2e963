// What a player meets of times, ghosts and leaderboards on the result panel of a level.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/settings_keys.h"
#include "level/ghost.h"
#include "level/run_recorder.h"
#include "level/run_result_extras.h"
#include "platform/render/video_system.h"
#include "support/bot_run.h"
#include "ui/settings_panel.h"
#include "ui/yuksek_skor.h"
#include "vehicle/car_input.h"

using runflow_test::BotRun;

namespace {

bool shown(BotRun& run, const char* name) {
    engine::SceneObject* o = run.game.object(name);
    return o && o->activeInHierarchy();
}

// YOKUS_SHOT_DIR=folder keeps a picture of the moment.
void shot(BotRun& run, const char* name) {
    if (const char* dir = std::getenv("YOKUS_SHOT_DIR"))
        engine::VideoSystem::of(run.e()).saveScreenshot(std::string(dir) + "/" + name + ".png");
}

void letGo(BotRun& run) {
    if (auto* bot = run.e().findComponent<yokus::Autopilot>())
        run.e().destroyImmediate(bot->gameObject());
    yokus::CarInput::instance->GasUp();
    yokus::CarInput::instance->BrakeUp();
}

void driveToTheEnd(BotRun& run) {
    auto& recorder = yokus::RunRecorder::of(run.e());
    for (int i = 0; i < 600 && recorder.recording(); ++i)
        run.game.runSeconds(0.5);
    run.game.runSeconds(1.5);  // the result panel comes up
}

TEST(RunResults, TimeBestGhostAndLeaderboardFromTheResultPanel) {
    BotRun run(0, 1);
    yokus::keys::reklamolacakmi().write(run.e(), "hayir");  // no ad over the result panel
    auto& recorder = yokus::RunRecorder::of(run.e());
    driveToTheEnd(run);
    const int first = recorder.lastTime();
    ASSERT_GT(first, 0);
    EXPECT_EQ(first, std::lround(recorder.last()->seconds * 100));
    EXPECT_EQ(yokus::keys::BestTime(0, 1).read(run.e()), first);
    EXPECT_NE(run.game.text("RunTimeText").find(yokus::formatTime(first)), std::string::npos);
    ASSERT_TRUE(shown(run, "GhostRaceButton")) << "a first completion is a new best";

    // Racing the new ghost: the level again, the best run driving along; the player waits.
    ASSERT_TRUE(run.game.click("GhostRaceButton"));
    run.game.runFrames(2);
    letGo(run);
    run.game.runSeconds(2);
    auto* ghost = run.e().findComponent<yokus::GhostCar>();
    ASSERT_TRUE(ghost && ghost->shown());
    engine::SceneObject* body = ghost->ghostBody();
    ASSERT_TRUE(body);
    auto carX = [] { return yokus::CarController::instance->body()->position().x; };
    EXPECT_GT(body->position().x, carX() + 4) << "the ghost is off ahead";
    EXPECT_FLOAT_EQ(ghost->alpha(), yokus::GhostCar::kAlpha) << "apart, it is not faded";
    EXPECT_EQ(body->getComponent<engine::RigidBody>(), nullptr);
    shot(run, "ghost_ahead");  // both on the screen
    run.game.runSeconds(2);
    EXPECT_GT(body->position().x, carX() + 10) << "the ghost drives on ahead";

    // The second run finishes four seconds late: its time, the best and the difference. The
    // ghost stood at the finish and faded away; none stands over the road behind the panel.
    run.e().createObject("_Autopilot").addComponent<yokus::Autopilot>();
    driveToTheEnd(run);
    EXPECT_FLOAT_EQ(ghost->alpha(), 0);
    const int second = recorder.lastTime();
    EXPECT_GT(second, first);
    EXPECT_EQ(yokus::keys::BestTime(0, 1).read(run.e()), first);
    std::string line = run.game.text("RunTimeText");
    EXPECT_NE(line.find(yokus::formatTime(first)), std::string::npos) << line;
    EXPECT_NE(line.find(yokus::formatTime(second - first, true)), std::string::npos) << line;
    EXPECT_FALSE(shown(run, "GhostRaceButton")) << "no new best, no new ghost to race";

    // The level's leaderboard from the result panel: both times, fastest first; the name is
    // asked for once and then shown.
    ASSERT_TRUE(run.game.click("LeaderboardButton"));
    ASSERT_TRUE(shown(run, "LeaderboardPanel"));
    EXPECT_NE(run.game.text("LeaderboardRow1").find(yokus::formatTime(first)), std::string::npos);
    EXPECT_NE(run.game.text("LeaderboardRow2").find(yokus::formatTime(second)), std::string::npos);
    EXPECT_EQ(run.game.text("LeaderboardRow3"), "");
    ASSERT_TRUE(shown(run, "PlayerNameField"));
    ASSERT_TRUE(run.game.type("PlayerNameField", "Ayşe"));
    ASSERT_TRUE(run.game.click("PlayerNameOk"));
    run.game.runFrames(1);
    EXPECT_EQ(yokus::keys::PlayerName().read(run.e()), "Ayşe");
    EXPECT_FALSE(shown(run, "PlayerNameField"));
    EXPECT_NE(run.game.text("LeaderboardRow1").find("Ayşe"), std::string::npos);
    shot(run, "leaderboard");
    ASSERT_TRUE(run.game.click("LeaderboardClose"));
    EXPECT_FALSE(shown(run, "LeaderboardPanel"));

    // The replay button hands the last run to a replay of its own.
    ASSERT_TRUE(run.game.click("ReplayButton"));
    const auto& args = run.e().application().lastProgramArgs();
    ASSERT_GE(args.size(), 2u);
    EXPECT_EQ(args[0], "--replay");
    EXPECT_EQ(args[1], recorder.lastFile().string());
}

// With the ghost switched off in the settings, a finished level's run drives alone.
TEST(RunResults, NoGhostWhenSwitchedOff) {
    BotRun run(0, 1);
    yokus::keys::reklamolacakmi().write(run.e(), "hayir");
    driveToTheEnd(run);
    yokus::SettingsPanel(run.e())->AyarlarAc();  // as the first menu's settings button does
    run.game.runSeconds(0.4);
    ASSERT_TRUE(run.game.click("HayaletButon"));
    ASSERT_TRUE(run.game.click("KapatButon"));
    run.game.runSeconds(0.4);
    ASSERT_TRUE(run.game.click("RetryButton"));
    run.game.runSeconds(2);
    auto* ghost = run.e().findComponent<yokus::GhostCar>();
    ASSERT_TRUE(ghost);
    EXPECT_FALSE(ghost->shown());
}

// The level grid shows the best time on each finished level's button, and its leaderboard
// button opens the board of the grid's world.
TEST(RunResults, TheLevelGridShowsBestTimesAndOpensItsWorldsBoard) {
    BotRun run(1, 1);
    yokus::keys::reklamolacakmi().write(run.e(), "hayir");
    driveToTheEnd(run);
    ASSERT_TRUE(run.game.click("KapatButton"));  // back to the grid of world 2
    run.game.runSeconds(1);
    const int best = yokus::keys::BestTime(1, 1).read(run.e());
    ASSERT_GT(best, 0);
    EXPECT_EQ(run.game.text("EnIyiSure"), yokus::formatTime(best));
    EXPECT_EQ(run.game.object("EnIyiSure")->parent()->name(), "1|1");
    engine::SceneObject* next = run.game.object("1|2");
    ASSERT_TRUE(next) << "the next level is open";
    engine::SceneObject* none = next->findChild("EnIyiSure");
    EXPECT_TRUE(!none || !none->activeSelf()) << "a level never finished shows no time";
    ASSERT_TRUE(run.game.click("GridLeaderboardButton"));
    ASSERT_TRUE(shown(run, "LeaderboardPanel"));
    auto* boards = yokus::YuksekSkor::of(run.e());
    ASSERT_TRUE(boards);
    EXPECT_EQ(boards->shownBoard(), "level-1-1");
    EXPECT_NE(run.game.text("LeaderboardRow1")
                  .find(yokus::formatTime(yokus::RunRecorder::of(run.e()).lastTime())),
              std::string::npos);
    ASSERT_TRUE(run.game.click("LeaderboardNext"));
    EXPECT_EQ(boards->shownBoard(), "level-1-2");
}

}  // namespace
