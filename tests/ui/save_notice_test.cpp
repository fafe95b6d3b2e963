// The first menu of a save the game cannot write: the player's coins as saved, and a notice in
// the chosen language that says why nothing is saved this time; a sound save shows none.
#include <gtest/gtest.h>

#include <optional>

#include "core/settings_keys.h"
#include "platform/core/settings_store.h"
#include "platform/core/store_test_util.h"
#include "scenes/scenes.h"
#include "support/harness.h"
#include "ui/ayarlar.h"
#include "ui/dil_ayarla.h"

using engine::SettingsStore;
namespace keys = yokus::keys;
namespace values = yokus::values;

namespace {

// The state the save folder is put in before the game opens it: left alone, made read-only, or
// already opened by a second store.
enum class Spoil { None, ReadOnlyFolder, HeldByAnotherCopy };

struct NoticeCase {
    const char* what;
    Spoil spoil;
    std::string_view language;
    const char* notice;  // the text's key; nullptr: no notice
    const char* word;    // a word of the notice in that language
};

// Each row first writes a sound save, then spoils its folder, and only then starts the game on it.
// The coins must still show, because a save that cannot be written can still be read.
TEST(SaveNotice, TheFirstMenuShowsTheSavedCoinsAndWhyNothingIsSaved) {
    const NoticeCase cases[] = {
        {"read-only folder", Spoil::ReadOnlyFolder, values::English, "kayit_saltokunur",
         "cannot be written"},
        {"read-only folder", Spoil::ReadOnlyFolder, values::Turkish, "kayit_saltokunur",
         "yazılamıyor"},
        {"another copy running", Spoil::HeldByAnotherCopy, values::English, "kayit_kilitli",
         "another window"},
        {"another copy running", Spoil::HeldByAnotherCopy, values::Turkish, "kayit_kilitli",
         "başka bir pencerede"},
        {"a sound save", Spoil::None, values::English, nullptr, nullptr},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + std::string(c.language));
        testing_support::TempDir dir;
        {
            // The inner scope closes this store before the game opens the folder. Left open, it
            // would itself be the other copy and even the sound save would show a notice.
            engine::Log log;
            SettingsStore save(dir.path(), log);
            keys::Coin_Coin().write(save, 1234);
            keys::Ayarlar_Dil().write(save, c.language);
        }
        // Declared after dir, both guards are destroyed before the temporary folder is.
        std::optional<Unwritable> readOnly;
        engine::Log otherLog;
        std::optional<SettingsStore> otherCopy;
        if (c.spoil == Spoil::ReadOnlyFolder) {
            readOnly.emplace(dir.path());
            // GTEST_SKIP returns from the whole test, so the rows after this one do not run
            // either.
            if (!readOnly->holds()) GTEST_SKIP() << "the file system ignores a read-only folder";
        }
        // It must open before the game does and stay open while the game runs, so that the game is
        // the one that finds the save taken.
        if (c.spoil == Spoil::HeldByAnotherCopy) otherCopy.emplace(dir.path(), otherLog);

        testing_support::TestGame game(dir.path());
        engine::Engine& e = game.engine();
        e.application().setSystemLanguage("en");
        yokus::registerScenes(e);
        e.loadSceneNow("Level0");
        game.runFrames(3);

        EXPECT_EQ(game.text("CoinText"), yokus::Ayarlar::MoneyFormat(1234));
        engine::SceneObject* notice = game.object("KayitUyari");
        // No object at all and an inactive one both count as no notice.
        EXPECT_EQ(notice && notice->activeInHierarchy(), c.notice != nullptr);
        if (!c.notice) continue;
        EXPECT_EQ(game.text("KayitUyariText"), yokus::DilAyarla::instace->g(c.notice));
        EXPECT_NE(game.text("KayitUyariText").find(c.word), std::string::npos);
    }
}

// The notice follows a switch of language in the settings, as the rest of the first menu does.
TEST(SaveNotice, SwitchingTheLanguageRewordsTheNotice) {
    testing_support::TempDir dir;
    {
        engine::Log log;
        SettingsStore save(dir.path(), log);
        keys::Ayarlar_Dil().write(save, values::English);
    }
    engine::Log otherLog;
    // This store lives until the end of the test, so the save stays held during the switch as
    // well.
    SettingsStore otherCopy(dir.path(), otherLog);
    testing_support::TestGame game(dir.path());
    engine::Engine& e = game.engine();
    e.application().setSystemLanguage("en");
    yokus::registerScenes(e);
    e.loadSceneNow("Level0");
    game.runFrames(3);
    // An assertion, because the later check means nothing unless the notice began in English.
    ASSERT_NE(game.text("KayitUyariText").find("another window"), std::string::npos);

    ASSERT_TRUE(game.click("SettingsButton"));
    // Gives the settings panel time to open before its language button is clicked.
    game.runFrames(30);
    ASSERT_TRUE(game.click("DilSagButon"));
    game.runFrames(1);
    EXPECT_NE(game.text("KayitUyariText").find("başka bir pencerede"), std::string::npos)
        << game.text("KayitUyariText");
}

}  // namespace
