// Buying through the shop panel and the local store's confirmation, and what the purchase
// controller grants or refuses.
#include <gtest/gtest.h>

#include "service_scene.h"

using namespace services_test;

// text() gives back a "<no ...>" string for a missing object or label instead of failing, so a
// renamed label turns up here as a mismatch, with the label's name in the message.
TEST(Shop, ShowsTheStoresPricesAndTheirLabels) {
    ServiceScene s;
    OpenShopPanel(s.e());
    s.game.runFrames(1);
    ASSERT_TRUE(s.shown("ShopPanel"));
    struct Case {
        const char* label;
        const char* text;
    } cases[] = {{"price", "$1.99"},           {"price2", "$0.99"},
                 {"price4", "$3.99"},          {"price6", "$13.99"},
                 {"TextBaslik", "COIN PACKS"}, {"RemoveAdsText", "REMOVE ADS"},
                 {"GeriText", "BACK"}};
    for (const auto& c : cases)
        EXPECT_EQ(s.game.text(c.label), c.text) << c.label;
    ASSERT_TRUE(s.game.click("GeriButton"));
    EXPECT_FALSE(s.shown("ShopPanel"));
}

// Declined presses the same buy button as Buy; the refusal comes from the store, armed before the
// panel opens. Coins are compared as a difference, so the starting balance does not matter: 300000
// more for Buy, 0 for the other two.
TEST(Shop, ConfirmedPurchaseGrantsCancelledOrDeclinedGrantsNothing) {
    enum class Answer { Buy, Cancel, Declined };
    struct Case {
        Answer answer;
        int coins;
        const char* line;
    } cases[] = {
        {Answer::Buy, 300000, "ProcessPurchase: PASS. Product: 'oyun_parasi7'"},
        {Answer::Cancel, 0,
         "OnPurchaseFailed: FAIL. Product: 'com.yokus.game.altin300k', PurchaseFailureReason: "
         "Cancelled"},
        {Answer::Declined, 0, "PurchaseFailureReason: PaymentDeclined"},
    };
    for (const auto& c : cases) {
        // Each answer gets its own game and data folder, so one case's log lines and coins cannot
        // satisfy the next.
        ServiceScene s;
        if (c.answer == Answer::Declined)
            s.store().failNextPurchase(engine::PurchaseFailure::PaymentDeclined);
        OpenShopPanel(s.e());
        s.game.runFrames(1);
        int before = s.coins();
        ASSERT_TRUE(s.game.click("Paket3Satin"));
        s.game.runFrames(1);
        ASSERT_TRUE(s.shown("StoreConfirm"));
        EXPECT_EQ(s.e().time().pausedBy(), "StoreConfirm") << "the game stands under it";
        EXPECT_EQ(s.game.text("StorePrice"), "$3.99");
        s.game.click(c.answer == Answer::Cancel ? "StoreCancel" : "StoreBuy");
        // Frames that are still paused add no game time, so the half second counts from the moment
        // the confirmation lets the game go.
        s.game.runSeconds(0.5);
        EXPECT_FALSE(s.shown("StoreConfirm"));
        EXPECT_EQ(s.coins() - before, c.coins);
        EXPECT_TRUE(s.game.log().contains(c.line)) << c.line;
        // Consumables can be bought again once the purchase is settled.
        ASSERT_TRUE(s.game.click("Paket3Satin"));
        s.game.runFrames(1);
        EXPECT_TRUE(s.shown("StoreConfirm"));
    }
}

TEST(Shop, AdRemovalStopsInterstitialsForGood) {
    ServiceScene s;
    // Without this mark the review prompt can come in an interstitial's place, and a count of 0
    // would then say nothing about the purchase.
    keys::IsRateFirst().write(s.e(), 1);
    ReklamYokAc(s.e());
    s.game.runSeconds(0.5);
    EXPECT_EQ(s.game.text("PanelText"), "Get rid of all ads for good. Price: $1.99");
    ASSERT_TRUE(s.game.click("SatinAlButton"));
    s.game.runFrames(1);
    ASSERT_TRUE(s.game.click("StoreBuy"));
    s.game.runSeconds(0.5);
    EXPECT_EQ(keys::reklamolacakmi().read(s.e()), values::hayir);

    // idle() steps 0.25 s a frame, so this takes 124 frames instead of the 1860 that runSeconds
    // would draw.
    s.idle(31);  // long past the spacing of interstitials
    // The run is ended twice, once through each of the two calls, before the count is read, so
    // neither end may have shown an interstitial.
    s.play(0, 2);
    s.runtime().levelbittigetir();
    s.game.runSeconds(1);
    s.play(0, 2);
    s.runtime().levelfailedgetir("head");
    s.game.runSeconds(1);
    EXPECT_EQ(s.ads().shownCount(AdFormat::Interstitial), 0);
    // The rewarded offer stays.
    EXPECT_TRUE(s.button("RewardButton")->interactable());
}

TEST(Purchases, RefusedBeforeTheStoreIsReadyAndForProductsItDoesNotSell) {
    // The failure has to be injected in the setup function: it runs before the scene loads, and
    // the constructor then plays 0.6 s, so the first initialization has already failed when the
    // body begins.
    ServiceScene s([](ServiceScene& s) {
        s.store().failInitialization(engine::StoreInitFailure::StoreUnavailable);
    });
    auto* shop = OyunIciUrunler::instance;
    EXPECT_TRUE(
        s.game.log().contains("OnInitializeFailed InitializationFailureReason:StoreUnavailable"));
    EXPECT_FALSE(shop->IsInitialized());
    EXPECT_EQ(shop->GetProductPrice("oyun_parasi5"), "");
    shop->BuyConsumable(5);
    EXPECT_TRUE(s.game.log().contains("BuyProductID FAIL. Not initialized."));

    shop->InitializePurchasing();  // a later start tries again
    s.game.runSeconds(0.3);
    ASSERT_TRUE(shop->IsInitialized());
    // The store is ready by now, so this refusal has another cause than the one above, and its log
    // line differs.
    shop->BuyNonConsumable();
    EXPECT_TRUE(s.game.log().contains("BuyProductID: FAIL. Not purchasing product"));
    shop->RestorePurchases();
    EXPECT_TRUE(s.game.log().contains(
        "RestorePurchases FAIL. Not supported on this platform. Current = other"));
    // 0 and 4 must both ask for oyun_parasi4, which is why the count below is 2. Each confirmation
    // is cancelled before the next request; otherwise confirming() could still be true from the
    // one before.
    for (int n : {0, 4}) {
        shop->BuyConsumable(n);
        s.game.runFrames(1);
        EXPECT_TRUE(s.store().confirming()) << n;
        s.game.click("StoreCancel");
        s.game.runFrames(2);
    }
    EXPECT_EQ(s.game.log().count("productid=oyun_parasi4"), 2);
}

// The purchase is handed straight to the controller, without the panel or the store's
// confirmation. An unknown id still has to return Complete, with the log line as the sign that it
// was not recognised.
TEST(Purchases, AnUnrecognisedProductIsReportedAndSettled) {
    ServiceScene s;
    auto result =
        OyunIciUrunler::instance->ProcessPurchase({"oyun_parasi10", "x", "", "", {}, true});
    EXPECT_EQ(result, engine::PurchaseProcessing::Complete);
    EXPECT_TRUE(
        s.game.log().contains("ProcessPurchase: FAIL. Unrecognized product: 'oyun_parasi10'"));
}
