// The settings panel: the switches, what they store and silence, the language choice, and the
// settings kept over a restart.
#include <gtest/gtest.h>

#include <fstream>

#include "level/level_scene.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_input_field.h"
#include "sound_scene.h"
#include "support/harness.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"

using namespace yokus;
using sound_test::MainScene;

namespace {

// Button colour while a switch is off, when a press would turn it on. The channels are 123, 179
// and 70 out of 255.
constexpr engine::Color kGreen{0.48235294f, 0.7019608f, 0.27450982f, 1};

}  // namespace

// Each row plays one pair of stored words through a fresh scene. The words are written while the
// panel is still closed, so the colours and texts checked after opening must come from the store
// and not from a click.
TEST(SettingsPanel, OpensLabelledForTheStoredSwitches) {
    // A switch has two texts. The one on the button names what a press will do and the label names
    // the present state, so "Müziği Kapat" (turn the music off) goes with "Müzik: Açık" (music:
    // on).
    struct Case {
        const char* what;
        const char* music;  // stored "uyemuzik", "" for none
        const char* sound;
        engine::Color musicColour, soundColour;
        const char *musicText, *musicLabel, *soundText, *soundLabel;
    };
    // Only the word "acik" counts as on. The last row stores "evet", a word the switch does not
    // know, and expects the same green button and the same texts as for "kapali".
    const Case cases[] = {
        {"both on",
         "acik",
         "acik",
         {1, 0, 0, 1},
         {1, 0, 0, 1},
         "Müziği Kapat",
         "Müzik: Açık",
         "Sesi Kapat",
         "Ses: Açık"},
        {"both off", "kapali", "kapali", kGreen, kGreen, "Müziği Aç", "Müzik: Kapalı", "Sesi Aç",
         "Ses: Kapalı"},
        {"music off only",
         "kapali",
         "acik",
         kGreen,
         {1, 0, 0, 1},
         "Müziği Aç",
         "Müzik: Kapalı",
         "Sesi Kapat",
         "Ses: Açık"},
        {"unknown words count as off", "evet", "", kGreen, kGreen, "Müziği Aç", "Müzik: Kapalı",
         "Sesi Aç", "Ses: Kapalı"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting the scene already stores "acik" for both switches, as on a first start, so the
        // row's own words have to be written after this line or they would be lost.
        MainScene s;
        keys::uyemuzik().write(s.e(), c.music);
        keys::uyeses().write(s.e(), c.sound);
        EXPECT_FALSE(s.settings().isOpen());
        s.openSettings();
        ASSERT_TRUE(s.settings().isOpen());
        EXPECT_EQ(s.game.text("AyarlarBaslik"), "AYARLAR");
        EXPECT_EQ(s.game.text("DilText"), "Dil");
        EXPECT_EQ(s.game.text("DilValueText"), "Türkçe");
        EXPECT_EQ(s.game.text("KapatText"), "KAPAT");
        EXPECT_EQ(s.colour("MuzikButon"), c.musicColour);
        EXPECT_EQ(s.colour("SesButon"), c.soundColour);
        EXPECT_EQ(s.game.text("MuzikText"), c.musicText);
        EXPECT_EQ(s.game.text("MuzikLabel"), c.musicLabel);
        EXPECT_EQ(s.game.text("SesText"), c.soundText);
        EXPECT_EQ(s.game.text("SesLabel"), c.soundLabel);
    }
}

// Goes in through the real button of the first menu, where most other tests open the panel by a
// direct call, so this one also covers the way a player gets there.
TEST(SettingsPanel, SwitchesFlipStoreAndRecolour) {
    MainScene s;
    ASSERT_TRUE(s.game.click("SettingsButton"));  // on the first menu
    s.game.runSeconds(0.4);
    ASSERT_TRUE(s.settings().isOpen());
    // The first start stored "acik", so this first click turns the sound off and the second one
    // below turns it on again.
    ASSERT_TRUE(s.game.click("SesButon"));
    EXPECT_EQ(s.stored(keys::uyeses()), "kapali");
    EXPECT_EQ(s.colour("SesButon"), kGreen);
    EXPECT_EQ(s.game.text("SesText"), "Sesi Aç");
    EXPECT_EQ(s.game.text("SesLabel"), "Ses: Kapalı");
    ASSERT_TRUE(s.game.click("SesButon"));
    EXPECT_EQ(s.stored(keys::uyeses()), "acik");
    // The red set by a click is 199, 10 and 12 out of 255, darker than the pure red the panel
    // opens with for a switch that is on. The two reds are separate values, so changing one does
    // not change the other.
    EXPECT_EQ(s.colour("SesButon"), (engine::Color{0.78039217f, 0.039215688f, 0.047058824f, 1}));
    EXPECT_EQ(s.game.text("SesText"), "Sesi Kapat");
    EXPECT_EQ(s.game.text("SesLabel"), "Ses: Açık");
    EXPECT_EQ(s.stored(keys::uyemuzik()), "acik") << "the other switch stays";

    ASSERT_TRUE(s.game.click("KapatButon"));
    // Two checks bracket the closing time: still open 0.2 seconds after the click, closed by 0.4.
    // A shorter or longer animation has to stay between these bounds.
    s.game.runSeconds(0.2);
    EXPECT_TRUE(s.settings().isOpen()) << "the closing animation plays first";
    s.game.runSeconds(0.2);
    EXPECT_FALSE(s.settings().isOpen());
}

// The ghost of the best run is switched in the panel; the leaderboard name is typed there, kept
// without the blanks around it and at most twenty letters long, and a blank one keeps the name.
TEST(SettingsPanel, GhostSwitchAndLeaderboardName) {
    MainScene s;
    ASSERT_TRUE(s.game.click("SettingsButton"));
    s.game.runSeconds(0.4);
    // This text names the present state, unlike the texts on the sound and music buttons, which
    // name the action.
    EXPECT_EQ(s.game.text("HayaletText"), "AÇIK");
    ASSERT_TRUE(s.game.click("HayaletButon"));
    EXPECT_EQ(s.stored(keys::GhostShown()), "kapali");
    EXPECT_EQ(s.game.text("HayaletText"), "KAPALI");
    ASSERT_TRUE(s.game.click("HayaletButon"));
    EXPECT_EQ(s.stored(keys::GhostShown()), "acik");

    struct Name {
        const char *typed, *kept;
    };
    // The names are typed one after another into the same scene, and the order matters: the blank
    // one must leave the "Ayşe" kept from the row before. The last has 23 letters and is cut to
    // 20. The limit counts letters, not bytes: those 20 letters take 27 bytes in UTF-8, because
    // seven of them need two bytes.
    for (Name n : {Name{"  Ayşe  ", "Ayşe"}, Name{"   ", "Ayşe"},
                   Name{"Çağrı Öztürk Şimşekoğlu", "Çağrı Öztürk Şimşeko"}}) {
        SCOPED_TRACE(n.typed);
        ASSERT_TRUE(s.game.type("IsimField", n.typed));
        EXPECT_EQ(s.stored(keys::PlayerName()), n.kept);
        // The field is read back as well as the store, since it must drop what was typed in favour
        // of what was kept: after the blank input it shows "Ayşe" again.
        auto* field = s.game.object("IsimField")->getComponent<engine::UiInputField>();
        EXPECT_EQ(field->text(), n.kept) << "the field shows the name kept";
    }
}

TEST(SettingsPanel, MusicSwitchStopsAndRestartsTheMusicAtOnce) {
    MainScene s;
    ASSERT_TRUE(s.music().isPlaying());
    // Pins down the menu track first, so the stop and restart below are known to concern this
    // music.
    EXPECT_TRUE(s.musicIs("Muzik/acilisintro"));
    s.openSettings();
    ASSERT_TRUE(s.game.click("MuzikButon"));
    EXPECT_FALSE(s.music().isPlaying());
    EXPECT_EQ(s.stored(keys::uyemuzik()), "kapali");
    // A whole second of frames gives the sound manager many chances to start its track again.
    s.game.runSeconds(1);
    EXPECT_FALSE(s.music().isPlaying()) << "the sound manager leaves it off";
    ASSERT_TRUE(s.game.click("MuzikButon"));
    EXPECT_TRUE(s.music().isPlaying());
    EXPECT_EQ(s.stored(keys::uyemuzik()), "acik");
}

TEST(SettingsPanel, SoundOffSilencesTheEngineAndTheClicks) {
    MainScene s;
    s.openSettings();
    ASSERT_TRUE(s.game.click("SesButon"));  // off
    // The click sound sits on the music button itself, so the test has to press that button to
    // hear it, and each press also flips the music. Three presses in all take it off, on and off
    // again.
    engine::AudioSource* click = s.source("MuzikButon");
    ASSERT_NE(click, nullptr) << "every panel button has its click sound";
    ASSERT_TRUE(s.game.click("MuzikButon"));
    EXPECT_FALSE(click->isPlaying());
    ASSERT_TRUE(s.game.click("MuzikButon"));
    EXPECT_FALSE(click->isPlaying()) << "no click while sound is off";
    ASSERT_TRUE(s.game.click("SesButon"));  // on
    ASSERT_TRUE(s.game.click("MuzikButon"));
    EXPECT_TRUE(click->isPlaying());

    // The panel is still open here, which is why the sound can be switched before the direct call
    // closes it.
    ASSERT_TRUE(s.game.click("SesButon"));  // off again, then a run
    s.settings().AyarlarKapat();
    playLevel(s.e(), 0, 1);
    s.game.runSeconds(1);
    // Without this check a vehicle lacking an engine source could not be told from a silent one.
    ASSERT_NE(s.source("Body"), nullptr);
    EXPECT_FALSE(s.source("Body")->isPlaying());
    // The track for the run is chosen even while the music is off, so the clip changes although
    // nothing plays.
    EXPECT_TRUE(s.musicIs("Muzik/yarissonsuz"));
    EXPECT_FALSE(s.music().isPlaying()) << "the third click left the music off";
}

TEST(SettingsPanel, LanguageArrowsSwitchAndRelabelWhatIsOnScreen) {
    MainScene s;
    // Beside the first menu's and the pedals' labels: one set from the language, then otherwise.
    engine::SceneObject& canvas = engine::createCanvas(s.e(), "TestMenu");
    engine::addText(engine::createUiObject(canvas, "TestCoinText"), "");
    // Ties the label to a language key first. Without this step the test would not show that a
    // later plain text cuts that tie.
    SetTranslatedLabel(s.e(), "TestCoinText", "ilkmenu_shop");
    SetLabelText(s.e(), "TestCoinText", "1,250");  // later set to a number: no longer a key's text
    ASSERT_EQ(s.game.text("GazText"), "GAZ");
    s.openSettings();

    // With two languages either arrow leads to the other one. The right arrow goes from Turkish to
    // English and the left arrow brings Turkish back.
    for (const char* arrow : {"DilSagButon", "DilSolButon"}) {
        SCOPED_TRACE(arrow);
        // Read before the click, so it tells which language this pass should end in: "Turkish"
        // stored now means English is expected afterwards.
        bool english = s.stored(keys::Ayarlar_Dil()) == "Turkish";
        ASSERT_TRUE(s.game.click(arrow));
        s.game.runSeconds(0.4);
        EXPECT_EQ(s.stored(keys::Ayarlar_Dil()), english ? "English" : "Turkish");
        EXPECT_EQ(s.game.text("DilValueText"), english ? "English" : "Türkçe");
        EXPECT_EQ(s.game.text("AyarlarBaslik"), english ? "SETTINGS" : "AYARLAR");
        EXPECT_EQ(s.game.text("MuzikText"), english ? "Turn Music Off" : "Müziği Kapat");
        EXPECT_EQ(s.game.text("PlayText"), english ? "PLAY" : "OYNA");
        EXPECT_EQ(s.game.text("GarageText"), english ? "GARAGE" : "GARAJ");
        EXPECT_EQ(s.game.text("ShopText"), english ? "SHOP" : "MAĞAZA");
        EXPECT_EQ(s.game.text("SettingsText"), english ? "SETTINGS" : "AYARLAR");
        EXPECT_EQ(s.game.text("GazText"), english ? "GAS" : "GAZ");
        // A label still tied to its key would show the shop's name here in the new language.
        EXPECT_EQ(s.game.text("TestCoinText"), "1,250");
    }
}

TEST(SettingsPanel, LanguageWithoutItsOwnNameStaysPut) {
    // A table without "ayarlar_dilvalue": the arrows cannot tell the language and keep it.
    MainScene s;
    s.openSettings();
    // Erased only after the panel opened, so the title was set from the full table and must stay
    // as it was when the arrow does nothing.
    DilAyarla::instace->LMan->Strings.erase("ayarlar_dilvalue");
    ASSERT_TRUE(s.game.click("DilSagButon"));
    EXPECT_EQ(s.stored(keys::Ayarlar_Dil()), "Turkish");
    EXPECT_EQ(s.game.text("AyarlarBaslik"), "AYARLAR");
}

TEST(SettingsPanel, SettingsSurviveARestart) {
    // Declared outside the block so that the folder outlives the first game and the second one
    // finds what it stored.
    testing_support::TempDir data;
    {
        // The block ends the first game completely before the second opens the same folder, as
        // closing and starting the program would.
        MainScene s(data.path());
        EXPECT_EQ(s.stored(keys::uyeses()), "acik") << "first start turns both on";
        EXPECT_EQ(s.stored(keys::uyemuzik()), "acik");
        s.openSettings();
        ASSERT_TRUE(s.game.click("SesButon"));
        ASSERT_TRUE(s.game.click("MuzikButon"));
        ASSERT_TRUE(s.game.click("DilSagButon"));
    }
    // This scene reports a Turkish system too, so the English texts below show that the stored
    // language wins over the system's. Both switches staying off shows that a restart is not taken
    // for a first start.
    MainScene s(data.path());
    EXPECT_EQ(s.stored(keys::uyeses()), "kapali");
    EXPECT_EQ(s.stored(keys::uyemuzik()), "kapali");
    s.game.runSeconds(0.5);
    EXPECT_FALSE(s.music().isPlaying());
    // Checked before the panel is opened: the pedals must get the stored language from the start
    // itself.
    EXPECT_EQ(s.game.text("GazText"), "GAS");
    s.openSettings();
    EXPECT_EQ(s.game.text("DilValueText"), "English");
    EXPECT_EQ(s.game.text("SesLabel"), "Sound: Off");
    EXPECT_EQ(s.game.text("MuzikLabel"), "Music: Off");
    EXPECT_EQ(s.colour("MuzikButon"), kGreen);
}

TEST(SettingsPanel, BrokenLanguageFileLeavesThePanelWorking) {
    MainScene s;
    // From now on the game reads a damaged language file.
    testing_support::TempDir resources;
    // The scene started with the good resources. Moving the root afterwards means that only later
    // reads meet the damaged file.
    s.e().resources().setRoot(resources.path());
    std::filesystem::path file = DilAyarla::languageFile(s.e());
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream is closed at the end of this statement, so the cut-off text is in the
    // file before the language change below reads it.
    std::ofstream(file) << "<languages><Turkish><string name=";
    // Changing the language reads the file again, which brings out the error. The name "English"
    // is stored even though its table could not be loaded, as the last check shows.
    DilAyarla::instace->DilDegistir("English");
    EXPECT_TRUE(s.game.log().contains("The language file is malformed"));
    s.openSettings();
    EXPECT_EQ(s.game.text("AyarlarBaslik"), "");
    // The switch must go on storing and recolouring when there are no words to put on it.
    ASSERT_TRUE(s.game.click("SesButon"));
    EXPECT_EQ(s.stored(keys::uyeses()), "kapali");
    EXPECT_EQ(s.colour("SesButon"), kGreen) << "the colour still tells the state";
    ASSERT_TRUE(s.game.click("DilSagButon"));  // no table: nothing to switch to
    EXPECT_EQ(s.stored(keys::Ayarlar_Dil()), "English");
}
