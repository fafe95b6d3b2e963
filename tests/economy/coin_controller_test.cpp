// The coin balance: paying, granting, the run's coins and the count-up on a label.
#include "economy/coin_controller.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/run_events.h"
#include "platform/core/event_channel.h"
#include "platform/ui/ui_graphics.h"
#include "support/harness.h"
#include "ui/ayarlar.h"

using testing_support::TestGame;
using yokus::CoinController;

namespace {

// The reference is taken from an object inside game, so game must be declared before coins:
// members are built in the order of declaration, whatever the initializer list says.
struct CoinGame {
    CoinGame()
        : coins(game.engine().createObject("_CoinController").addComponent<CoinController>()) {}
    TestGame game;
    CoinController& coins;
};

// A component that starts count-ups, as the result panels do.
struct Panel : engine::Behaviour<Panel> {};

}  // namespace

TEST(CoinController, EmptyStoreAndPrices) {
    // need is the price less the balance, so it turns negative when more than enough is there:
    // 5000 - 5001 = -1. afterPurchase is the opposite difference and may fall below 0.
    struct Case {
        std::optional<int> balance;  // none: nothing stored yet
        int price;
        bool canBuy;
        int need;
        int afterPurchase;
    };
    const Case cases[] = {
        {std::nullopt, 0, true, 0, 0},
        {std::nullopt, 1, false, 1, -1},
        {4999, 5000, false, 1, -1},
        {5000, 5000, true, 0, 0},
        {5001, 5000, true, -1, 1},
        {0, 250000, false, 250000, -250000},
        {100, -50, true, -150, 150},
        // Sums beyond the 32-bit range stop at its ends.
        {INT_MIN, INT_MAX, false, INT_MAX, INT_MIN},
        {INT_MAX, -1, true, INT_MIN, INT_MAX},
    };
    for (const Case& c : cases) {
        // The odd number in the trace marks the rows where nothing has been stored.
        SCOPED_TRACE(c.balance.value_or(-424242));
        SCOPED_TRACE(c.price);
        CoinGame g;
        // Without this call the store stays empty, and GetCoin has to answer 0 by itself.
        if (c.balance) g.coins.SetCoin(*c.balance);
        EXPECT_EQ(g.coins.GetCoin(), c.balance.value_or(0));
        EXPECT_EQ(g.coins.CanBuy(c.price), c.canBuy);
        EXPECT_EQ(g.coins.NeedMoney(c.price), c.need);
        g.coins.Purchase(c.price);  // no check of its own
        // The fallback 12345 would show up if Purchase had written nothing, which matters for the
        // row with price 0 and an expected balance of 0.
        EXPECT_EQ(g.game.store().readInt("Coin_Coin", 12345), c.afterPurchase);
        EXPECT_EQ(g.coins.tempCoin, 0);
    }
}

TEST(CoinController, GrantsCountIntoTheRun) {
    CoinGame g;
    EXPECT_EQ(CoinController::instace, &g.coins);
    g.coins.SetCoin(100);
    g.coins.AddCoin(7);
    g.coins.AddCoin(7);
    // Both grants are added to the balance, 100 + 7 + 7, and to the run's own count, which starts
    // at 0.
    EXPECT_EQ(g.coins.GetCoin(), 114);
    EXPECT_EQ(g.coins.tempCoin, 14);
    g.coins.SetCoin(3);
    g.coins.Purchase(2);
    EXPECT_EQ(g.coins.GetCoin(), 1);
    EXPECT_EQ(g.coins.tempCoin, 14);  // paying and setting are not run coins
    g.coins.AddCoin(-4);              // a negative grant is taken from both
    // 1 - 4 = -3 for the balance and 14 - 4 = 10 for the run: neither stops at 0.
    EXPECT_EQ(g.coins.GetCoin(), -3);
    EXPECT_EQ(g.coins.tempCoin, 10);

    g.coins.SetCoin(INT_MAX - 5);
    // The sum would leave the int range, so the balance stops at INT_MAX instead of wrapping round
    // to a negative number.
    g.coins.AddCoin(100000);
    EXPECT_EQ(g.coins.GetCoin(), INT_MAX);

    // The balance lives in the store alone: another controller (the next scene) sees it.
    g.game.engine().destroyImmediate(g.coins.gameObject());
    // Destroying the controller clears the static pointer. g.coins refers to the destroyed
    // component from here on and must not be used.
    EXPECT_EQ(CoinController::instace, nullptr);
    auto& next = g.game.engine().createObject("_CoinController").addComponent<CoinController>();
    EXPECT_EQ(next.GetCoin(), INT_MAX);
    EXPECT_EQ(next.tempCoin, 0);
}

TEST(CoinController, CountUpShowsEveryStepThenTheTarget) {
    struct Case {
        int maxValue;
        const char* first;
        const char* last;
        std::vector<std::string> opening;  // the texts of the first frames
        std::string final;
    };
    // A step is a hundredth of the target with the fraction dropped: 250 gives 0, 2.5, 5 and 7.5,
    // shown as 0, 2, 5 and 7. For 7 the first steps stay below 1 and show 0.
    const Case cases[] = {
        {250, "", "m", {"0m", "2m", "5m", "7m", "10m", "12m"}, "250m"},
        {100000, "+", "", {"+0", "+1,000", "+2,000"}, "+100,000"},
        {7, "", "", {"0", "0", "0"}, "7"},
        {0, "", "m", {}, "0m"},
        {-30, "", "m", {}, "-30m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxValue);
        TestGame g;
        auto& label = g.engine().createObject("FinishCoinText");
        label.addComponent<engine::UiText>();
        auto& panel = g.engine().createObject("Panel").addComponent<Panel>();
        // The routine takes its first step inside startRoutine, so the label already has a text
        // before a frame has run.
        panel.startRoutine(
            CoinController::CoinCounter(label.handle(), c.maxValue, c.first, c.last));

        std::vector<std::string> shown{g.text("FinishCoinText")};
        // The limit of 130 frames ends the loop if a count-up never finishes; the check on running
        // routines after it then fails.
        for (int frame = 0; frame < 130 && g.engine().routines().running() > 0; ++frame) {
            g.runFrames(1);
            shown.push_back(g.text("FinishCoinText"));
        }
        EXPECT_EQ(g.engine().routines().running(), 0u);
        ASSERT_GE(shown.size(), c.opening.size() + 1);
        EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + c.opening.size()),
                  c.opening);
        EXPECT_EQ(shown.back(), c.final);
        if (c.maxValue > 0) {
            // One hundredth a frame: about a hundred steps, the target only at the end.
            EXPECT_GE(shown.size(), 101u);
            EXPECT_LE(shown.size(), 102u);
            // The target must not appear early, so the text before the last still has to differ
            // from it.
            EXPECT_NE(shown[shown.size() - 2], c.final);
        } else {
            EXPECT_EQ(shown.size(), 1u);  // the final text on the first frame
        }
    }
}

TEST(CoinController, CountUpEndsQuietlyWhenItsLabelGoes) {
    TestGame g;
    auto& label = g.engine().createObject("SkorTXT");
    label.addComponent<engine::UiText>();
    auto& panel = g.engine().createObject("Panel").addComponent<Panel>();
    // The routine is given a handle and not a reference, which lets it notice that its label is
    // gone.
    panel.startRoutine(CoinController::CoinCounter(label.handle(), 500, "", "m"));
    g.runFrames(3);
    // Destroyed after 3 of about a hundred steps, so the count-up is surely still running. It has
    // to end by itself and log no error.
    g.engine().destroyImmediate(label);
    g.runFrames(3);
    EXPECT_EQ(g.engine().routines().running(), 0u);
    EXPECT_EQ(g.log().errorCount(), 0);
}

TEST(CoinController, AnnouncesEveryChangeAndWritesTheCounterWhenNobodyListens) {
    CoinGame g;
    engine::Engine& e = g.game.engine();
    e.createObject("CoinText").addComponent<engine::UiText>();
    // Nobody has subscribed yet, so the controller writes the label itself.
    g.coins.SetCoin(100);
    EXPECT_EQ(g.game.text("CoinText"), yokus::Ayarlar::MoneyFormat(100));

    std::vector<int> heard;
    engine::Subscription counter = engine::EventChannel::of(e).subscribe<yokus::CoinsChanged>(
        [&](const yokus::CoinsChanged& c) { heard.push_back(c.balance); });
    g.coins.AddCoin(50);
    g.coins.Purchase(30);
    g.coins.SetCoin(7);
    g.coins.announce();
    // 100 + 50 = 150, 150 - 30 = 120, then 7 as set. The second 7 comes from announce(), which
    // repeats the balance although nothing has changed.
    EXPECT_EQ(heard, (std::vector<int>{150, 120, 7, 7}));
    EXPECT_EQ(g.game.text("CoinText"), yokus::Ayarlar::MoneyFormat(100))
        << "the listener shows the balance, not the balance itself";

    // Ending the subscription brings back the direct writing, so the label follows the balance
    // again.
    counter.reset();
    g.coins.SetCoin(9);
    EXPECT_EQ(g.game.text("CoinText"), yokus::Ayarlar::MoneyFormat(9));
}
