// From the first menu to a running level and back, as the player clicks through the menus.
#include <gtest/gtest.h>

#include "menu_scene.h"
#include "platform/ui/ui_system.h"
#include "support/events.h"

using namespace menus_test;

// These tests play through the menus in a headless game. MenuScene writes the saved keys, loads a
// scene and runs three frames; the tests then press objects by name, or call the menu code
// directly, and compare visible panels, stored keys and the game state. The stored keys carry the
// choice of world, level and game type from the menus to the run, so many checks read them back. A
// new scene is built for each case, so no case depends on another.
TEST(MenuFlow, StartsInTheFirstMenuThroughTheStartScene) {
    MenuScene s([](engine::Engine&) {}, "LoadFirst");
    EXPECT_EQ(s.e().activeScene(), "Level0");
    EXPECT_TRUE(s.shown("IlkMenuPanel"));
    EXPECT_EQ(s.game.text("PlayText"), s.tr("ilkmenu_play"));
    EXPECT_EQ(s.game.text("SettingsText"), s.tr("ayarlar_baslik"));
    EXPECT_FALSE(s.pedalsTakePresses()) << "no pedals in the menu";
    EXPECT_GT(s.roadPieces(), 0) << "the first-menu road behind it";
}

TEST(MenuFlow, FirstMenuToGameTypeToWorldToLevelStartsTheRun) {
    // Three levels of the first world are open, so the button of level 3 can be pressed below. The
    // second world's counter stays unwritten and has to read as 1, hence its "1 / 24".
    MenuScene s([](engine::Engine& e) { keys::HangiLeveldeyizDunya1().write(e, 3); });
    ASSERT_TRUE(s.game.click("PlayButton"));
    EXPECT_FALSE(s.shown("IlkMenuPanel"));
    EXPECT_TRUE(s.shown("GameTypePanel"));
    EXPECT_EQ(s.game.text("SingleText"), s.tr("selectgame_single"));
    ASSERT_TRUE(s.game.click("SinglePlayerPanel"));
    EXPECT_TRUE(s.shown("Dunyalar"));
    EXPECT_EQ(s.game.text("Dunya1LevelText"), "3 / 24");
    EXPECT_EQ(s.game.text("Dunya2LevelText"), "1 / 24");
    ASSERT_TRUE(s.game.click("Dunya1"));
    EXPECT_FALSE(s.shown("Dunyalar"));
    EXPECT_TRUE(s.shown("Leveller"));
    EXPECT_EQ(keys::WorldLevel(values::SinglePlayer).read(s.e()), "Dunya1");
    // Grid buttons are named by world and level: the world counts from 0 and the level from 1.
    // "0|3" is level 3 of Dunya1, and pressing it stores world 0 and level 3.
    EXPECT_EQ(s.game.text("0|3"), "3");

    ASSERT_TRUE(s.game.click("0|3"));
    EXPECT_EQ(s.state(), GameState::Play);
    EXPECT_EQ(keys::hangidunya().read(s.e()), 0);
    EXPECT_EQ(keys::hangilevel(0).read(s.e()), 3);
    EXPECT_EQ(keys::Anasayfami().read(s.e()), values::hayir);
    EXPECT_EQ(keys::GameType().read(s.e()), values::SinglePlayer);
    EXPECT_FALSE(s.shown("SingleSelectPanel"));
    EXPECT_TRUE(s.pedalsTakePresses());
    s.game.runSeconds(1);
    EXPECT_GT(s.roadPieces(), 0);
    ASSERT_NE(s.e().findWithTag("TempVehicle"), nullptr);
    EXPECT_FALSE(LevelEnd::of(s.e())->oyundurdumu);
}

// Levels up to the world's unlock counter are playable; the rest are locked.
TEST(MenuFlow, TheGridOpensLevelsUpToTheUnlockCounter) {
    struct Case {
        int stored;  // 0: never written
        int playable;
    };
    // An unwritten counter opens 1 level and locks 23; 5 opens 5 and locks 19; 25 lies past the
    // end of the grid and has to stop at 24, with none locked.
    for (Case c : {Case{0, 1}, Case{5, 5}, Case{25, 24}}) {
        MenuScene s([&](engine::Engine& e) {
            if (c.stored) keys::HangiLeveldeyizDunya2().write(e, c.stored);
        });
        s.openGrid("Dunya2");
        int open = 0, locked = 0;
        // Locked buttons all carry the same name, so they are counted by that name, and only while
        // they and their parents are active. Playable ones are counted by their own world and
        // level names.
        for (engine::SceneObject* b : s.e().findAll("kilitli"))
            locked += b->activeInHierarchy();
        for (int level = 1; level <= 24; ++level)
            open += s.game.object("1|" + std::to_string(level)) != nullptr;
        EXPECT_EQ(open, c.playable) << c.stored;
        EXPECT_EQ(locked, 24 - c.playable) << c.stored;
        // The totals alone would also match if the wrong levels were open, so the highest playable
        // one is looked up by name.
        EXPECT_NE(s.game.object("1|" + std::to_string(c.playable)), nullptr);
    }
}

TEST(MenuFlow, ALockedLevelDoesNotStart) {
    MenuScene s;
    s.openGrid("Dunya4");
    // Counted before the press, because a run that started by mistake would replace the road
    // behind the menu.
    int pieces = s.roadPieces();
    ASSERT_TRUE(s.game.click("kilitli"));
    s.game.runFrames(2);
    EXPECT_EQ(s.state(), GameState::FirstMenu);
    EXPECT_TRUE(s.shown("Leveller"));
    EXPECT_EQ(keys::hangidunya().read(s.e()), world::FirstMenu);
    EXPECT_EQ(s.roadPieces(), pieces) << "the road behind the menu stays";
}

// The distance game type costs 5,000 coins: short of it, the notice names what is missing and
// nothing changes; with enough, the balance pays and the panel comes back with the cover gone.
TEST(MenuFlow, DistanceGameTypeUnlocksForItsPrice) {
    // One coin short and the exact price, the two sides of the limit: 5000 - 4999 = 1 is reported
    // as missing, while 5000 - 5000 leaves 0, so a balance equal to the price has to be enough.
    for (int coins : {4999, 5000}) {
        MenuScene s([&](engine::Engine& e) { keys::Coin_Coin().write(e, coins); });
        s.game.click("PlayButton");
        EXPECT_TRUE(s.shown("SinglePlayer2Panel/Kilit")) << coins;
        ASSERT_TRUE(s.game.click("SinglePlayer2Panel"));
        if (coins < 5000) {
            EXPECT_TRUE(s.shown("NotEnoughMoney"));
            EXPECT_EQ(s.game.text("EksikMiktar"), "1");
            EXPECT_EQ(s.game.text("NotEnoughText"), s.tr("garage_notenoughmoney"));
            EXPECT_EQ(keys::Coin_Coin().read(s.e()), 4999);
            EXPECT_EQ(keys::Single_Player2().read(s.e()), 0);
            ASSERT_TRUE(s.game.click("VazgecButton"));
            EXPECT_FALSE(s.shown("NotEnoughMoney"));
        } else {
            // The press on the panel only asks; the coins are taken once this button confirms.
            ASSERT_TRUE(s.game.click("OnayEvetButton"));
            EXPECT_EQ(keys::Coin_Coin().read(s.e()), 0);
            EXPECT_EQ(keys::Single_Player2().read(s.e()), 1);
            EXPECT_TRUE(s.shown("GameTypePanel"));
            EXPECT_FALSE(s.shown("SinglePlayer2Panel/Kilit"));
            EXPECT_EQ(s.game.text("CoinText"), "0");
            // The same panel that asked for coins before now opens the distance list.
            ASSERT_TRUE(s.game.click("SinglePlayer2Panel"));
            EXPECT_TRUE(s.shown("Single2SelectPanel"));
        }
    }
}

TEST(MenuFlow, DistanceWorldsAreBoughtOnceWithTheirPrice) {
    MenuScene s([](engine::Engine& e) {
        keys::Single_Player2().write(e, 1);
        // One balance covers both outcomes: 250,000 - 124,999 = 125,001 missing for Dunya5, and
        // 124,999 - 100,000 = 24,999 left after Dunya6. The refused purchase must take nothing, or
        // the second sum would not come out.
        keys::Coin_Coin().write(e, 124999);
    });
    s.game.click("PlayButton");
    s.game.click("SinglePlayer2Panel");
    ASSERT_TRUE(s.shown("Dunya5/Kilit"));
    ASSERT_TRUE(s.game.click("Dunya5"));  // 250,000
    EXPECT_EQ(s.game.text("EksikMiktar"), "125,001");
    s.game.click("VazgecButton");
    ASSERT_TRUE(s.game.click("Dunya6"));  // 100,000
    ASSERT_TRUE(s.game.click("OnayEvetButton"));
    EXPECT_EQ(keys::Coin_Coin().read(s.e()), 24999);
    EXPECT_EQ(keys::Single_Player2_DunyaActive(6).read(s.e()), 1);
    EXPECT_FALSE(s.shown("Dunya6/Kilit"));
    EXPECT_TRUE(s.shown("Dunya5/Kilit"));
    EXPECT_EQ(s.state(), GameState::FirstMenu) << "buying does not start the run";
}

TEST(MenuFlow, BackButtonsLeadBackToTheFirstMenu) {
    MenuScene s;
    s.game.click("PlayButton");
    ASSERT_TRUE(s.game.click("GeriButton"));
    EXPECT_TRUE(s.shown("IlkMenuPanel"));
    EXPECT_FALSE(s.shown("GameTypePanel"));

    // openGrid begins with the play button, so it needs the first menu that the back button above
    // has just restored.
    s.openGrid("Dunya1");
    ASSERT_TRUE(s.game.click("GeriButton"));
    EXPECT_TRUE(s.shown("Dunyalar")) << "the grid goes back to the world buttons first";
    EXPECT_TRUE(s.shown("SingleSelectPanel"));
    ASSERT_TRUE(s.game.click("GeriButton"));
    EXPECT_FALSE(s.shown("SingleSelectPanel"));
    EXPECT_TRUE(s.shown("IlkMenuPanel"));
    s.game.runFrames(2);
    EXPECT_GT(s.roadPieces(), 0) << "the first-menu road is rebuilt";
    // Exactly one vehicle: returning must neither lose the one behind the first menu nor leave a
    // second beside it.
    EXPECT_EQ(s.e().findAllWithTag("TempVehicle").size(), 1u);
}

// The result panels' buttons: next level, retry and back to the grid, all in the same scene.
TEST(MenuFlow, ResultPanelsStartTheNextLevelRetryAndReturnToTheGrid) {
    MenuScene s([](engine::Engine& e) {
        // With the counter at 5, level 4 can follow level 3, and the button "0|5" exists once the
        // grid comes back.
        keys::HangiLeveldeyizDunya1().write(e, 5);
        keys::IsRateFirst().write(e, 1);  // no review prompt over the result panels
    });
    s.openGrid("Dunya1");
    s.game.click("0|3");
    s.game.runFrames(2);
    // This reference is used for all three endings below. It stays valid only because next level,
    // retry and the way back work inside the loaded scene; a reload would leave it dangling.
    LevelEnd& end = *LevelEnd::of(s.e());

    end.levelbittigetir();
    s.game.runSeconds(0.6);
    ASSERT_TRUE(s.game.click("NextLevelButton"));
    EXPECT_EQ(s.e().activeScene(), "Level0");
    EXPECT_EQ(keys::hangilevel(0).read(s.e()), 4);
    EXPECT_EQ(s.state(), GameState::Play);
    EXPECT_FALSE(s.shown("LevelBitti"));
    s.game.runFrames(2);

    end.levelfailedgetir("head");
    s.game.runSeconds(0.6);
    ASSERT_TRUE(s.game.click("RetryButton"));
    // Retry repeats the level that the next-level button started, 3 + 1 = 4, not the one first
    // picked from the grid.
    EXPECT_EQ(keys::hangilevel(0).read(s.e()), 4);
    EXPECT_EQ(s.state(), GameState::Play);
    EXPECT_FALSE(s.shown("LevelFailed"));
    EXPECT_EQ(s.e().findAllWithTag("TempVehicle").size(), 1u);
    s.game.runFrames(2);

    end.levelfailedgetir("head");
    s.game.runSeconds(0.6);
    ASSERT_TRUE(s.game.click("KapatButton"));
    EXPECT_EQ(s.e().activeScene(), "Level0");
    EXPECT_EQ(s.state(), GameState::FirstMenu);
    EXPECT_TRUE(s.shown("Leveller")) << "the same world's grid again";
    EXPECT_NE(s.game.object("0|5"), nullptr);
    // Unlike the first menu, the grid reached from a result panel has neither a vehicle nor a road
    // behind it.
    EXPECT_EQ(s.e().findWithTag("TempVehicle"), nullptr);
    EXPECT_EQ(s.roadPieces(), 0);
    ASSERT_TRUE(s.game.click("0|2"));
    EXPECT_EQ(s.state(), GameState::Play);
}

TEST(MenuFlow, NextLevelStaysOnTheLastLevelAndPlacesTheCargoStart) {
    MenuScene s([](engine::Engine& e) { keys::HangiLeveldeyizDunya4().write(e, 25); });
    s.openGrid("Dunya4");
    s.game.click("3|24");
    s.game.runFrames(2);
    // Called directly, without finishing the level first. The stored counter of 25 must not lead
    // to a level 25: the run stays on 24.
    UiYonetimi::instance->NextLevel();
    EXPECT_EQ(keys::hangilevel(3).read(s.e()), 24);
    EXPECT_EQ(s.game.object("StartPoint")->position(), (engine::Vec3{60, 13, 0}));
}

// A skipped level (the rewarded skip of the failure panel) unlocks and starts the next one.
TEST(MenuFlow, SkipUnlocksAndStartsTheNextLevel) {
    // Past the first ad occasion, whose review prompt would pause the game over the panel.
    MenuScene s([](engine::Engine& e) { keys::IsRateFirst().write(e, 1); });
    s.openGrid("Dunya1");
    s.game.click("0|1");
    s.game.runFrames(2);
    LevelEnd& end = *LevelEnd::of(s.e());
    end.levelfailedgetir("head");
    s.game.runSeconds(0.6);
    // Nothing was stored for this world, so its counter starts at 1. The skip has to raise both
    // the counter and the current level to 2.
    end.SkipLevel();
    EXPECT_EQ(keys::HangiLeveldeyizDunya1().read(s.e()), 2);
    EXPECT_EQ(keys::hangilevel(0).read(s.e()), 2);
    EXPECT_EQ(s.state(), GameState::Play);
    EXPECT_FALSE(s.shown("LevelFailed"));
}

TEST(MenuFlow, BackKeyShowsTheExitPromptOnlyInTheFirstMenu) {
    MenuScene s;
    // A full press and release with a frame after each, so that every call reaches the game as a
    // new key press.
    auto back = [&] {
        s.game.sendEvent(testing_support::keyEvent(SDLK_ESCAPE, true));
        s.game.runFrames(1);
        s.game.sendEvent(testing_support::keyEvent(SDLK_ESCAPE, false));
        s.game.runFrames(1);
    };
    s.openGrid("Dunya1");
    // Three presses walk up one step at a time: from the grid to the worlds, from the worlds to
    // the first menu, and only there to the prompt.
    back();
    EXPECT_FALSE(s.shown("UyariEkrani"));
    EXPECT_TRUE(s.shown("Dunyalar")) << "the grid goes back to the worlds";
    back();
    EXPECT_FALSE(s.shown("UyariEkrani"));
    ASSERT_TRUE(s.shown("IlkMenuPanel"));
    back();
    ASSERT_TRUE(s.shown("UyariEkrani"));
    EXPECT_EQ(s.game.text("PanelText"), s.tr("cik_panel"));
    ASSERT_TRUE(s.game.click("HayirButton"));
    EXPECT_FALSE(s.shown("UyariEkrani"));
    EXPECT_FALSE(s.e().application().quitRequested());
    // Declining must leave the prompt able to open again, so the key is pressed once more before
    // accepting.
    back();
    ASSERT_TRUE(s.game.click("EvetButton"));
    EXPECT_TRUE(s.e().application().quitRequested());
}

// `--play W:L` goes through the menus, which step aside for the run.
TEST(MenuFlow, CommandLineLevelHidesTheMenus) {
    MenuScene s;
    // World 1 is the second world, counted from 0. Its counter is unwritten, so the grid would
    // show level 2 as locked; a start by command line goes ahead all the same.
    playLevelAtFirstFrame(s.e(), 1, 2);
    s.game.runFrames(2);
    EXPECT_EQ(s.state(), GameState::Play);
    EXPECT_FALSE(s.shown("IlkMenuPanel"));
    EXPECT_EQ(keys::hangilevel(1).read(s.e()), 2);
    EXPECT_TRUE(s.pedalsTakePresses());
}

TEST(MenuFlow, WorldSelectSceneOpensOnTheWorldList) {
    MenuScene s([](engine::Engine&) {}, "DunyaSec");
    EXPECT_TRUE(s.shown("DunyaSecPanel"));
    EXPECT_FALSE(s.shown("IlkMenuPanel"));
    EXPECT_EQ(keys::hangidunya().read(s.e()), world::FirstMenu);
    // The world list is already open in this scene, so the path starts at the world button,
    // without the play button or the game type.
    s.game.click("Dunya1");
    ASSERT_TRUE(s.game.click("0|1"));
    EXPECT_EQ(s.state(), GameState::Play);
}

TEST(MenuFlow, GarageOpensFromTheFirstMenuAndComesBack) {
    MenuScene s;
    ASSERT_TRUE(s.game.click("GarageButton"));
    EXPECT_TRUE(s.shown("Garage"));
    EXPECT_FALSE(s.shown("IlkMenuPanel"));
    EXPECT_EQ(s.state(), GameState::Garage);
    EXPECT_EQ(s.game.text("VehiclesText"), s.tr("garage_vehicles"));
    ASSERT_TRUE(s.game.click("GarageGeriButton"));
    EXPECT_FALSE(s.shown("Garage"));
    EXPECT_TRUE(s.shown("IlkMenuPanel"));
    // The garage must hand back a single vehicle, with no leftover from the visit.
    EXPECT_EQ(s.e().findAllWithTag("TempVehicle").size(), 1u);
}

// A stored road of the distance list starts through the distance mode; the menus step aside.
TEST(MenuFlow, DistanceListStartsAStoredRoad) {
    MenuScene s([](engine::Engine& e) { keys::Single_Player2().write(e, 1); });
    s.game.click("PlayButton");
    s.game.click("SinglePlayer2Panel");
    EXPECT_FALSE(s.shown("Yol0/Kilit")) << "the first road is free";
    EXPECT_TRUE(s.shown("Yol1/Kilit"));
    ASSERT_TRUE(s.game.click("Yol0"));
    EXPECT_EQ(s.state(), GameState::Play);
    EXPECT_FALSE(s.shown("Single2SelectPanel"));
    EXPECT_TRUE(s.pedalsTakePresses());
}

TEST(MenuFlow, WorldButtonMinusOneActsOnThePressedButton) {
    MenuScene s;
    s.openLevelWorlds();
    // "-1" names no world, so LevelSec takes it from the selected button. The selection has to be
    // set before the call; Dunya2 then leads to the grid whose buttons begin with "1|".
    engine::UiSystem::of(s.e()).setSelectedObject(s.game.object("Dunya2"));
    UiYonetimi::instance->LevelSec("-1");
    EXPECT_TRUE(s.shown("Leveller"));
    EXPECT_NE(s.game.object("1|1"), nullptr);
    EXPECT_EQ(keys::WorldLevel(values::SinglePlayer).read(s.e()), "Dunya2");
}

// A bought distance world starts at once; its retry starts it again without a second purchase.
TEST(MenuFlow, DistanceWorldStartsAndRetriesWithoutPayingAgain) {
    MenuScene s([](engine::Engine& e) {
        keys::Single_Player2().write(e, 1);
        keys::Single_Player2_DunyaActive(6).write(e, 1);
        // Enough for another purchase at 100,000, so a second charge would go through and show as
        // 200,000 at the end.
        keys::Coin_Coin().write(e, 300000);
    });
    s.game.click("PlayButton");
    s.game.click("SinglePlayer2Panel");
    ASSERT_TRUE(s.game.click("Dunya6"));
    EXPECT_EQ(s.state(), GameState::Play);
    // Distance worlds are stored under the number in their button's name, 6 for Dunya6, while the
    // level worlds count from 0.
    EXPECT_EQ(keys::hangidunya().read(s.e()), 6);
    EXPECT_EQ(keys::GameType().read(s.e()), values::Single2Player);
    EXPECT_EQ(keys::WorldLevel(values::SinglePlayer2).read(s.e()), "Dunya6");
    EXPECT_EQ(keys::FuelActive().read(s.e()), 1);
    EXPECT_FALSE(s.shown("Single2SelectPanel"));
    s.game.runSeconds(0.5);
    UiYonetimi::instance->RetryButton();
    EXPECT_EQ(s.state(), GameState::Play);
    EXPECT_EQ(keys::hangidunya().read(s.e()), 6);
    EXPECT_EQ(keys::Coin_Coin().read(s.e()), 300000);
}

TEST(MenuFlow, CoinGamesOpenFromTheFirstMenuAndClose) {
    for (const char* game : {"Cark", "Slot"}) {
        MenuScene s;
        // The button names are built from the game's name, and the closing one ends in
        // "KapatButon" with a single t, so both games must keep this spelling.
        ASSERT_TRUE(s.game.click(std::string(game) + "Button")) << game;
        EXPECT_TRUE(s.shown(game));
        EXPECT_EQ(s.game.text("SlotSpinText"), s.tr("slot_cevir"));
        ASSERT_TRUE(s.game.click(std::string(game) + "KapatButon")) << game;
        EXPECT_FALSE(s.shown(game));
        EXPECT_TRUE(s.shown("IlkMenuPanel"));
    }
}
