// How a run ends: the completion and failure panels, unlocking, the ad occasions and the
// rating prompt.
#include <gtest/gtest.h>

#include "level/level_scene.h"
#include "platform/ui/ui_system.h"
#include "run_scene.h"
#include "scenes/scenes.h"
#include "ui/dil_ayarla.h"

using namespace runflow_test;

// Ends runs by calling the runtime's completion or failure method directly, then checks what the
// player sees and what is stored. Most tests build a RunScene for a world and level, prepare
// coins, settings or ad loading, end the run and let game time pass before reading the panels.
// Settings, the ad service and the log show the effects that outlast a panel. Preparation has to
// come before the ending call, because the panel is filled from the state the run ends with.
TEST(LevelEnd, NextLevelButtonOnlyBelowTheLastLevel) {
    for (int level : {23, 24}) {
        RunScene s(0, level);
        s.runtime->levelbittigetir();
        EXPECT_EQ(s.state(), GameState::Over);
        EXPECT_TRUE(s.runtime->oyundurdumu);
        s.game.runSeconds(0.5);
        EXPECT_TRUE(s.shown("LevelBitti"));
        EXPECT_EQ(s.shown("NextLevelButton"), level == 23) << level;
        EXPECT_FALSE(s.shown("LevelFailed"));
    }
}

// The number in each key is one above the world's index. The last case shows that the counter is
// set from the finished level and not just raised by one: level 2 with a stored 1 gives 3.
TEST(LevelEnd, UnlockRaisesOnlyTheWorldsCounterAndOnlyUpwards) {
    struct Case {
        int world, level, unlocked;
        const char* key;
        int expected;
        bool logged;
    } cases[] = {
        {0, 5, 5, "HangiLeveldeyizDunya1", 6, true},   // the newest level unlocks the next
        {0, 3, 9, "HangiLeveldeyizDunya1", 9, false},  // an older level changes nothing
        {1, 8, 8, "HangiLeveldeyizDunya2", 9, true},
        {3, 2, 1, "HangiLeveldeyizDunya4", 3, true},
    };
    for (const auto& c : cases) {
        RunScene s(c.world, c.level);
        // The stored counter is written after the scene is built and before the completion, which
        // compares the finished level with it.
        engine::SettingsStore::of(s.e()).writeInt(c.key, c.unlocked);
        s.runtime->levelbittigetir();
        s.game.runSeconds(0.5);
        EXPECT_EQ(engine::SettingsStore::of(s.e()).readInt(c.key), c.expected) << c.key;
        EXPECT_EQ(s.game.log().contains("LevelBitti"), c.logged) << c.key << " " << c.level;
    }
}

// The stored IsRateFirst key decides between the two outcomes, so both failures must happen in the
// same game: the first finds no key and leaves one behind, the second finds it.
TEST(LevelEnd, FirstAdOccasionAsksForAReviewThenInterstitials) {
    RunScene s(0, 4, values::SinglePlayer, true);
    s.runtime->levelfailedgetir("head");
    s.game.runRealSeconds(0.3);
    EXPECT_TRUE(keys::IsRateFirst().exists(s.e()));
    EXPECT_EQ(engine::LocalReview::of(s.e()).launches(), 1);
    EXPECT_EQ(s.adService().shownCount(engine::AdFormat::Interstitial), 0);
    ASSERT_TRUE(s.game.click("ReviewLater"));

    s.play(0, 4);
    // Set by hand, so the second failure may show its interstitial without the test playing until
    // one is allowed.
    s.ads->CanShowInterstitial = true;
    s.runtime->levelfailedgetir("fuel");
    s.game.runSeconds(0.3);
    EXPECT_EQ(s.adService().shownCount(engine::AdFormat::Interstitial), 1);
}

// Two runs end here because the first ad occasion would otherwise store IsRateFirst. With ads
// switched off the key stays absent, so the review prompt has not been used up either.
TEST(LevelEnd, NoAdWaitWhenAdsAreOff) {
    RunScene s(0, 2, values::SinglePlayer, true);
    keys::reklamolacakmi().write(s.e(), values::hayir);
    s.runtime->levelbittigetir();
    s.game.runSeconds(0.5);
    s.play(0, 2);
    s.runtime->levelfailedgetir("head");
    s.game.runSeconds(0.5);
    EXPECT_FALSE(keys::IsRateFirst().exists(s.e()));
}

// Both endings are called with no frame between them, so the first must close the run at once and
// not when its panel appears.
TEST(LevelEnd, FailureOnlyWhilePlaying) {
    RunScene s(0, 6);
    s.runtime->levelbittigetir();
    s.runtime->levelfailedgetir("head");  // after completion: nothing
    s.game.runSeconds(0.5);
    EXPECT_EQ(s.runtime->endReason, "completed");
    EXPECT_FALSE(s.shown("LevelFailed"));
    EXPECT_FALSE(s.game.log().contains("progression fail"));
}

TEST(LevelEnd, FailurePanelOffersTheSkipWhenAVideoIsReady) {
    RunScene s(1, 7);
    // The caption is read through DilAyarla's static instance, so the component has to exist
    // before the panel is filled.
    s.e().createObject("_CokluDil").addComponent<DilAyarla>();
    CoinController::instace->tempCoin = 40;
    s.game.runFrames(3);  // the rewarded video loads
    s.runtime->levelfailedgetir("head");
    s.game.runSeconds(2.0);
    EXPECT_TRUE(s.shown("LevelFailed"));
    EXPECT_EQ(s.game.text("FailCoinText"), "40");
    EXPECT_EQ(s.game.text("RewardCoinText"), DilAyarla::instace->g("win_atla")) << "translated";
    // The comparison above would also hold if both texts were empty.
    EXPECT_FALSE(s.game.text("RewardCoinText").empty());
    EXPECT_EQ(s.ads->RewardType, RewardTypes::SKIP_LEVEL);
    // Either of the two amounts may be stored, so the test accepts both and nothing between them.
    int reward = keys::RewardedOdul().read(s.e());
    EXPECT_TRUE(reward == 90 || reward == 130) << reward;
    EXPECT_TRUE(s.game.log().contains("progression fail Fail | Hangilevel_7 = Hangidunya_1"));
}

TEST(LevelEnd, CompletionCountsCoinsAndOffersTheirMultiple) {
    for (bool ready : {false, true}) {
        RunScene s(0, 3);
        CoinController::instace->tempCoin = 250;
        // Failing loads must be arranged before the frames below run, since a video loads during
        // them.
        if (!ready) s.adService().failLoads(engine::AdFormat::Rewarded, 100);
        s.game.runFrames(3);
        s.runtime->levelbittigetir();
        s.game.runSeconds(3.0);
        EXPECT_EQ(s.game.text("FinishCoinText"), "250");
        auto* button = s.game.object("RewardButton")->getComponent<engine::UiButton>();
        EXPECT_EQ(button->interactable(), ready);
        if (ready) {
            std::string offer = s.game.text("RewardCoinText");
            // With 250 coins the offers are 2 * 250 + 10 = 510 and 3 * 250 + 10 = 760; either may
            // come up.
            EXPECT_TRUE(offer == "+510" || offer == "+760") << offer;
            EXPECT_EQ(s.ads->RewardType, RewardTypes::MONEY);
        }
    }
}

// The distance replaces the coins picked up and is not added to them: 20 coins and a distance of
// 345 leave 345, not 365.
TEST(LevelEnd, WorldSixFailureTurnsTheDistanceIntoTheRunsCoins) {
    RunScene s(6, 1, values::SinglePlayer2);
    CoinController::instace->tempCoin = 20;
    s.runtime->skor = 345;
    s.runtime->levelfailedgetir("fuel");
    s.game.runSeconds(2.5);
    EXPECT_TRUE(s.shown("LevelFailedEndless"));
    EXPECT_EQ(CoinController::instace->tempCoin, 345);
    EXPECT_EQ(s.game.text("FailCoinText"), "345");
    EXPECT_EQ(s.game.text("DistanceText"), "345m");
}

// The counter holds the completions before this one, so 15 makes this the sixteenth. The panel
// opens on that exact value, and the counter goes on rising past it.
TEST(LevelEnd, RatingPanelOpensOnTheSixteenthCompletion) {
    for (int counted : {14, 15, 16}) {
        RunScene s(0, 2);
        keys::OylamaIcinSay().write(s.e(), counted);
        s.runtime->levelbittigetir();
        // No frame runs in between: the completion call itself opens the panel.
        EXPECT_EQ(s.shown("OyVer"), counted == 15) << counted;
        EXPECT_EQ(keys::OylamaIcinSay().read(s.e()), counted + 1);
    }
}

TEST(LevelEnd, EndlessWorldsShowTheirResultPanel) {
    RunScene s(5, 1, values::SinglePlayer2);
    s.runtime->skor = 12345;
    s.runtime->levelbittigetir();
    s.game.runFrames(1);
    EXPECT_TRUE(s.shown("LevelSonsuz"));
    EXPECT_FALSE(s.shown("LevelBitti"));
    EXPECT_EQ(s.game.text("SkorTXT"), "12,345");
}

TEST(LevelEnd, VehicleFreezesShortlyAfterTheEnd) {
    RunScene s(0, 1);
    auto& body = s.e().createObject("Body").addComponent<engine::RigidBody>();
    s.game.runFrames(1);
    s.runtime->levelfailedgetir("tekerpatladi");
    s.game.runSeconds(0.2);
    // The two checks bracket the delay: the body still moves 0.2 seconds after the failure and is
    // frozen by 0.4.
    EXPECT_EQ(body.bodyType(), engine::BodyType::Dynamic);
    s.game.runSeconds(0.2);
    EXPECT_EQ(body.bodyType(), engine::BodyType::Static);
}

// In the main scene the result panel's buttons stay in the scene: back shows the level grid of the
// world with the run's unlock kept, and retry from there starts a level again.
TEST(LevelEnd, BackInTheMainSceneReturnsToTheGridWithoutALoad) {
    // A whole game with registered scenes is used here in place of RunScene, because the button
    // has to lead back into the real main scene.
    testing_support::TestGame game;
    engine::Engine& e = game.engine();
    registerScenes(e);
    e.loadSceneNow("Level0");
    playLevelAtFirstFrame(e, 0, 3);
    game.runFrames(2);
    keys::IsRateFirst().write(e, 1);  // no review prompt over the panel
    LevelEnd::of(e)->levelbittigetir();
    game.runSeconds(0.6);
    // Read after the completion, so the later comparison shows whether going back to the grid kept
    // the unlock.
    auto unlocked = keys::HangiLeveldeyizDunya1().read(e);
    ASSERT_TRUE(game.click("KapatButton"));
    game.runFrames(3);
    EXPECT_EQ(e.activeScene(), "Level0");
    EXPECT_FALSE(game.log().contains("Unknown scene"));
    EXPECT_EQ(game.object("LevelBitti"), nullptr) << "the panel is down";
    EXPECT_EQ(e.findWithTag("TempVehicle"), nullptr);
    EXPECT_EQ(keys::HangiLeveldeyizDunya1().read(e), unlocked);
    // The button's name is world and level: level 4 of world 0, the one after the level just
    // finished.
    ASSERT_TRUE(game.click("0|4"));
    game.runFrames(2);
    EXPECT_EQ(GameMManager::state(), GameState::Play);
    EXPECT_NE(e.findWithTag("TempVehicle"), nullptr);
}

// While no rewarded video is ready the offer on both level-world panels cannot be pressed and
// is drawn greyed out, yet it still reads: its caption comes from the language file.
TEST(LevelEnd, VideoOfferThatIsNotReadyIsGreyedButLabelled) {
    // Each ending has its own panel, with the reward button at a different child constant, so the
    // same checks run on both.
    for (bool completed : {true, false}) {
        RunScene s(0, 2);
        s.adService().failLoads(engine::AdFormat::Rewarded, 100);  // no video loads
        s.e().createObject("_CokluDil").addComponent<DilAyarla>();
        s.game.runFrames(1);
        if (completed)
            s.runtime->levelbittigetir();
        else
            s.runtime->levelfailedgetir("head");
        s.game.runSeconds(1);
        engine::SceneObject* panel =
            completed ? s.runtime->levelbitti.get() : s.runtime->levelfailed.get();
        engine::SceneObject* button =
            rewardButton(panel, completed ? kCompletionRewardChild : kFailureRewardChild);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->getComponent<engine::UiButton>()->interactable());
        engine::SceneObject* caption = button->findChild("RewardVideoText");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(s.game.text("RewardVideoText"), DilAyarla::instace->g("win_video"));
        EXPECT_FALSE(s.game.text("RewardVideoText").empty());
        auto& ui = engine::UiSystem::of(s.e());
        // The layout is brought up to date by hand before the draw list is read.
        ui.layout();
        int seen = 0;
        for (const auto& item : ui.drawList()) {
            if (item.graphic->object() != button && item.graphic->object() != caption) continue;
            ++seen;
            EXPECT_TRUE(item.greyed);
            EXPECT_GE(item.color.a, 0.5f) << "readable, not faded away";
        }
        // Without this count the loop would pass even if neither object were drawn at all.
        EXPECT_EQ(seen, 2) << "the button's face and its caption";
    }
}
