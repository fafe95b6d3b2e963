// Coin purchases of the menus sell what they say, and only that.
#include <gtest/gtest.h>

#include "flow/ui_yonetimi.h"
#include "menu_scene.h"
#include "support/events.h"
#include "ui/ayarlar.h"

using namespace menus_test;

TEST(MenuPurchases, TheComingSoonGameTypeIsShownAndNotSold) {
    MenuScene s([](engine::Engine& e) { keys::Coin_Coin().write(e, 20000); });
    ASSERT_TRUE(s.game.click("PlayButton"));
    s.game.runFrames(30);
    EXPECT_TRUE(s.shown("MultiPlayerPanel"));
    EXPECT_EQ(s.game.text("CokYakindaText"), s.tr("selectgame_yakinda"));
    EXPECT_FALSE(s.game.click("MultiPlayerPanel"));
    s.game.runFrames(30);
    EXPECT_EQ(keys::Coin_Coin().read(s.e()), 20000);
    EXPECT_EQ(keys::Multi_Player2().read(s.e()), 0);
    engine::SceneObject* price = s.game.object("MultiPlayerPanel")->findChild("Fiyat");
    ASSERT_NE(price, nullptr);
    EXPECT_FALSE(price->activeSelf()) << "no price on what is not for sale";
    EXPECT_FALSE(s.shown("NotEnoughMoney"));
}

// Buying a road shows the distance list again without buying anything else, also while the
// distance game type itself is still locked (a road bought from the command line).
TEST(MenuPurchases, ABoughtRoadReopensTheDistanceListWithoutASecondCharge) {
    MenuScene s([](engine::Engine& e) { keys::Coin_Coin().write(e, 55000); });
    UiYonetimi::instance->YolSec(1);
    s.game.runFrames(30);
    ASSERT_TRUE(s.game.click("OnayEvetButton"));
    s.game.runFrames(30);
    EXPECT_EQ(keys::Coin_Coin().read(s.e()), 5000);
    EXPECT_EQ(keys::Single_Player2_DunyaActive(2).read(s.e()), 1) << "road 1 is bought";
    EXPECT_EQ(keys::Single_Player2().read(s.e()), 0) << "the game type is not bought with it";
    EXPECT_TRUE(s.shown("Single2SelectPanel"));
}

// Every coin purchase of an item asks first, naming the item and its price: no, or the back
// key, keeps the coins; yes buys it once.
TEST(MenuPurchases, NoCoinPurchaseWithoutItsConfirmation) {
    struct Case {
        std::vector<const char*> path;  // presses that bring the item's button up
        const char* button;
        const char* nameKey;  // language key of the item's name; none: the vehicle's name
        const char* number;   // after the name
        int price;
        IntKey bought;
    } cases[] = {
        {{"PlayButton"},
         "SinglePlayer2Panel",
         "selectgame_single2",
         "",
         5000,
         keys::Single_Player2()},
        {{"PlayButton", "SinglePlayer2Panel"},
         "Dunya3",
         "dunyasec2_dunya3",
         "",
         25000,
         keys::Single_Player2_DunyaActive(3)},
        {{"PlayButton", "SinglePlayer2Panel"},
         "Yol1",
         "dunyasec2_dunya1",
         "",
         50000,
         keys::Single_Player2_DunyaActive(2)},
        {{"GarageButton"}, "AracButon1", nullptr, "", 15000, keys::Vehicle_Buy(1)},
        {{"GarageButton", "TiresButton"},
         "TekerButon2",
         "garage_tire",
         " 3",
         5000,
         keys::Tire_Buy(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const bool typeBought = std::string_view(c.button) != "SinglePlayer2Panel";
        MenuScene s([&](engine::Engine& e) {
            keys::Coin_Coin().write(e, 300000);
            keys::Ayarlar_Dil().write(e, values::English);
            if (typeBought) keys::Single_Player2().write(e, 1);
        });
        for (const char* press : c.path) {
            ASSERT_TRUE(s.game.click(press)) << press;
            s.game.runFrames(30);
        }
        std::string name = (c.nameKey ? s.tr(c.nameKey) : s.game.text("Arac1/Ad")) + c.number;
        std::string question = "Buy " + name + " for " + Ayarlar::MoneyFormat(c.price) + " coins?";
        auto ask = [&] {
            ASSERT_TRUE(s.game.click(c.button));
            s.game.runFrames(30);
            ASSERT_TRUE(s.shown("SatinAlOnay"));
            EXPECT_EQ(s.game.text("OnayText"), question);
            EXPECT_EQ(keys::Coin_Coin().read(s.e()), 300000);
        };
        ask();
        ASSERT_TRUE(s.game.click("OnayHayirButton"));
        ask();
        s.game.sendEvent(testing_support::keyEvent(SDLK_ESCAPE, true));
        s.game.runFrames(1);
        s.game.sendEvent(testing_support::keyEvent(SDLK_ESCAPE, false));
        s.game.runFrames(1);
        EXPECT_FALSE(s.shown("SatinAlOnay")) << "the back key keeps the coins";
        EXPECT_EQ(keys::Coin_Coin().read(s.e()), 300000);
        EXPECT_NE(c.bought.read(s.e()), 1);
        ask();
        ASSERT_TRUE(s.game.click("OnayEvetButton"));
        s.game.runFrames(30);
        EXPECT_EQ(keys::Coin_Coin().read(s.e()), 300000 - c.price);
        EXPECT_EQ(c.bought.read(s.e()), 1);
        EXPECT_FALSE(s.shown("SatinAlOnay"));
    }
}
