// The language file, its tables and the language switch.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>

#include "support/harness.h"
#include "ui/dil_ayarla.h"
#include "ui/lang.h"
#include "ui/settings_keys.h"

using namespace yokus;
using testing_support::TempDir;
using testing_support::TestGame;

namespace {

// Every key the interface asks for.
const std::vector<std::string>& languageKeys() {
    // A lambda fills the list on the first call, and later calls return the same vector, so the
    // reference stays valid for the whole run. Order carries no meaning, because the shipped-file
    // test turns the list into a set before comparing. That also means a key written here twice
    // would go unnoticed.
    static const std::vector<std::string> k = [] {
        std::vector<std::string> v = {"ilkmenu_play",
                                      "ilkmenu_garage",
                                      "ilkmenu_shop",
                                      "ayarlar_baslik",
                                      "ayarlar_dil",
                                      "ayarlar_dilvalue",
                                      "ayarlar_kapat",
                                      "ayarlar_muzikac",
                                      "ayarlar_muzikkapat",
                                      "ayarlar_muziklabelacik",
                                      "ayarlar_muziklabelkapali",
                                      "ayarlar_sesac",
                                      "ayarlar_seskapat",
                                      "ayarlar_seslabelacik",
                                      "ayarlar_seslabelkapali",
                                      "ayarlar_mesafe",
                                      "ayarlar_parasesi",
                                      "ayarlar_cozunurluk",
                                      "ayarlar_tamekran",
                                      "ayarlar_motorsesi",
                                      "ayarlar_muziksesi",
                                      "ayarlar_acik",
                                      "ayarlar_kapali",
                                      "cik_baslik",
                                      "cik_panel",
                                      "cik_evet",
                                      "cik_hayir",
                                      "selectgame_type",
                                      "selectgame_single",
                                      "selectgame_single_world",
                                      "selectgame_single_level",
                                      "selectgame_single2",
                                      "selectgame_single2_world",
                                      "selectgame_single2_level",
                                      "selectgame_yakinda",
                                      "dunyasec_dunyasec",
                                      "dunyasec_skor",
                                      "garage_vehicles",
                                      "garage_tires",
                                      "garage_buy",
                                      "garage_select",
                                      "garage_upgrade",
                                      "garage_cancel",
                                      "garage_notenoughmoney",
                                      "garage_notenoughmoneycontent",
                                      "slot_baslik",
                                      "cark_baslik",
                                      "slot_cevir",
                                      "slot_bahis",
                                      "slot_odul",
                                      "pause_baslik",
                                      "pause_panel",
                                      "pause_geri",
                                      "pause_resume",
                                      "pause_retry",
                                      "oyun_gaz",
                                      "oyun_firen",
                                      "oyun_aracidurdur",
                                      "oyun_konteyniridoldur",
                                      "oyun_hedef",
                                      "oyun_skor",
                                      "oyun_skorbest",
                                      "oyun_dunya4",
                                      "oyun_dunya5",
                                      "oyun_dunya6",
                                      "oyun_yukleniyor",
                                      "win_baslik",
                                      "win_earned",
                                      "win_sonraki",
                                      "win_distance",
                                      "win_best",
                                      "win_video",
                                      "failed_baslik",
                                      "sonsuz_skor",
                                      "sonsuz_tumskor",
                                      "oyver_baslik",
                                      "oyver_aciklama",
                                      "oyver_buton",
                                      "dahafazla_baslik",
                                      "dahafazla_aciklama",
                                      "rate_baslik",
                                      "rate_kaybet",
                                      "rate_odul",
                                      "rate_rate",
                                      "reklamyok_baslik",
                                      "reklamyok_aciklama",
                                      "reklamyok_satinal",
                                      "satinal_baslik",
                                      "satinal_populer",
                                      "satinal_dogrutercih"};
        // The world names are numbered, so they are generated: two prefixes times six worlds add
        // twelve keys, from dunyasec_dunya1 to dunyasec2_dunya6.
        for (int i = 1; i <= 6; ++i) {
            v.push_back("dunyasec_dunya" + std::to_string(i));
            v.push_back("dunyasec2_dunya" + std::to_string(i));
        }
        return v;
    }();
    return k;
}

void writeFile(const std::filesystem::path& p, const std::string& text) {
    // An output stream does not create missing folders, so the path down to the file is made
    // first. Binary mode writes the bytes exactly as given, which matters for the malformed
    // samples. The stream is a temporary that closes at the end of its statement, so the text is
    // on disk before a reader opens the file.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A game whose resources folder holds the given language file (none when nullopt).
struct LanguageGame {
    // The root moves to the temporary folder before languageFile is asked for a path, so the
    // sample lands there and not among the shipped resources. With nullopt nothing is written,
    // which is how the tests get a missing file; an empty string still creates a file, only an
    // empty one.
    explicit LanguageGame(std::optional<std::string> xml, std::string systemLanguage = "tr") {
        game.engine().resources().setRoot(resources.path());
        game.engine().application().setSystemLanguage(std::move(systemLanguage));
        if (xml) writeFile(DilAyarla::languageFile(game.engine()), *xml);
    }
    // Kept apart from the constructor so that a test can use the file alone, as the Lang cases do,
    // or start the component when it is ready. The component is attached to an object of this
    // game, so the reference must not be used after the game is gone.
    DilAyarla& start() { return game.engine().createObject("_CokluDil").addComponent<DilAyarla>(); }

    // Declared before the game so that it is destroyed after it: members go in reverse order, and
    // the folder therefore outlasts the engine that reads from it.
    TempDir resources;
    TestGame game;
};

// One sample serves several cases. Entries use both string and metin as tag names, karisik has
// markup inside its text, and a second Turkish table at the end repeats ilkmenu_play. The lookup
// expects OYNA, so an answer of IKINCI TABLO would mean that the later table had won.
const char* const kSmallFile = R"(<?xml version="1.0" encoding="utf-8"?>
<diller>
  <Turkish>
    <string name="ayarlar_dilvalue">Turkish</string>
    <metin name="ilkmenu_play">OYNA</metin>
    <string name="karisik">Bir <b>iki</b> üç</string>
  </Turkish>
  <English>
    <string name="ayarlar_dilvalue">English</string>
    <string name="ilkmenu_play">PLAY</string>
  </English>
  <Turkish><string name="ilkmenu_play">IKINCI TABLO</string></Turkish>
</diller>
)";

// Here the repeat sits inside a single table, unlike the repeated table above. The first value,
// ilk, must be kept and the log must name the key cift.
const char* const kDuplicateFile =
    "<d><Turkish><s name=\"cift\">ilk</s><s name=\"cift\">ikinci</s></Turkish></d>";

}  // namespace

TEST(Lang, TablesAndLookups) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        const char* language;
        const char* key;
        const char* expected;
        const char* logged;  // a fragment of an error or warning, or "" for a clean log
    };
    const Case cases[] = {
        {"entry of the first table", kSmallFile, "Turkish", "ilkmenu_play", "OYNA", ""},
        {"other language", kSmallFile, "English", "ilkmenu_play", "PLAY", ""},
        {"inner text through markup", kSmallFile, "Turkish", "karisik", "Bir iki üç", ""},
        {"duplicate key keeps the first", kDuplicateFile, "Turkish", "cift", "ilk",
         "lists the string cift twice"},
        {"absent key", kSmallFile, "Turkish", "yok_boyle", "",
         "The specified string does not exist: yok_boyle"},
        {"absent language", kSmallFile, "French", "ilkmenu_play", "",
         "The specified language does not exist: French"},
        {"keys are exact", kSmallFile, "Turkish", "ILKMENU_PLAY", "",
         "The specified string does not exist: ILKMENU_PLAY"},
        {"missing file", std::nullopt, "Turkish", "ilkmenu_play", "",
         "The language file cannot be read"},
        {"malformed file", std::string("<diller><Turkish><s name=\"a\">b</Turkish>"), "Turkish",
         "a", "", "The language file is malformed"},
        {"empty file", std::string(""), "Turkish", "a", "", "The language file is malformed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case starts with its own log, so a message from one case cannot
        // satisfy or spoil the next.
        LanguageGame lg(c.file);
        engine::Engine& e = lg.game.engine();
        // Lang is built directly from the path and the case's language, with no DilAyarla
        // involved. French therefore reaches the table lookup as it is, and the result is an empty
        // text plus a log line, not the Turkish fallback seen at start-up.
        Lang lang(e, DilAyarla::languageFile(e).string(), c.language);
        EXPECT_EQ(lang.getString(c.key), c.expected);
        // An empty fragment demands a log with no lines whatsoever, not just one without errors.
        // The first line is quoted only when that check fails, and then the log has at least one
        // line, so the index is valid.
        if (*c.logged)
            EXPECT_TRUE(e.log().contains(c.logged));
        else
            EXPECT_EQ(e.log().lines().size(), 0u) << e.log().lines()[0].text;
    }
}

TEST(Lang, ShippedFileHasEveryKeyInBothLanguages) {
    TestGame g;
    std::string path = DilAyarla::languageFile(g.engine()).string();
    std::map<std::string, Lang> tables;
    for (const char* language : {"Turkish", "English"}) {
        Lang lang(g.engine(), path, language);
        std::set<std::string> present;
        // Only the keys matter here; the values are checked separately below.
        for (const auto& [k, v] : lang.Strings)
            present.insert(k);
        // Comparing whole sets catches both directions: a key the list has but the table lacks,
        // and a key left in the file that the list does not name. Adding a text therefore means
        // changing the list and both language tables together.
        EXPECT_EQ(present, std::set<std::string>(languageKeys().begin(), languageKeys().end()))
            << language;
        for (const auto& [k, v] : lang.Strings)
            EXPECT_FALSE(v.empty()) << language << " " << k;
        // Each table names its own language under this key. The start-up test relies on that to
        // tell which table was loaded.
        EXPECT_EQ(lang.getString("ayarlar_dilvalue"), language);
        // The table is moved out last because the checks above still read it.
        tables.emplace(language, std::move(lang));
    }
    // This covers what the key sets cannot show: a key listed twice collapses in a set, but
    // loading it leaves a message in the log.
    EXPECT_EQ(g.log().lines().size(), 0u);
    EXPECT_EQ(tables.at("Turkish").getString("ilkmenu_garage"), "GARAJ");
    EXPECT_EQ(tables.at("English").getString("ilkmenu_garage"), "GARAGE");
}

TEST(DilAyarla, StartUpPicksTheLanguage) {
    struct Case {
        const char* what;
        const char* system;
        std::optional<std::string> stored;
        // Separate from the table's language because the two can differ. With French stored, the
        // setting stays French while the Turkish table is loaded; on a first start with a German
        // system, both become English.
        const char* storedAfter;
        const char* table;  // the table's "ayarlar_dilvalue"
    };
    const Case cases[] = {
        {"first start, Turkish system", "tr", std::nullopt, "Turkish", "Turkish"},
        {"first start, German system", "de", std::nullopt, "English", "English"},
        {"first start, English system", "en", std::nullopt, "English", "English"},
        {"stored English wins over the system", "tr", "English", "English", "English"},
        {"stored Turkish wins over the system", "en", "Turkish", "Turkish", "Turkish"},
        {"unknown stored language loads Turkish", "en", "French", "French", "Turkish"},
        {"empty stored language loads Turkish", "en", "", "", "Turkish"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame g;
        g.engine().application().setSystemLanguage(c.system);
        // The setting has to be in place before the component is added, since the language is
        // already chosen when addComponent returns; no frame runs in between. nullopt leaves the
        // key unwritten, which is a first start, while an empty string is a stored value and leads
        // to Turkish even on an English system.
        if (c.stored) keys::Ayarlar_Dil().write(g.engine(), *c.stored);
        auto& dil = g.engine().createObject("_CokluDil").addComponent<DilAyarla>();
        EXPECT_EQ(DilAyarla::instace, &dil);
        EXPECT_EQ(g.store().readText("Ayarlar_Dil"), c.storedAfter);
        EXPECT_EQ(dil.currentLang, c.table);
        EXPECT_EQ(dil.g("ayarlar_dilvalue"), c.table);
        EXPECT_EQ(g.log().errorCount(), 0);
    }
    // Each game ends with its loop pass and takes its component along. The static pointer must be
    // null by then, or later code would reach a destroyed object.
    EXPECT_EQ(DilAyarla::instace, nullptr);
}

TEST(DilAyarla, SwitchStoresTheChoiceAndReloads) {
    TestGame g;
    // With nothing stored, a Turkish system gives a Turkish start, so the switch to English below
    // is a real change.
    g.engine().application().setSystemLanguage("tr");
    auto& dil = g.engine().createObject("_CokluDil").addComponent<DilAyarla>();
    EXPECT_EQ(dil.g("ilkmenu_play"), "OYNA");
    // The same component answers in the new language straight away, without a frame or a scene
    // change.
    dil.DilDegistir("English");
    EXPECT_EQ(dil.currentLang, "English");
    EXPECT_EQ(g.store().readText("Ayarlar_Dil"), "English");
    EXPECT_EQ(dil.g("ilkmenu_play"), "PLAY");
    // The choice outlives the component: a new one (the next scene) starts in English.
    g.engine().destroyImmediate(dil.gameObject());
    auto& again = g.engine().createObject("_CokluDil").addComponent<DilAyarla>();
    EXPECT_EQ(again.g("ilkmenu_play"), "PLAY");
}

TEST(DilAyarla, BrokenLanguageFileGivesEmptyTextsAndNoCrash) {
    for (std::optional<std::string> file :
         {std::optional<std::string>(), std::optional<std::string>("<<<not xml")}) {
        // The first pass has no file and the second has one that is not XML, so both ways of
        // failing to load go through the same checks.
        LanguageGame lg(file);
        DilAyarla& dil = lg.start();
        EXPECT_EQ(dil.g("ilkmenu_play"), "");
        EXPECT_EQ(dil.g("ayarlar_dilvalue"), "");
        // The fragment is short on purpose: it matches both the message for a file that cannot be
        // read and the one for a malformed file.
        EXPECT_TRUE(lg.game.log().contains("The language file"));
        // This line comes from the lookup of ilkmenu_play above, so it must be checked after that
        // call.
        EXPECT_TRUE(lg.game.log().contains("The specified string does not exist: ilkmenu_play"));
        dil.DilDegistir("English");  // still harmless
        EXPECT_EQ(dil.g("ilkmenu_play"), "");
    }
}
