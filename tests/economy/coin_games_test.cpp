// The wheel of fortune and the slot machine in the main scene, played through their buttons.
#include <gtest/gtest.h>

#include <cmath>

#include "core/settings_keys.h"
#include "economy/cark_controller.h"
#include "economy/coin_controller.h"
#include "economy/economy_panels.h"
#include "economy/payouts.h"
#include "economy/slot_controller.h"
#include "platform/services/local_ad_service.h"
#include "platform/ui/ui_graphics.h"
#include "scenes/scenes.h"
#include "services/ads.h"
#include "support/harness.h"
#include "ui/ayarlar.h"

using engine::SceneObject;
using testing_support::TestGame;
using yokus::CarkController;
using yokus::SlotController;
namespace keys = yokus::keys;

namespace {

// Opens the main scene with one of the coin panels showing. The seed fixes the random results, so
// a test can repeat a spin.
struct CoinGame {
    CoinGame(const char* panel, int coins, uint64_t seed = 1) : game(seed) {
        yokus::registerScenes(game.engine());
        // Stored before the scene loads, so that the panels already find this balance when they
        // are created.
        keys::Coin_Coin().write(game.store(), coins);
        game.engine().loadSceneNow("Level0");
        game.runFrames(2);
        // An ASSERT cannot be used here, because it returns from the function and a constructor
        // does not allow that.
        EXPECT_TRUE(yokus::openEconomyPanel(game.engine(), panel));
        game.runFrames(1);
    }
    int coins() { return keys::Coin_Coin().read(game.store()); }
    TestGame game;
};

// Reads the label from the first child of a slot object; at() throws on a slot out of range
// instead of reading past the list.
std::string slotLabel(CarkController& c, int slot) {
    auto* t = c.carkObjects.at(slot)->child(0)->getComponent<engine::UiText>();
    return t->text();
}

}  // namespace

TEST(Wheel, StakeLabelsTheSlots) {
    CoinGame g("Cark", 0);
    CarkController& c = *CarkController::instance;
    // At the starting stake of 100, slot 21 pays 11 times the stake, slot 3 half of it and slot 0
    // nothing.
    EXPECT_EQ(slotLabel(c, 21), "1,100");
    EXPECT_EQ(slotLabel(c, 3), "50");
    EXPECT_EQ(slotLabel(c, 0), "0");
    // Lowering the smallest stake goes round to the largest, and raising that one comes back to
    // 100. The labels are recomputed each time: 11 * 2,500,000 = 27,500,000.
    ASSERT_TRUE(g.game.click("CarkAzaltButon"));
    EXPECT_EQ(g.game.text("CarkBahis"), "2,500,000");
    EXPECT_EQ(slotLabel(c, 1), "2,500,000");
    EXPECT_EQ(slotLabel(c, 21), "27,500,000");
    ASSERT_TRUE(g.game.click("CarkArtirButon"));
    EXPECT_EQ(c.bahismiktari, 100);
    EXPECT_EQ(slotLabel(c, 21), "1,100");
}

// The slot that pays is the one standing under the pointer when the wheel comes to rest.
TEST(Wheel, ASpinPaysTheSlotUnderThePointer) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        CoinGame g("Cark", 1000, seed);
        CarkController& c = *CarkController::instance;
        ASSERT_TRUE(g.game.click("CarkCevirButon"));
        // The stake is taken when the button is pressed, before the result is known: 1000 - 100 =
        // 900.
        EXPECT_EQ(g.coins(), 900);
        EXPECT_TRUE(g.game.log().contains("analytics: CarkCevir 900 100"));
        EXPECT_FALSE(g.game.object("CarkCevirButon")) << "hidden while the wheel turns";
        g.game.runSeconds(1);
        EXPECT_TRUE(c.carkdondur);
        c.bahismiktarartir();  // ignored while turning
        EXPECT_EQ(c.bahismiktari, 100);
        // Ends at the first frame at rest. The limit keeps a wheel that never stops from hanging
        // the test.
        for (int i = 0; i < 30 * 60 && c.carkdondur; ++i)
            g.game.runFrames(1);
        ASSERT_FALSE(c.carkdondur);

        // carkdonmehizi is the angle turned so far and can exceed a full turn, so whole turns are
        // removed. 24 slots of 15 degrees make up the circle: a rest at 45 degrees is slot 3.
        float angle = std::fmod(c.carkdonmehizi, 360.0f);
        float slotsTurned = angle / 15;
        EXPECT_NEAR(slotsTurned, std::round(slotsTurned), 1e-3) << "rests mid-slot: " << angle;
        // An angle just under 360 rounds to 24, and the remainder turns that into slot 0.
        EXPECT_EQ(c.winSlot, static_cast<int>(std::lround(slotsTurned)) % 24) << angle;
        int win = yokus::payouts::wheelWin(c.winSlot, 100);
        EXPECT_EQ(g.coins(), 900 + win);
        // Only the win counts as coins of the run; the stake paid is not subtracted from them.
        EXPECT_EQ(yokus::CoinController::instace->tempCoin, win);
        EXPECT_EQ(g.game.text("CarkOdul"), yokus::Ayarlar::MoneyFormat(win));
        EXPECT_TRUE(g.game.object("CarkCevirButon"));
    }
}

// The wheel turns in fixed steps of game time: the same seed lands on the same slot at any
// frame rate.
TEST(Wheel, TheFrameRateDoesNotChangeTheOutcome) {
    for (uint64_t seed : {1u, 5u, 9u}) {
        SCOPED_TRACE(seed);
        struct Outcome {
            float angle;
            int slot, coins;
        };
        std::vector<Outcome> outcomes;
        // Every rate gets a new scene with the same seed, so the frame length is the one thing
        // that differs between the three outcomes.
        for (int fps : {30, 60, 144}) {
            CoinGame g("Cark", 1000, seed);
            CarkController& c = *CarkController::instance;
            ASSERT_TRUE(g.game.click("CarkCevirButon"));
            // The limit is 30 seconds of game time at the rate under test.
            for (int i = 0; i < 30 * fps && c.carkdondur; ++i)
                g.game.engine().runFrame(1.0f / static_cast<float>(fps));
            ASSERT_FALSE(c.carkdondur) << fps;
            outcomes.push_back({c.carkdonmehizi, c.winSlot, g.coins()});
        }
        for (const Outcome& o : outcomes) {
            // Compared exactly, without a tolerance: equal fixed steps add up to the same bits,
            // while steps scaled by the frame time would drift apart.
            EXPECT_EQ(o.angle, outcomes[0].angle);
            EXPECT_EQ(o.slot, outcomes[0].slot);
            EXPECT_EQ(o.coins, outcomes[0].coins);
        }
    }
}

TEST(Wheel, ShortOfTheStakeNothingTurns) {
    CoinGame g("Cark", 50);
    ASSERT_TRUE(g.game.click("CarkCevirButon"));
    EXPECT_EQ(g.coins(), 50);
    EXPECT_FALSE(CarkController::instance->carkdondur);
    EXPECT_TRUE(g.game.object("NotEnoughMoney")) << "the menus' notice";
    // The notice names what is missing, 100 - 50, and not the stake.
    EXPECT_EQ(g.game.text("EksikMiktar"), "50");
}

TEST(Wheel, EveryTenthSpinEndsWithAnInterstitial) {
    struct Case {
        int spins;
        const char* ads;
        int shown;
    };
    // Counts of 10 and 20 show an ad and 9 does not. The last row reaches ten but has ads switched
    // off by its setting.
    const Case cases[] = {{10, "evet", 1}, {20, "evet", 1}, {9, "evet", 0}, {10, "hayir", 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.spins);
        CoinGame g("Cark", 0);
        ASSERT_NE(yokus::AdManager::Instance, nullptr);
        g.game.runSeconds(2.5);  // the ad service starts and loads an interstitial
        ASSERT_TRUE(yokus::AdManager::Instance->IsInterstitialReady());
        // Readiness and this permission are both set up first, so that only the count and the
        // setting decide between the cases.
        yokus::AdManager::Instance->CanShowInterstitial = true;
        keys::reklamolacakmi().write(g.game.store(), k.ads);
        CarkController& c = *CarkController::instance;
        // The count is set by hand and CarkWin is called directly, which saves ten real spins.
        // With 9 no ad appears, so CarkWin does not raise the count before testing it.
        c.reklamIcinSay = k.spins;
        c.CarkWin(2);
        g.game.runFrames(1);
        auto& ads = engine::LocalAdService::of(g.game.engine());
        EXPECT_EQ(ads.shownCount(engine::AdFormat::Interstitial), k.shown);
        EXPECT_EQ(g.game.text("CarkOdul"), "0");
    }
}

TEST(SlotMachine, ASpinRunsTheReelsInTurnAndPaysItsLines) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        CoinGame g("Slot", 1000, seed);
        SlotController& s = *SlotController::instance;
        // Taken before the press, because the spin draws new symbols while the old ones have to
        // stay visible for a while.
        std::array<std::array<int, 3>, 3> before{};
        for (int r = 0; r < 3; ++r)
            for (int j = 0; j < 3; ++j)
                before[r][j] = s.symbol(r, j);
        ASSERT_TRUE(g.game.click("SlotCevirButon"));
        EXPECT_EQ(g.coins(), 900);
        EXPECT_TRUE(g.game.log().contains("analytics: SlotCevir 900 100"));
        // The previous result waits in cells 9 to 11 until the reels come round.
        for (int r = 0; r < 3; ++r)
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(s.columns[r][9 + j]->getComponent<engine::UiImage>()->picture(),
                          "Ui/slot/" + std::to_string(before[r][j]));
        // The reels stop one after another: after 1.5 seconds the first has finished its scroll at
        // 1 and the second is still on its way.
        g.game.runSeconds(1.5);
        EXPECT_FLOAT_EQ(s.scroll[0], 1);
        EXPECT_LT(s.scroll[1], 1);
        // The button can be pressed but has no effect. A stake changed in the middle of a spin
        // would no longer match the 100 already paid.
        ASSERT_TRUE(g.game.click("SlotArtirButon"));
        EXPECT_EQ(s.bahismiktari, 100) << "the stake waits for the reels";
        g.game.runSeconds(2);
        ASSERT_FALSE(s.slotCevir);

        std::array<std::array<int, 3>, 3> rows{};
        for (int r = 0; r < 3; ++r)
            for (int j = 0; j < 3; ++j) {
                // The symbols are compared with the pictures in cells 0 to 2, so what is paid is
                // also what the player sees.
                rows[r][j] = s.symbol(r, j);
                EXPECT_EQ(s.columns[r][j]->getComponent<engine::UiImage>()->picture(),
                          "Ui/slot/" + std::to_string(rows[r][j]));
            }
        // The prize is worked out again from the symbols with the shared payout functions and must
        // agree with both the balance and the text.
        int total = 0;
        for (const auto& line : yokus::winningLines(rows))
            total += yokus::payouts::lineWin(line.symbol, 100);
        EXPECT_EQ(g.coins(), 900 + total) << "the coins credited are the prize shown";
        EXPECT_EQ(g.game.text("SlotOdul"), yokus::Ayarlar::MoneyFormat(total));
        // The spin button stays hidden while winning cells swell and shrink back, which takes
        // about two seconds.
        g.game.runSeconds(2.2);
        EXPECT_TRUE(g.game.object("SlotCevirButon"));
    }
}

TEST(SlotMachine, TwoLinesCreditTheirSumOnce) {
    CoinGame g("Slot", 0);
    SlotController& s = *SlotController::instance;
    // Row 0 of symbol 6 (150) and row 1 of symbol 7 (200); nothing else lines up.
    const int grid[3][3] = {{6, 7, 0}, {6, 7, 1}, {6, 7, 2}};
    // The first index is the reel and the second the row, so a row of the screen is a column of
    // grid. Row 2 reads 0, 1, 2 and wins nothing.
    for (int r = 0; r < 3; ++r)
        for (int j = 0; j < 3; ++j)
            s.columnTemp[r][j] = grid[r][j];
    // Called without a spin, so no stake is paid and the balance goes from 0 straight to 150 +
    // 200.
    s.ControlWin();
    EXPECT_EQ(g.coins(), 350);
    EXPECT_EQ(g.game.text("SlotOdul"), "350");
    // The winning cells swell for a second, then the spin button returns.
    g.game.runSeconds(1.1);
    // Reel 0 has a winning symbol in row 0 and none in row 2, so only the first of these cells may
    // grow.
    EXPECT_FLOAT_EQ(s.columns[0][0]->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(s.columns[0][2]->localScale().x, 1);
    g.game.runSeconds(1);
    EXPECT_FLOAT_EQ(s.columns[0][0]->localScale().x, 1);
}

TEST(SlotMachine, ShortOfTheStakeNothingRuns) {
    CoinGame g("Slot", 99);
    ASSERT_TRUE(g.game.click("SlotCevirButon"));
    EXPECT_EQ(g.coins(), 99);
    EXPECT_FALSE(SlotController::instance->slotCevir);
    EXPECT_TRUE(g.game.object("NotEnoughMoney")) << "the menus' notice";
    EXPECT_EQ(g.game.text("EksikMiktar"), "1");
}

TEST(Wheel, DecorativeWheelSwingsThenRestsAfterEachCount) {
    TestGame game;
    SceneObject& o = game.engine().createObject("SusCarki");
    auto& w = o.addComponent<yokus::carkifeleksabit>();
    // The most the speed changes in one frame. The speed may pass its limits of 0.02 and 4 by this
    // much before it turns round, so the bounds below allow one step.
    const float step = TestGame::kFrame * 0.01f * 70;
    bool rose = false;
    for (int frame = 1; frame <= 361; ++frame) {
        float before = w.donushizi;
        game.runFrames(1);
        EXPECT_GE(w.donushizi, 0.02f - step);
        EXPECT_LE(w.donushizi, 4 + step);
        // Remembers whether the speed went up at least once; a swing that only slowed down would
        // stay within the bounds as well.
        rose = rose || w.donushizi > before;
        EXPECT_FLOAT_EQ(o.localRotation(), w.derece * w.donushizi);
    }
    EXPECT_TRUE(rose) << "the swing turns back up from its lowest speed";
    EXPECT_EQ(w.derece, 0);
    EXPECT_TRUE(w.herseybeklesinmi);
    // The speed is kept to show that the rest freezes it and does not reset it.
    float speed = w.donushizi;
    // The rest lasts about seven seconds: still at 6.9, turning again by 7.1.
    game.runSeconds(6.9);
    EXPECT_EQ(w.derece, 0);
    EXPECT_EQ(w.donushizi, speed);
    game.runSeconds(0.2);
    EXPECT_FALSE(w.herseybeklesinmi);
    EXPECT_GT(w.derece, 0);
}
