// Every button of the menus does its operation in the built scenes: each row opens the screen
// from the scene's start by pressing buttons by name, as a player would, presses the button and
// looks for what its operation does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/coin_controller.h"
#include "menu_scene.h"
#include "platform/core/application.h"
#include "ui/store_links.h"

using namespace menus_test;

namespace {

// One row of a table that check() plays in a MenuScene of its own: the presses in path bring the
// button up, the button is pressed once, and done says whether the operation took place.
struct Binding {
    const char* scene;
    std::vector<const char*> path;  // the presses that bring the button up
    const char* button;
    // Goes only into the trace printed with a failure and is compared with nothing; what proves
    // the operation is done.
    const char* operation;
    // Takes the scene as an argument because the tables are built before any scene exists; asked
    // once, 30 frames after the press.
    std::function<bool(MenuScene&)> done;
};

bool shownIn(MenuScene& s, const char* name) {
    return s.shown(name);
}

// The function returned keeps the pointer, not a copy of the text, so the name has to outlive the
// table; the string literals in the rows do. The same holds for the helpers below that take a
// name, a line or an address.
auto shows(const char* name) {
    return [name](MenuScene& s) { return shownIn(s, name); };
}
// Looks only at the end state, so the row's path has to open the panel first: CarkButton before
// CarkKapatButon.
auto hides(const char* name) {
    return [name](MenuScene& s) { return !shownIn(s, name); };
}
// Nothing marks where the press began, so the line has to be one that the path does not log by
// itself.
auto logs(const char* line) {
    return [line](MenuScene& s) { return s.game.log().contains(line); };
}
// A part of the address is enough, which lets a row leave out the shared page that follows "u=" or
// "url=".
auto opens(const char* address) {
    return [address](MenuScene& s) {
        return s.e().application().lastOpenedUrl().find(address) != std::string::npos;
    };
}
auto inScene(const char* scene) {
    return [scene](MenuScene& s) { return s.e().activeScene() == scene; };
}
// The scene was built again (its store is set up a second time).
auto reloaded() {
    // The first build of the scene logs the line once and the rebuild a second time; exactly two
    // is asked for, so a scene built three times fails as well.
    return [](MenuScene& s) { return s.game.log().count("OnInitialized: PASS") == 2; };
}
auto state(GameState st) {
    return [st](MenuScene& s) { return s.state() == st; };
}

// Plays each row from a new scene, so no row depends on the panels an earlier one left open. A
// press that fails its ASSERT returns from here and skips the rows after it, while a failed done
// lets them go on.
void check(const std::vector<Binding>& rows) {
    for (const Binding& b : rows) {
        SCOPED_TRACE(std::string(b.scene) + ": " + b.button + " -> " + b.operation);
        MenuScene s(
            [](engine::Engine& e) {
                // Keeps the share and review buttons from opening a real page; the rows read the
                // address back from lastOpenedUrl() instead.
                e.application().setUrlOpening(false);
                e.application().setPlatform("iPhone");  // the store restores purchases there
                keys::IsRateFirst().write(e, 1);
            },
            b.scene);
        for (const char* step : b.path) {
            ASSERT_TRUE(s.game.click(step)) << step;
            s.game.runFrames(30);  // past the panels' opening (also while time stands)
        }
        // Asserted, since done would otherwise judge a press that never happened.
        ASSERT_TRUE(s.game.click(b.button));
        // Half a second at 60 frames a second, so that a closing panel is gone before hides()
        // looks.
        s.game.runFrames(30);
        EXPECT_TRUE(b.done(s));
    }
}

// The presses from the first menu into a run. World buttons count from 1 and the grid's from 0, so
// Dunya1 leads to "0|1", the first level of world 0.
const std::vector<const char*> kLevelRun{"PlayButton", "SinglePlayerPanel", "Dunya1", "0|1"};

// The path is taken by value, so kLevelRun stays at four presses for the next row while the copy
// returned has five.
std::vector<const char*> then(std::vector<const char*> path, const char* more) {
    path.push_back(more);
    return path;
}

}  // namespace

TEST(MenuBindings, FirstMenu) {
    check({
        {"Level0", {}, "PlayButton", "UiYonetimi.OpenGameTypePanel", shows("GameTypePanel")},
        {"Level0", {}, "GarageButton", "UiYonetimi.OpenGarage", shows("Garage")},
        {"Level0", {}, "ShopButton", "UiYonetimi.OpenShopPanel", shows("ShopPanel")},
        {"Level0", {}, "SettingsButton", "UiYonetimi.AyarlarAc", shows("AyarlarPanel")},
        {"Level0", {}, "CarkButton", "UiYonetimi.CarkAc", shows("Cark")},
        {"Level0", {}, "SlotButton", "UiYonetimi.SlotAc", shows("Slot")},
        {"Level0", {}, "OyverButton", "UiYonetimi.OyverEkraniAc", shows("OyverMenu")},
        {"Level0", {}, "ReklamYokButton", "UiYonetimi.ReklamYokAc", shows("ReklamYok")},
        {"Level0", {}, "FacebookButton", "Sosyal.Facebook", opens("sharer/sharer.php?u=")},
        {"Level0", {}, "TwitterButton", "Sosyal.Twitter", opens("share?url=")},
        {"Level0", {}, "GoogleButton", "Sosyal.Google", opens("share?url=")},
    });
}

// check() stores no coins and no bought world, which is why SinglePlayer2Panel leads to
// NotEnoughMoney here instead of a list of worlds.
TEST(MenuBindings, GameTypesAndWorldLists) {
    check({
        {"Level0",
         {"PlayButton"},
         "GeriButton",
         "UiYonetimi.CloseGameTypePanel",
         shows("IlkMenuPanel")},
        {"Level0",
         {"PlayButton"},
         "SinglePlayerPanel",
         "UiYonetimi.SinglePlayer",
         shows("SingleSelectPanel")},
        {"Level0",
         {"PlayButton"},
         "SinglePlayer2Panel",
         "UiYonetimi.SinglePlayer2",
         shows("NotEnoughMoney")},
        {"Level0",
         {"PlayButton", "SinglePlayerPanel"},
         "Dunya1",
         "UiYonetimi.LevelSec",
         shows("Leveller")},
        {"Level0",
         {"PlayButton", "SinglePlayerPanel"},
         "GeriButton",
         "UiYonetimi.CloseSinglePlayer",
         shows("IlkMenuPanel")},
        {"Level0",
         {"PlayButton", "SinglePlayerPanel", "Dunya1"},
         "0|1",
         "UiYonetimi.LevelOyna",
         state(GameState::Play)},
        {"Level0",
         {"PlayButton", "SinglePlayer2Panel"},
         "VazgecButton",
         "UiYonetimi.CloseNotEnoughPanel",
         hides("NotEnoughMoney")},
        {"Level0",
         {"PlayButton", "SinglePlayer2Panel"},
         "NotEnoughMoney/Pencere/SatinAlButton",
         "UiYonetimi.OpenShopPanel",
         shows("ShopPanel")},
    });
}

// Button names that several panels share, such as SatinAlButton and KapatButton, are written with
// their panel in front to press the right one. One language step to the right or to the left from
// the start gives the same text, so both rows expect OYNA.
TEST(MenuBindings, PanelsOverTheFirstMenu) {
    check({
        {"Level0",
         {"GarageButton"},
         "GarageGeriButton",
         "UiYonetimi.CloseGarage",
         shows("IlkMenuPanel")},
        {"Level0", {"CarkButton"}, "CarkKapatButon", "UiYonetimi.CarkKapat", hides("Cark")},
        {"Level0", {"SlotButton"}, "SlotKapatButon", "UiYonetimi.SlotKapat", hides("Slot")},
        {"Level0",
         {"ShopButton"},
         "ShopPanel/Pencere/GeriButton",
         "UiYonetimi.CloseShopPanel",
         hides("ShopPanel")},
        {"Level0",
         {"ShopButton"},
         "RestoreButton",
         "OyunIciUrunler.RestorePurchases",
         logs("RestorePurchases started ...")},
        {"Level0", {"ShopButton"}, "AnaMenuButton", "OyunIciUrun.geri", reloaded()},
        {"Level0",
         {"ReklamYokButton"},
         "ReklamYok/Pencere/SatinAlButton",
         "OyunIciUrunler.BuyConsumable",
         logs("productid=oyun_parasi4")},
        {"Level0",
         {"ReklamYokButton"},
         "ReklamYok/Pencere/KapatButton",
         "UiYonetimi.ReklamYokKapat",
         hides("ReklamYok")},
        {"Level0",
         {"OyverButton"},
         "OyverMenu/Pencere/SatinAlButton",
         "UiYonetimi.Oyver",
         [](MenuScene& s) {  // on iPhone: the store's review page
             // Compares the whole address, unlike opens(), and holds only with the platform that
             // check() sets.
             return s.e().application().lastOpenedUrl() == storeLinks(s.e()).iosStoreDeepLink;
         }},
        {"Level0",
         {"OyverButton"},
         "OyverMenu/Pencere/KapatButton",
         "UiYonetimi.OyverEkraniKapat",
         hides("OyverMenu")},
        {"Level0",
         {"SettingsButton"},
         "KapatButon",
         "UiYonetimi.AyarlarKapat",
         hides("AyarlarPanel")},
        {"Level0",
         {"SettingsButton"},
         "SesButon",
         "UiYonetimi.SesButon",
         [](MenuScene& s) { return keys::uyeses().read(s.e()) == values::kapali; }},
        {"Level0",
         {"SettingsButton"},
         "MuzikButon",
         "UiYonetimi.MuzikButon",
         [](MenuScene& s) { return keys::uyemuzik().read(s.e()) == values::kapali; }},
        {"Level0",
         {"SettingsButton"},
         "DilSagButon",
         "UiYonetimi.DilSag",
         [](MenuScene& s) { return s.game.text("PlayText") == "OYNA"; }},
        {"Level0",
         {"SettingsButton"},
         "DilSolButon",
         "UiYonetimi.DilSol",
         [](MenuScene& s) { return s.game.text("PlayText") == "OYNA"; }},
    });
}

// The rows after the first open the pause panel as part of their path, so their button is pressed
// while time stands.
TEST(MenuBindings, RunsAndTheirPause) {
    check({
        {"Level0", kLevelRun, "PauseButton", "UiYonetimi.OpenPausePanel", shows("PausePanel")},
        {"Level0", then(kLevelRun, "PauseButton"), "ResumeButton", "UiYonetimi.Resume",
         hides("PausePanel")},
        {"Level0", then(kLevelRun, "PauseButton"), "PausePanel/Pencere/RetryButton",
         "UiYonetimi.Retry",
         [](MenuScene& s) {  // the run starts again in place
             // A hidden panel alone would not do: the time scale is 0 during a pause and has to be
             // back at 1, with the run in play.
             return s.state() == GameState::Play && !s.shown("PausePanel") &&
                    s.e().time().timeScale() == 1;
         }},
        {"Level0", then(kLevelRun, "PauseButton"), "PausePanel/Pencere/KapatButton",
         "UiYonetimi.Exit", shows("Leveller")},
    });
}

// Started in this scene, the worlds are there without a press, so the paths are shorter. Its pause
// buttons name operations of Pause, and leaving a run shows DunyaSecPanel where the rows from
// Level0 expect Leveller.
TEST(MenuBindings, WorldSelectScene) {
    check({
        {"DunyaSec", {}, "Dunya1", "UiYonetimi.LevelSec", shows("Leveller")},
        {"DunyaSec", {}, "Dunya4", "UiYonetimi.LevelSec", shows("Leveller")},
        {"DunyaSec", {}, "Dunya3", "UiYonetimi.LevelSec", shows("NotEnoughMoney")},
        {"DunyaSec", {}, "Dunya7", "UiYonetimi.OyverEkraniAc", shows("OyverMenu")},
        {"DunyaSec", {}, "DunyaSecPanel/GeriButton", "UiYonetimi.IlkMenu", inScene("IlkMenu")},
        {"DunyaSec", {"Dunya2", "1|1"}, "PauseButton", "Pause.Pausing", shows("PausePanel")},
        {"DunyaSec",
         {"Dunya2", "1|1", "PauseButton"},
         "ResumeButton",
         "Pause.Resume",
         hides("PausePanel")},
        {"DunyaSec",
         {"Dunya2", "1|1", "PauseButton"},
         "PausePanel/Pencere/KapatButton",
         "Pause.Exit",
         shows("DunyaSecPanel")},
    });
}
