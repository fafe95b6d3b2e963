// The pause panel of a run: opening, the delayed freeze, resume, retry and back.
#include <gtest/gtest.h>

#include "flow/pause.h"
#include "menu_scene.h"
#include "platform/ui/ui_builder.h"
#include "support/events.h"
#include "vehicle/car_controller.h"

using namespace menus_test;

namespace {

// A level of world 1 is running.
struct RunningLevel : MenuScene {
    RunningLevel()
        : MenuScene([](engine::Engine& e) { keys::HangiLeveldeyizDunya2().write(e, 3); }) {
        openGrid("Dunya2");
        EXPECT_TRUE(game.click("1|3"));
        game.runFrames(5);
    }
    float timeScale() { return e().time().timeScale(); }
    void backKey() {
        game.sendEvent(testing_support::keyEvent(SDLK_ESCAPE, true));
        game.runFrames(1);
        game.sendEvent(testing_support::keyEvent(SDLK_ESCAPE, false));
        game.runFrames(1);
    }
};

}  // namespace

TEST(PausePanel, OpensLabelledAndFreezesOnlyAfterItsOpening) {
    RunningLevel s;
    ASSERT_TRUE(s.shown("PauseButton"));
    ASSERT_TRUE(s.game.click("PauseButton"));
    EXPECT_TRUE(s.shown("PausePanel"));
    for (auto [label, key] :
         {std::pair{"PauseBaslik", "pause_baslik"}, std::pair{"PanelText", "pause_panel"},
          std::pair{"ResumeText", "pause_resume"}, std::pair{"RetryText", "pause_retry"},
          std::pair{"KapatText", "pause_geri"}})
        EXPECT_EQ(s.game.text(label), s.tr(key)) << label;
    s.game.runFrames(12);  // 0.2 s: the opening is still under way
    EXPECT_EQ(s.timeScale(), 1);
    s.game.runFrames(18);
    EXPECT_EQ(s.timeScale(), 0);
    EXPECT_FALSE(s.pedalsTakePresses()) << "the panel covers the pedals";
    ASSERT_TRUE(s.game.click("ResumeButton"));
    EXPECT_FALSE(s.shown("PausePanel"));
    EXPECT_EQ(s.timeScale(), 1);
    EXPECT_EQ(s.state(), GameState::Play);
}

// Resuming before the freeze fires cancels it, whether by the button or the back key.
TEST(PausePanel, ResumeWithinTheOpeningLeavesTheGameRunning) {
    for (bool byKey : {false, true}) {
        RunningLevel s;
        if (byKey)
            s.backKey();
        else
            ASSERT_TRUE(s.game.click("PauseButton"));
        ASSERT_TRUE(s.shown("PausePanel")) << byKey;
        s.game.runFrames(10);
        if (byKey)
            s.backKey();
        else
            ASSERT_TRUE(s.game.click("ResumeButton"));
        s.game.runFrames(60);
        EXPECT_FALSE(s.shown("PausePanel")) << byKey;
        EXPECT_EQ(s.timeScale(), 1) << byKey;
        EXPECT_TRUE(s.pedalsTakePresses()) << byKey;
    }
}

TEST(PausePanel, NoPauseButtonOnceTheRunHasEnded) {
    RunningLevel s;
    LevelEnd::of(s.e())->levelfailedgetir("test");
    s.game.runFrames(2);
    EXPECT_FALSE(s.shown("PauseButton"));
    s.backKey();
    EXPECT_FALSE(s.shown("PausePanel"));
}

// With the menus in the scene the run starts again in place: the same world and level.
TEST(PausePanel, RetryInALevelWorldStartsTheSameLevelAgain) {
    RunningLevel s;
    auto carX = [] { return CarController::instance->gameObject().position().x; };
    ASSERT_NE(CarController::instance, nullptr);
    float start = carX();
    s.game.hold("GasButton", 3);
    ASSERT_GT(carX(), start + 3);
    ASSERT_TRUE(s.game.click("PauseButton"));
    s.game.runFrames(30);
    ASSERT_EQ(s.timeScale(), 0);
    ASSERT_TRUE(s.game.click("RetryButton"));
    s.game.runFrames(3);
    EXPECT_EQ(s.timeScale(), 1);
    EXPECT_FALSE(s.shown("PausePanel"));
    EXPECT_TRUE(s.shown("PauseButton"));
    EXPECT_EQ(s.state(), GameState::Play);
    EXPECT_EQ(keys::hangidunya().read(s.e()), 1);
    EXPECT_EQ(keys::hangilevel(1).read(s.e()), 3);
    ASSERT_NE(CarController::instance, nullptr);
    EXPECT_NEAR(carX(), start, 1.5) << "back at the start";
    s.game.runFrames(40);
    EXPECT_EQ(s.timeScale(), 1) << "no freeze left pending";
}

// With ads on, retrying asks the level runtime for its delayed ad: the first occasion of the
// installation asks for a review instead.
TEST(PausePanel, RetryAsksForTheDelayedAdOnlyWithAdsOn) {
    for (std::string_view ads : {values::evet, values::hayir}) {
        RunningLevel s;
        keys::reklamolacakmi().write(s.e(), std::string(ads));
        ASSERT_TRUE(s.game.click("PauseButton"));
        ASSERT_TRUE(s.game.click("RetryButton"));
        s.game.runFrames(30);
        EXPECT_EQ(keys::IsRateFirst().exists(s.e()), ads == values::evet) << ads;
    }
}

// A distance world starts again from its first stretch, without a second purchase.
TEST(PausePanel, RetryInADistanceWorldStartsItAgain) {
    MenuScene s([](engine::Engine& e) {
        keys::Single_Player2().write(e, 1);
        keys::Single_Player2_DunyaActive(6).write(e, 1);
        keys::Coin_Coin().write(e, 300000);
    });
    s.game.click("PlayButton");
    s.game.click("SinglePlayer2Panel");
    ASSERT_TRUE(s.game.click("Dunya6"));
    s.game.runFrames(30);
    keys::hangilevel(6).write(s.e(), 4);
    ASSERT_TRUE(s.game.click("PauseButton"));
    s.game.runFrames(30);
    ASSERT_TRUE(s.game.click("RetryButton"));
    s.game.runFrames(3);
    EXPECT_EQ(s.state(), GameState::Play);
    EXPECT_EQ(s.e().time().timeScale(), 1);
    EXPECT_EQ(keys::hangidunya().read(s.e()), 6);
    EXPECT_EQ(keys::hangilevel(6).read(s.e()), 1);
    EXPECT_EQ(keys::Anasayfami().read(s.e()), values::hayir);
    EXPECT_EQ(keys::Coin_Coin().read(s.e()), 300000);
    EXPECT_TRUE(s.shown("PauseButton"));
    EXPECT_FALSE(s.shown("PausePanel"));
}

// Back from the pause panel leaves the run for the list it was started from, with nothing of
// the run left on it; it also cancels a freeze that has not fired yet.
TEST(PausePanel, BackReturnsToTheListTheRunWasStartedFrom) {
    struct Case {
        std::vector<const char*> start;  // the presses from the first menu
        const char* list;                // shown after leaving
        int framesBeforeBack;            // after opening the panel (24: the freeze's own frame)
    } cases[] = {
        {{"PlayButton", "SinglePlayerPanel", "Dunya2", "1|3"}, "Leveller", 30},
        {{"PlayButton", "SinglePlayer2Panel", "Yol0"}, "Single2SelectPanel", 30},
        {{"PlayButton", "SinglePlayer2Panel", "Dunya6"}, "Single2SelectPanel", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.back());
        MenuScene s([](engine::Engine& e) {
            keys::HangiLeveldeyizDunya2().write(e, 3);
            keys::Single_Player2().write(e, 1);
            keys::Single_Player2_DunyaActive(6).write(e, 1);
            keys::IsRateFirst().write(e, 1);
        });
        for (const char* press : c.start)
            ASSERT_TRUE(s.game.click(press)) << press;
        s.game.runFrames(60);
        ASSERT_TRUE(s.game.click("PauseButton"));
        s.game.runFrames(c.framesBeforeBack);
        ASSERT_TRUE(s.game.click("KapatButton"));
        s.game.runFrames(30);
        EXPECT_EQ(s.e().time().timeScale(), 1);
        EXPECT_EQ(s.state(), GameState::FirstMenu);
        EXPECT_TRUE(s.shown(c.list));
        for (const char* gone : {"PausePanel", "PauseButton", "MesafeGosterge"})
            EXPECT_FALSE(s.shown(gone)) << gone;
        EXPECT_FALSE(s.pedalsTakePresses());
    }
}

namespace {

// A scene of its own carrying the stand-alone component and a small panel.
struct PauseScene {
    testing_support::TestGame game;
    engine::Engine& e() { return game.engine(); }
    Pause& pause() { return *e().findComponent<Pause>(); }

    PauseScene() {
        e().application().setSystemLanguage("en");
        registerScenes(e());
        e().registerScene("Duraklat", [](engine::Engine& e) {
            e.createObject("_CokluDil").addComponent<DilAyarla>();
            engine::SceneObject& canvas = engine::createCanvas(e, "Ekran");
            engine::SceneObject& panel = engine::createStretched(canvas, "PausePanel");
            engine::SceneObject& window = engine::createUiObject(panel, "Pencere");
            engine::addText(engine::createUiObject(window, "PauseBaslik"), "", 30);
            panel.setActive(false);
            e.createObject("_Pause").addComponent<Pause>().PauseMen = panel.handle();
        });
        e().loadSceneNow("Duraklat");
        game.runFrames(2);
    }
};

}  // namespace

// Labels through its language component, the same delayed freeze, resume cancelling it.
TEST(PauseComponent, FreezesAfterTheOpeningUnlessResumedFirst) {
    PauseScene s;
    Pause& pause = s.pause();
    for (bool resumeEarly : {true, false}) {
        pause.Pausing();
        EXPECT_TRUE(pause.PauseMen->activeSelf());
        EXPECT_EQ(s.game.text("PauseBaslik"), DilAyarla::instace->g("pause_baslik"));
        s.game.runFrames(resumeEarly ? 10 : 30);
        if (resumeEarly) pause.Resume();
        s.game.runFrames(30);
        EXPECT_EQ(s.e().time().timeScale(), resumeEarly ? 1 : 0) << resumeEarly;
        pause.Resume();
        EXPECT_FALSE(pause.PauseMen->activeSelf());
        EXPECT_EQ(s.e().time().timeScale(), 1);
    }
}

// Retry reloads the scene; a distance world starts again from its first stretch, a level
// world keeps its level.
TEST(PauseComponent, RetryReloadsTheScene) {
    struct Case {
        int world, level, levelAfter;
        std::string_view homeAfter;
    };
    for (Case c : {Case{1, 7, 7, values::evet}, Case{3, 2, 2, values::evet},
                   Case{4, 7, 1, values::hayir}, Case{6, 3, 1, values::hayir}}) {
        PauseScene s;
        keys::hangidunya().write(s.e(), c.world);
        keys::hangilevel(c.world).write(s.e(), c.level);
        keys::Anasayfami().write(s.e(), values::evet);
        s.pause().menuLevelName = "before";
        s.pause().Pausing();
        s.game.runFrames(30);
        s.pause().Retry();
        s.game.runFrames(2);
        EXPECT_EQ(s.e().activeScene(), "Duraklat");
        EXPECT_EQ(s.pause().menuLevelName, "MainMenu") << "built again";
        EXPECT_EQ(s.e().time().timeScale(), 1);
        EXPECT_EQ(keys::hangidunya().read(s.e()), c.world);
        EXPECT_EQ(keys::hangilevel(c.world).read(s.e()), c.levelAfter) << c.world;
        EXPECT_EQ(keys::Anasayfami().read(s.e()), c.homeAfter) << c.world;
    }
}

TEST(PauseComponent, ExitLoadsTheWorldSelect) {
    PauseScene s;
    s.pause().Pausing();
    s.game.runFrames(30);
    s.pause().Exit();
    s.game.runFrames(3);
    EXPECT_EQ(s.e().activeScene(), "DunyaSec");
    EXPECT_EQ(s.e().time().timeScale(), 1);
}
