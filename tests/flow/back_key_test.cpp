// The keys of a desktop: the back key on every screen, the pause key in a run, presses of any
// length, rebound keys.
#include <gtest/gtest.h>

#include <vector>

#include "menu_scene.h"
#include "platform/core/input.h"
#include "support/events.h"
#include "ui/key_bindings.h"
#include "vehicle/car_input.h"

using namespace menus_test;

namespace {

// A key held for `seconds` of frames at 60 a second, paused or not (0: pressed and let go before
// one frame).
void holdKey(MenuScene& s, SDL_Keycode key, double seconds) {
    s.game.sendEvent(testing_support::keyEvent(key, true));
    s.game.runFrames(static_cast<int>(seconds * 60 + 0.5));
    s.game.sendEvent(testing_support::keyEvent(key, false));
    s.game.runFrames(1);
}

void holdPadButton(MenuScene& s, SDL_GameControllerButton button, double seconds) {
    s.game.sendEvent(testing_support::padButtonEvent(4, button, true));
    s.game.runFrames(static_cast<int>(seconds * 60 + 0.5));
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

// Turning to another window pauses a run, as minimising it does.
TEST(BackKey, ARunPausesWhenTheWindowLosesTheFocus) {
    for (Uint8 event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        MenuScene s;
        s.openGrid("Dunya1");
        ASSERT_TRUE(s.game.click("0|1"));
        s.game.runSeconds(1);
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        s.game.sendEvent(e);
        s.game.runFrames(60);
        EXPECT_TRUE(s.shown("PausePanel")) << int(event);
        EXPECT_EQ(s.e().time().timeScale(), 0);
    }
}

// The controls panel of the settings: a key pressed for gas drives and shows over the pedal and
// in the panel; the back key while waiting cancels; a key taken from another action leaves it;
// the reset gives every default back. The bindings are stored.
TEST(KeyBindings, AKeyReboundInTheSettingsDrives) {
    MenuScene s;
    ASSERT_TRUE(s.game.click("SettingsButton"));
    s.game.runFrames(2);
    ASSERT_TRUE(s.game.click("TuslarButon"));
    s.game.runFrames(2);
    ASSERT_TRUE(s.shown("TuslarPanel"));
    EXPECT_EQ(s.game.text("TusAdi0"), s.tr("tus_gaz"));
    EXPECT_EQ(s.game.text("TusKlavyeText0"), "→ / D");
    ASSERT_TRUE(s.game.click("TusKlavye0"));
    EXPECT_EQ(s.game.text("TusKlavyeText0"), s.tr("tus_bekle"));
    holdKey(s, SDLK_ESCAPE, 0.1);
    EXPECT_EQ(s.game.text("TusKlavyeText0"), "→ / D") << "the back key cancels the wait";
    ASSERT_TRUE(s.shown("TuslarPanel"));
    ASSERT_TRUE(s.game.click("TusKlavye0"));
    holdKey(s, SDLK_w, 0.1);
    EXPECT_EQ(s.game.text("TusKlavyeText0"), "W");
    EXPECT_EQ(keys::TusAtamasi("Right").read(s.e()), "W|dpright,a");
    holdKey(s, SDLK_ESCAPE, 0.1);
    s.game.runSeconds(0.5);
    EXPECT_FALSE(s.shown("TuslarPanel"));
    EXPECT_TRUE(s.shown("AyarlarPanel"));
    holdKey(s, SDLK_ESCAPE, 0.1);
    s.game.runSeconds(0.5);

    s.openGrid("Dunya1");
    ASSERT_TRUE(s.game.click("0|1"));
    s.game.runSeconds(1);
    EXPECT_EQ(s.game.text("GazTus"), "W (Pad →)");
    s.game.sendEvent(testing_support::keyEvent(SDLK_RIGHT, true));
    s.game.runFrames(3);
    EXPECT_FALSE(CarInput::instance->_gas) << "the old key is free";
    s.game.sendEvent(testing_support::keyEvent(SDLK_RIGHT, false));
    s.game.sendEvent(testing_support::keyEvent(SDLK_w, true));
    s.game.runFrames(3);
    EXPECT_TRUE(CarInput::instance->_gas);
    s.game.sendEvent(testing_support::keyEvent(SDLK_w, false));
    s.game.runFrames(3);

    // Taken by the brake, the key leaves the gas; a reset gives both their defaults back.
    rebindKey(s.e(), "Left", SDLK_w);
    EXPECT_TRUE(engine::Input::of(s.e()).binding("Right").keys.empty());
    resetBindings(s.e());
    EXPECT_EQ(engine::Input::of(s.e()).binding("Right"), defaultBinding("Right"));
    EXPECT_EQ(engine::Input::of(s.e()).binding("Left"), defaultBinding("Left"));
    EXPECT_EQ(keys::TusAtamasi("Left").read(s.e()), engine::bindingText(defaultBinding("Left")));
}

// A stored binding that does not read is logged and the default is used; the stored text stays.
TEST(KeyBindings, ADamagedStoredBindingFallsBackToTheDefault) {
    MenuScene s([](engine::Engine& e) { keys::TusAtamasi("Left").write(e, "NoSuchKey|"); });
    EXPECT_TRUE(s.e().log().contains("Key binding of Left does not read"));
    EXPECT_EQ(engine::Input::of(s.e()).binding("Left"), defaultBinding("Left"));
    EXPECT_EQ(keys::TusAtamasi("Left").read(s.e()), "NoSuchKey|");
}
