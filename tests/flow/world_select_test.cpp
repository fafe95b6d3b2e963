// The world-select scene's own screen: every world with its name, progress and best, the card
// of the worlds to come, and the way back to the first menu; the first menu's moving signs.
#include <gtest/gtest.h>

#include "menu_scene.h"
#include "platform/ui/ui_rect.h"

using namespace menus_test;

TEST(WorldSelect, ShowsEveryWorldWithItsProgressAndBest) {
    MenuScene s(
        [](engine::Engine& e) {
            keys::HangiLeveldeyizDunya1().write(e, 5);
            keys::HangiLeveldeyizDunya2().write(e, 2);
            keys::LevelBest(4).write(e, 37);
            keys::LevelBest(6).write(e, 1200);
        },
        "DunyaSec");
    ASSERT_TRUE(s.shown("DunyaSecPanel"));
    EXPECT_EQ(keys::hangidunya().read(s.e()), world::FirstMenu);
    EXPECT_EQ(s.game.text("WorldText"), s.tr("dunyasec_dunyasec"));
    // The names go by place: the cargo world second, the tire world last.
    const char* names[] = {"dunyasec_dunya1", "dunyasec_dunya3", "dunyasec_dunya2",
                           "dunyasec_dunya5", "dunyasec_dunya6", "dunyasec_dunya4"};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(s.game.text("Dunya" + std::to_string(n) + "Adi"), s.tr(names[n - 1])) << n;
    struct Label {
        const char *name, *text;
    };
    for (Label l : {Label{"Dunya1LevelText", "5 / 24"}, Label{"Dunya2LevelText", "2 / 24"},
                    Label{"Dunya4LevelText", "1 / 24"}, Label{"Dunya3BestLevelText", "37"},
                    Label{"Dunya5BestLevelText", "1"}, Label{"Dunya6BestLevelText", "1200"}})
        EXPECT_EQ(s.game.text(l.name), l.text) << l.name;
    for (const char* caption :
         {"Dunya3BestLevelSkorText", "Dunya5BestLevelSkorText", "Dunya6BestLevelSkorText"})
        EXPECT_EQ(s.game.text(caption), s.tr("dunyasec_skor")) << caption;
    EXPECT_TRUE(s.shown("Dunya3/Kilit")) << "the tire world is still for sale";
}

// The worlds to come ask for a rating in this scene's words; back leads to the first menu.
// (Ads are off, so no ad greets the scene.)
TEST(WorldSelect, MoreWorldsAndTheWayBack) {
    MenuScene s([](engine::Engine& e) { keys::reklamolacakmi().write(e, values::hayir); },
                "DunyaSec");
    ASSERT_TRUE(s.game.click("Dunya7"));
    s.game.runFrames(30);
    EXPECT_EQ(s.game.text("OyverMenu/Pencere/AyarlarBaslik"), s.tr("dahafazla_baslik"));
    EXPECT_EQ(s.game.text("OyverMenu/Pencere/PanelText"), s.tr("dahafazla_aciklama"));
    ASSERT_TRUE(s.game.click("OyverMenu/Pencere/KapatButton"));
    s.game.runFrames(30);
    ASSERT_TRUE(s.game.click("DunyaSecPanel/GeriButton"));
    s.game.runFrames(3);
    EXPECT_EQ(s.e().activeScene(), "IlkMenu");
    EXPECT_EQ(keys::Anasayfami().read(s.e()), values::evet);
    EXPECT_TRUE(s.shown("IlkMenuPanel"));
    EXPECT_EQ(s.game.text("PlayText"), s.tr("ilkmenu_play"));
}

// A level world's card opens its grid; a distance world bought there starts its run.
TEST(WorldSelect, CardsLeadToTheGridOrTheRun) {
    MenuScene s([](engine::Engine& e) { keys::Single_Player2_DunyaActive(6).write(e, 1); },
                "DunyaSec");
    ASSERT_TRUE(s.game.click("Dunya2"));
    EXPECT_TRUE(s.shown("Leveller"));
    EXPECT_FALSE(s.shown("DunyaSecPanel"));
    ASSERT_TRUE(s.game.click("1|1"));
    EXPECT_EQ(s.state(), GameState::Play);

    MenuScene d([](engine::Engine& e) { keys::Single_Player2_DunyaActive(6).write(e, 1); },
                "DunyaSec");
    ASSERT_TRUE(d.game.click("Dunya6"));
    EXPECT_EQ(d.state(), GameState::Play);
    EXPECT_EQ(keys::hangidunya().read(d.e()), 6);
    EXPECT_FALSE(d.shown("DunyaSecPanel"));
}

// The worlds-to-come card shakes now and then; the first menu's wheel sign swings.
TEST(WorldSelect, SignsThatMoveOnTheirOwn) {
    // Past the first ad occasion, whose review prompt would pause the scene as it opens.
    MenuScene s([](engine::Engine& e) { keys::IsRateFirst().write(e, 1); }, "DunyaSec");
    auto* card = s.game.object("Dunya7")->getComponent<engine::RectTransform>();
    engine::Vec2 rest = card->anchoredPosition();
    s.game.runSeconds(1);
    EXPECT_EQ(card->anchoredPosition(), rest);
    s.game.runSeconds(1.5);
    EXPECT_NE(card->anchoredPosition(), rest) << "shaking between 2 and 4 s";
    s.game.runSeconds(2);
    EXPECT_EQ(card->anchoredPosition(), rest);

    MenuScene m;
    engine::SceneObject* wheel = m.game.object("CarkButton/Ikon");
    float before = wheel->localRotation();
    m.game.runSeconds(1);
    EXPECT_NE(wheel->localRotation(), before);
}
