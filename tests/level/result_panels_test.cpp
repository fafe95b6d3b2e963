// The result panels after runs driven from the menus: the coins they say were earned are the
// coins the run added, the video's offer is what watching it adds (while the video plays the
// game stands still), the figures are the ended run's, and the one-time review request of a new
// installation waits until the player leaves the panel.
#include <gtest/gtest.h>

#include <string>

#include "distance/way_creator.h"
#include "economy/coin_controller.h"
#include "level/yol_ciz.h"
#include "platform/services/local_review.h"
#include "support/bot_run.h"
#include "ui/ayarlar.h"
#include "vehicle/car_input.h"

using namespace runflow_test;

namespace {

int balance(BotRun& run) {
    return yokus::keys::Coin_Coin().read(run.e());
}

// Opens the world's grid from the first menu and starts the level by its button.
void startFromMenus(BotRun& run, const char* world, const std::string& level) {
    for (const std::string button : {"PlayButton", "SinglePlayerPanel", world, level.c_str()})
        ASSERT_TRUE(run.game.click(button)) << button;
}

bool shown(BotRun& run, std::string_view name) {
    auto* o = run.game.object(name);
    return o && o->activeInHierarchy();
}

}  // namespace

TEST(LevelResult, PanelsSayTheCoinsTheRunAdded) {
    struct Case {
        const char* worldButton;
        int world, level;
        bool completes;  // else the vehicle is turned over on the way
        const char* panel;
        const char* earned;
    } cases[] = {
        {"Dunya1", 0, 5, true, "LevelBitti", "FinishCoinText"},
        {"Dunya2", 1, 2, true, "LevelBitti", "FinishCoinText"},
        {"Dunya1", 0, 8, false, "LevelFailed", "FailCoinText"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel + std::string(" ") + std::to_string(c.world) + ":" +
                     std::to_string(c.level));
        BotRun run([](engine::Engine&) {}, 0,
                   [&](engine::Engine& e) {
                       yokus::keys::IsRateFirst().write(e, 1);
                       yokus::keys::Single_Player2().write(e, 1);
                       yokus::keys::HangiLeveldeyiz(c.world)->write(e, c.level);
                   });
        int before = balance(run);
        startFromMenus(run, c.worldButton, std::to_string(c.world) + "|" + std::to_string(c.level));
        if (!c.completes) {
            run.drive(8);
            // Over on its roof a little above the road: the driver's head comes down on it.
            engine::SceneObject& body = yokus::CarController::instance->gameObject();
            body.setPosition(body.position() + engine::Vec3{0, 1.5f, 0});
            body.setRotation(180);
        }
        EXPECT_EQ(run.drive(), c.completes) << run.result;
        run.game.runRealSeconds(8);  // an interstitial may come first
        ASSERT_TRUE(shown(run, c.panel));
        int added = balance(run) - before;
        EXPECT_GT(added, 0) << "coins were picked up";
        EXPECT_EQ(run.game.text(c.earned), yokus::Ayarlar::MoneyFormat(added));
        if (!c.completes) continue;

        // The video's offer is what watching it adds.
        std::string offer = run.game.text("RewardCoinText");
        ASSERT_TRUE(run.game.click("RewardButton"));
        run.game.runRealSeconds(1);
        ASSERT_TRUE(shown(run, "AdPanel"));
        const double under = run.e().time().time();
        run.game.runRealSeconds(5);
        EXPECT_EQ(run.e().time().time(), under) << "no game time under the video";
        run.game.runRealSeconds(6);
        EXPECT_FALSE(shown(run, "AdPanel"));
        EXPECT_EQ(offer, "+" + yokus::Ayarlar::MoneyFormat(balance(run) - before - added));
    }
}

// On a new installation the first end of a run asks for a review instead of an ad. It comes
// when the player leaves the result panel, not over the panel while it pops in.
TEST(LevelResult, FirstReviewRequestComesWhenThePlayerLeavesThePanel) {
    for (const char* leave : {"KapatButton", "RetryButton", "NextLevelButton"}) {
        SCOPED_TRACE(leave);
        BotRun run([](engine::Engine&) {});
        startFromMenus(run, "Dunya1", "0|1");
        ASSERT_TRUE(run.drive());
        run.game.runRealSeconds(3);
        ASSERT_TRUE(shown(run, "LevelBitti"));
        EXPECT_FALSE(shown(run, "ReviewPrompt"));
        EXPECT_EQ(run.e().time().pausedBy(), "");
        EXPECT_EQ(run.game.text("FinishCoinText"),
                  yokus::Ayarlar::MoneyFormat(yokus::CoinController::instace->tempCoin));

        ASSERT_TRUE(run.game.click(leave));
        run.game.runRealSeconds(0.5);
        EXPECT_FALSE(shown(run, "LevelBitti"));
        EXPECT_TRUE(shown(run, "ReviewPrompt"));
        EXPECT_EQ(run.e().time().pausedBy(), "ReviewPrompt");
        ASSERT_TRUE(run.game.click("ReviewLater"));
        run.game.runRealSeconds(0.5);
        EXPECT_EQ(run.e().time().pausedBy(), "");
        EXPECT_EQ(engine::LocalReview::of(run.e()).launches(), 1);
    }
}

// Each distance world played from its button until the run ends: the panel shows that run's
// figure under a label that fits the world, the best its card shows, and as earned the coins
// added. Figures stop with the run (tires still leaving the screen behind the panel count for
// nothing), and back on the list the card shows the same best and nothing of the run stays.
TEST(DistanceResult, EachWorldsPanelShowsTheEndedRun) {
    struct Case {
        const char* button;  // on the distance list
        const char* card;    // its best on the list
        int world;
        const char* caption;
        const char* unit;
    } cases[] = {
        {"Dunya3", "Dunya3LevelText", 4, "Tires :", ""},
        {"Dunya5", "Dunya5LevelText", 5, "Distance :", "m"},
        {"Dunya6", "Dunya6LevelText", 6, "Distance :", "m"},
        {"Yol0", "Dunya0LevelText", 50, "Distance :", "m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        BotRun run([](engine::Engine&) {}, 0,
                   [](engine::Engine& e) {
                       yokus::keys::IsRateFirst().write(e, 1);
                       yokus::keys::Ayarlar_Dil().write(e, yokus::values::English);
                       yokus::keys::Single_Player2().write(e, 1);
                       for (int w : {3, 5, 6})
                           yokus::keys::Single_Player2_DunyaActive(w).write(e, 1);
                   });
        int before = balance(run);
        for (const char* button : {"PlayButton", "SinglePlayer2Panel", c.button})
            ASSERT_TRUE(run.game.click(button)) << button;
        run.drive(1500);
        // A careful driver may go on for good on the fuel road: there the run ends the way a
        // player who stops driving ends it, with the tank running dry.
        if (run.result.empty()) {
            if (auto* bot = run.e().findComponent<yokus::Autopilot>())
                run.e().destroy(bot->gameObject());
            if (auto* pedals = yokus::CarInput::instance) {
                pedals->GasUp();
                pedals->BrakeUp();
            }
            run.drive(run.seconds + 300);
        }
        ASSERT_EQ(run.result.rfind("run: failed world=" + std::to_string(c.world), 0), 0u)
            << run.result;
        auto figureNow = [&] {
            return c.world == 50 ? yokus::WayCreator::instance->dist
                                 : yokus::YolCiz::instance->skor;
        };
        const int figure = figureNow();
        ASSERT_GT(figure, 0);
        run.game.runRealSeconds(8);  // the world goes on behind the panel, and an ad may come
        ASSERT_TRUE(shown(run, "LevelFailedEndless"));
        EXPECT_EQ(figureNow(), figure);
        const std::string shownFigure = yokus::Ayarlar::MoneyFormat(figure) + c.unit;
        EXPECT_EQ(run.game.text("LostDistanceText"), c.caption);
        EXPECT_EQ(run.game.text("DistanceText"), shownFigure);
        EXPECT_EQ(run.game.text("BestDistanceText"), shownFigure) << "the first run is the best";
        EXPECT_EQ(run.game.text("FailCoinText"),
                  yokus::Ayarlar::MoneyFormat(balance(run) - before));
        ASSERT_TRUE(run.game.click("KapatButton"));
        run.game.runFrames(30);
        ASSERT_TRUE(shown(run, "Single2SelectPanel"));
        EXPECT_EQ(run.game.text(c.card), shownFigure);
        EXPECT_FALSE(shown(run, "MesafeGosterge"));
    }
}
