// Coin purchases of the menus sell what they say, and only that.
#include <gtest/gtest.h>

#include "menu_scene.h"
#include "ui/ui_yonetimi.h"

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
    EXPECT_EQ(keys::Coin_Coin().read(s.e()), 5000);
    EXPECT_EQ(keys::Single_Player2_DunyaActive(2).read(s.e()), 1) << "road 1 is bought";
    EXPECT_EQ(keys::Single_Player2().read(s.e()), 0) << "the game type is not bought with it";
    EXPECT_TRUE(s.shown("Single2SelectPanel"));
}
