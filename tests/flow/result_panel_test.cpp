// The distance worlds' result panel shows the run that just ended: its own figure under a label
// that fits the world, the best its world card shows, and as earned the coins that were added.
#include <gtest/gtest.h>

#include "distance/way_creator.h"
#include "level/level_end.h"
#include "level/yol_ciz.h"
#include "menu_scene.h"
#include "ui/ayarlar.h"

using namespace menus_test;

TEST(ResultPanel, DistanceWorldsShowTheEndedRunsFigures) {
    struct Case {
        const char* button;     // on the distance list
        const char* bestKey;    // its best, as its card shows it
        const char* cardLabel;  // the card's best on the list
        const char* caption;    // the figure's label
        const char* unit;
    } cases[] = {
        {"Dunya3", "SinglePlayer2Dunya3_Best", "Dunya3LevelText", "win_tires", ""},
        {"Dunya5", "SinglePlayer2Dunya5_Best", "Dunya5LevelText", "win_distance", "m"},
        {"Dunya6", "SinglePlayer2Dunya6_Best", "Dunya6LevelText", "win_distance", "m"},
        {"Yol0", "SinglePlayer2Dunya0_Best", "Dunya0LevelText", "win_distance", "m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        MenuScene s([&](engine::Engine& e) {
            keys::IsRateFirst().write(e, 1);
            keys::Single_Player2().write(e, 1);
            for (int w : {3, 5, 6})
                keys::Single_Player2_DunyaActive(w).write(e, 1);
            engine::SettingsStore::of(e).writeInt(c.bestKey, 2);  // a short earlier best
        });
        // An earlier stored road's figure is still on the distance mode.
        WayCreator::instance->dist = 23;
        for (const char* press : {"PlayButton", "SinglePlayer2Panel", c.button})
            ASSERT_TRUE(s.game.click(press)) << press;
        int before = keys::Coin_Coin().read(s.e());
        s.game.hold("GasButton", 6);
        const bool road = std::string_view(c.button) == "Yol0";
        if (!road && std::string_view(c.button) == "Dunya3") YolCiz::instance->skor = 7;
        int figure = road ? WayCreator::instance->dist : YolCiz::instance->skor;
        ASSERT_GT(figure, 2) << "the run got past the earlier best";
        LevelEnd::of(s.e())->levelfailedgetir("head");
        s.game.runSeconds(3);
        ASSERT_TRUE(s.shown("LevelFailedEndless"));
        const std::string shown = Ayarlar::MoneyFormat(figure) + c.unit;
        EXPECT_EQ(s.game.text("DistanceText"), shown);
        EXPECT_EQ(s.game.text("BestDistanceText"), shown);
        EXPECT_EQ(engine::SettingsStore::of(s.e()).readInt(c.bestKey), figure);
        EXPECT_EQ(s.game.text("LostDistanceText"), s.tr(c.caption) + " :");
        int added = keys::Coin_Coin().read(s.e()) - before;
        EXPECT_EQ(s.game.text("FailCoinText"), Ayarlar::MoneyFormat(added));

        // Back on the list, the world's card shows the same best and nothing of the run stays.
        ASSERT_TRUE(s.game.click("KapatButton"));
        s.game.runFrames(30);
        ASSERT_TRUE(s.shown("Single2SelectPanel"));
        EXPECT_EQ(s.game.text(c.cardLabel), shown);
        EXPECT_FALSE(s.shown("MesafeGosterge"));
    }
}
