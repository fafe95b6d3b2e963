// The keys of a desktop: the back key on every screen, the pause key in a run, presses of any
// length, rebound keys.
#include <gtest/gtest.h>

#include <vector>

#include "menu_scene.h"
#include "platform/input.h"
#include "support/events.h"
#include "ui/key_bindings.h"
#include "vehicle/car_input.h"

using namespace menus_test;

namespace {

// A key held for `seconds` of frames (0: pressed and let go before one frame).
void holdKey(MenuScene& s, SDL_Keycode key, double seconds) {
    s.game.sendEvent(testing_support::keyEvent(key, true));
    if (seconds > 0) s.game.runSeconds(seconds);
    s.game.sendEvent(testing_support::keyEvent(key, false));
    s.game.runFrames(1);
}

void holdPadButton(MenuScene& s, SDL_GameControllerButton button, double seconds) {
    s.game.sendEvent(testing_support::padButtonEvent(4, button, true));
    if (seconds > 0) s.game.runSeconds(seconds);
    s.game.sendEvent(testing_support::padButtonEvent(4, button, false));
    s.game.runFrames(1);
}

}  // namespace

// Each screen, opened through its buttons: one press of the back key goes where its back button
// goes.
TEST(BackKey, GoesBackOnEveryScreen) {
    struct Case {
        const char* screen;
        std::vector<const char*> open;  // buttons clicked from the first menu
        const char* opened;             // shown once open
        const char* after;              // shown after the back key
    };
    const Case cases[] = {
        {"game types", {"PlayButton"}, "GameTypePanel", "IlkMenuPanel"},
        {"level worlds", {"PlayButton", "SinglePlayerPanel"}, "Dunyalar", "IlkMenuPanel"},
        {"level grid", {"PlayButton", "SinglePlayerPanel", "Dunya1"}, "Leveller", "Dunyalar"},
        {"distance locked",
         {"PlayButton", "SinglePlayer2Panel"},
         "NotEnoughMoney",
         "GameTypePanel"},
        {"garage", {"GarageButton"}, "Garage", "IlkMenuPanel"},
        {"settings", {"SettingsButton"}, "AyarlarPanel", "IlkMenuPanel"},
        {"shop", {"ShopButton"}, "ShopPanel", "IlkMenuPanel"},
        {"wheel", {"CarkButton"}, "Cark", "IlkMenuPanel"},
        {"slot machine", {"SlotButton"}, "Slot", "IlkMenuPanel"},
        {"first menu", {}, "IlkMenuPanel", "UyariEkrani"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        MenuScene s;
        for (const char* b : c.open)
            ASSERT_TRUE(s.game.click(b)) << b;
        s.game.runFrames(2);
        ASSERT_TRUE(s.shown(c.opened));
        holdKey(s, SDLK_ESCAPE, 0.1);
        s.game.runSeconds(0.5);  // closing animations
        if (!c.open.empty()) {
            EXPECT_FALSE(s.shown(c.opened));
        }
        EXPECT_TRUE(s.shown(c.after));
        EXPECT_FALSE(s.e().application().quitRequested());
    }
}

// The exit prompt: the back key says no; the quit button asks, and yes quits.
TEST(BackKey, TheFirstMenuAsksBeforeQuitting) {
    MenuScene s;
    EXPECT_EQ(s.game.text("CikisText"), s.tr("ilkmenu_cikis"));
    ASSERT_TRUE(s.game.click("OyunuKapatButton"));
    ASSERT_TRUE(s.shown("UyariEkrani"));
    holdKey(s, SDLK_ESCAPE, 0.2);
    EXPECT_FALSE(s.shown("UyariEkrani"));
    holdPadButton(s, SDL_CONTROLLER_BUTTON_BACK, 0.2);
    ASSERT_TRUE(s.shown("UyariEkrani"));
    EXPECT_FALSE(s.e().application().quitRequested());
    ASSERT_TRUE(s.game.click("EvetButton"));
    EXPECT_TRUE(s.e().application().quitRequested());
}

// However long the key is held (a tap inside one frame, 150 to 400 ms), every press pauses or
// resumes the run exactly once; the back key, the pause key and the gamepad's buttons alike.
TEST(BackKey, EveryPressPausesOrResumesARunOnce) {
    struct Case {
        const char* what;
        SDL_Keycode key;
        SDL_GameControllerButton button;
        double seconds;
    };
    const Case cases[] = {
        {"Escape within a frame", SDLK_ESCAPE, SDL_CONTROLLER_BUTTON_INVALID, 0},
        {"Escape 150 ms", SDLK_ESCAPE, SDL_CONTROLLER_BUTTON_INVALID, 0.15},
        {"Escape 400 ms", SDLK_ESCAPE, SDL_CONTROLLER_BUTTON_INVALID, 0.4},
        {"P 250 ms", SDLK_p, SDL_CONTROLLER_BUTTON_INVALID, 0.25},
        {"pad back 300 ms", SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_BACK, 0.3},
        {"pad start 150 ms", SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_START, 0.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuScene s;
        s.openGrid("Dunya1");
        ASSERT_TRUE(s.game.click("0|1"));
        s.game.runSeconds(1);
        ASSERT_EQ(s.state(), GameState::Play);
        for (int press = 1; press <= 6; ++press) {
            if (c.key != SDLK_UNKNOWN)
                holdKey(s, c.key, c.seconds);
            else
                holdPadButton(s, c.button, c.seconds);
            s.game.runFrames(3);
            EXPECT_EQ(s.shown("PausePanel"), press % 2 == 1) << "press " << press;
        }
        s.game.runSeconds(1);
        EXPECT_EQ(s.e().time().timeScale(), 1) << "resumed";
    }
}

// The run's result panel goes back to the level grid (no ad or review prompt over it).
TEST(BackKey, LeavesAFinishedRunForItsGrid) {
    MenuScene s([](engine::Engine& e) { keys::reklamolacakmi().write(e, "hayir"); });
    s.openGrid("Dunya1");
    ASSERT_TRUE(s.game.click("0|1"));
    s.game.runSeconds(1);
    LevelEnd::of(s.e())->levelfailedgetir("head");
    s.game.runSeconds(1);
    ASSERT_TRUE(s.shown("LevelFailed"));
    holdKey(s, SDLK_ESCAPE, 0.1);
    s.game.runSeconds(0.5);
    EXPECT_FALSE(s.shown("LevelFailed"));
    EXPECT_TRUE(s.shown("Leveller"));
}

// A rebound key drives and the old one no longer does; the binding outlives the scene; a
// stored binding that does not read is logged and the default drives.
TEST(KeyBindings, AReboundKeyDrivesAndIsKept) {
    MenuScene s;
    rebindKey(s.e(), "Right", SDLK_w);
    EXPECT_EQ(keys::TusAtamasi("Right").read(s.e()), "W|dpright,a");
    s.openGrid("Dunya1");
    ASSERT_TRUE(s.game.click("0|1"));
    s.game.runSeconds(1);
    s.game.sendEvent(testing_support::keyEvent(SDLK_RIGHT, true));
    s.game.runFrames(3);
    EXPECT_FALSE(CarInput::instance->_gas) << "the old key is free";
    s.game.sendEvent(testing_support::keyEvent(SDLK_RIGHT, false));
    s.game.sendEvent(testing_support::keyEvent(SDLK_w, true));
    s.game.runFrames(3);
    EXPECT_TRUE(CarInput::instance->_gas);
    s.game.sendEvent(testing_support::keyEvent(SDLK_w, false));

    // Taken by another action, the key leaves gas; a reset gives both their defaults back.
    rebindKey(s.e(), "Left", SDLK_w);
    EXPECT_EQ(s.e().system<engine::Input>()->binding("Right").keys.size(), 0u);
    resetBindings(s.e());
    EXPECT_EQ(engine::Input::of(s.e()).binding("Right"), defaultBinding("Right"));
    EXPECT_EQ(engine::Input::of(s.e()).binding("Left"), defaultBinding("Left"));

    keys::TusAtamasi("Left").write(s.e(), "NoSuchKey|");
    loadBindings(s.e());
    EXPECT_TRUE(s.e().log().contains("Key binding of Left does not read"));
    EXPECT_EQ(engine::Input::of(s.e()).binding("Left"), defaultBinding("Left"));
    EXPECT_EQ(keys::TusAtamasi("Left").read(s.e()), "NoSuchKey|") << "kept as it was";
}
