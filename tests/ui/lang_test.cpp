// The language file, its tables and the language switch.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>

#include "core/settings_keys.h"
#include "support/harness.h"
#include "ui/dil_ayarla.h"
#include "ui/lang.h"

using namespace yokus;
using testing_support::TempDir;
using testing_support::TestGame;

namespace {

// Every key the interface asks for.
const std::vector<std::string>& languageKeys() {
    // The list is built once, by the lambda on the first call, and later calls return the same
    // vector. It is the expected side of the comparison in ShippedFileHasEveryKeyInBothLanguages,
    // so a text added to or removed from the language file must be added or removed here as well.
    // The order of the entries has no effect, because that test puts them into a set.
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
                                      "ayarlar_hayalet",
                                      "ayarlar_isim",
                                      "ayarlar_motorsesi",
                                      "ayarlar_muziksesi",
                                      "ayarlar_acik",
                                      "ayarlar_kapali",
                                      "ilkmenu_paylas",
                                      "ilkmenu_reklamyok",
                                      "ilkmenu_cikis",
                                      "tus_baslik",
                                      "tus_gaz",
                                      "tus_fren",
                                      "tus_durdur",
                                      "tus_geri",
                                      "tus_klavye",
                                      "tus_kol",
                                      "tus_bekle",
                                      "tus_sifirla",
                                      "tus_ayarla",
                                      "win_atla",
                                      "garage_up_motor",
                                      "garage_up_motor_birim",
                                      "garage_up_suspansiyon",
                                      "garage_up_lastik",
                                      "garage_up_yakit",
                                      "garage_up_yakit_birim",
                                      "garage_up_tam",
                                      "garage_not_gelistirme",
                                      "garage_not_lastik",
                                      "satinal_geriyukle",
                                      "satinal_anamenu",
                                      "skor_baslik",
                                      "skor_isim",
                                      "skor_tamam",
                                      "skor_kapat",
                                      "skor_bos",
                                      "skor_dunya",
                                      "skor_level",
                                      "skor_oyuncu",
                                      "skor_sure",
                                      "skor_eniyi",
                                      "skor_yeni",
                                      "replay_izle",
                                      "replay_hayalet",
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
                                      "onay_baslik",
                                      "onay_soru",
                                      "onay_evet",
                                      "onay_hayir",
                                      "dunyasec_dunyasec",
                                      "dunyasec_skor",
                                      "garage_vehicles",
                                      "garage_tires",
                                      "garage_tire",
                                      "garage_buy",
                                      "garage_select",
                                      "garage_upgrade",
                                      "garage_cancel",
                                      "garage_notenoughmoney",
                                      "garage_notenoughmoneycontent",
                                      "slot_baslik",
                                      "cark_baslik",
                                      "kayit_saltokunur",
                                      "kayit_kilitli",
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
                                      "oyun_yolacik",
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
                                      "win_tires",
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
        // The player's own levels and the level editor.
        for (const char* key : {"ozel_baslik",
                                "ozel_levellerim",
                                "ozel_tasarla",
                                "ozel_onceki",
                                "ozel_sonraki",
                                "ozel_oyna",
                                "ozel_yok",
                                "ozel_sure",
                                "ozel_enisure",
                                "ozel_editoredon",
                                "ozel_bot",
                                "ozel_hata_adyok",
                                "ozel_hata_ad",
                                "ozel_hata_buyuk",
                                "ozel_hata_okunamadi",
                                "ozel_hata_dosya",
                                "ozel_hata_yolyok",
                                "ozel_hata_bozukyol",
                                "ozel_hata_zeminyok",
                                "ozel_hata_bitisyok",
                                "editor_baslik",
                                "editor_arac_BaslangicDuvar",
                                "editor_arac_BaslangicEgim",
                                "editor_arac_BitisEgim",
                                "editor_arac_DuzYol",
                                "editor_arac_CemberUst",
                                "editor_arac_CemberAlt",
                                "editor_arac_Kutu",
                                "editor_arac_YukariArtanYukseklik",
                                "editor_arac_AsagiAzalanYukseklik",
                                "editor_arac_ArabaOlustur",
                                "editor_degerler",
                                "editor_ipucu",
                                "editor_ciz",
                                "editor_tamam",
                                "editor_bitisnoktasi",
                                "editor_bitis",
                                "editor_yolmetni",
                                "editor_metnigoster",
                                "editor_yolukaydet",
                                "editor_sonyoluyukle",
                                "editor_tasarimekrani",
                                "editor_onizlemesil",
                                "editor_metinlerisil",
                                "editor_gunluge",
                                "editor_kamera",
                                "editor_uzak",
                                "editor_yakin",
                                "editor_cerceve",
                                "editor_durum_bas",
                                "editor_kayitliyol",
                                "editor_calismametni",
                                "editor_kayitliyolyok",
                                "editor_bos",
                                "editor_metinaciklama",
                                "editor_getir",
                                "editor_kaydet",
                                "editor_kapat",
                                "editor_tasarimbaslik",
                                "editor_tasarimaciklama",
                                "editor_baslangic",
                                "editor_baslangicolustur",
                                "editor_ilkx",
                                "editor_ilky",
                                "editor_ilkegim",
                                "editor_baslangicoval",
                                "editor_bitisoval",
                                "editor_duzyol",
                                "editor_cemberust",
                                "editor_cemberalt",
                                "editor_sabitkutu",
                                "editor_yukselenyol",
                                "editor_yeniparca",
                                "editor_adim",
                                "editor_egim",
                                "editor_baslangicx",
                                "editor_bitisx",
                                "editor_karekok",
                                "editor_kutuaralik",
                                "editor_arabaaralik",
                                "editor_geri",
                                "editor_yinele",
                                "editor_test",
                                "editor_cikis",
                                "editor_levellerim",
                                "editor_mesafe",
                                "editor_ad",
                                "editor_levelekaydet",
                                "editor_disaaktar",
                                "editor_iceaktar",
                                "editor_dosya",
                                "editor_levelaciklama",
                                "editor_mesafeaciklama",
                                "editor_yol",
                                "editor_rastgele",
                                "editor_yoluciz",
                                "editor_s_onizleme",
                                "editor_s_baslangichazir",
                                "editor_s_eklendi",
                                "editor_s_metinkaydedildi",
                                "editor_s_yolkaydedildi",
                                "editor_s_yolyuklendi",
                                "editor_s_silindi",
                                "editor_s_dogrudan",
                                "editor_s_geri",
                                "editor_s_yinele",
                                "editor_s_geriyok",
                                "editor_s_yineleyok",
                                "editor_s_levelkaydedildi",
                                "editor_s_disaaktarildi",
                                "editor_s_disaaktarilamadi",
                                "editor_s_iceaktarildi",
                                "editor_s_testyok",
                                "editor_s_mesafeyuklendi",
                                "editor_s_mesafeyok",
                                "editor_s_rastgele",
                                "editor_s_mesafecizildi",
                                "editor_s_yolcizilemedi",
                                "editor_s_bilinmeyen",
                                "editor_neden_duvar",
                                "editor_neden_egim",
                                "editor_neden_varbaslangic",
                                "editor_neden_egimyeri",
                                "editor_h_tamsayi",
                                "editor_h_sayi",
                                "editor_h_kayit",
                                "editor_h_blok",
                                "editor_h_baslangicblok",
                                "editor_h_bitisblok",
                                "editor_h_sayidegil",
                                "editor_h_adimpozitif",
                                "editor_h_adimkucuk",
                                "editor_h_b0",
                                "editor_h_cember",
                                "editor_h_dunyadisi",
                                "editor_h_fazlanokta",
                                "editor_h_diger",
                                "editor_alan0",
                                "editor_alan1",
                                "editor_alan2",
                                "editor_alan3",
                                "editor_alan4",
                                "editor_alan5"})
            v.push_back(key);
        // The world names come in two numbered families, so i = 1 gives dunyasec_dunya1 and
        // dunyasec2_dunya1, and the loop adds twelve keys in all, up to dunyasec_dunya6 and
        // dunyasec2_dunya6.
        for (int i = 1; i <= 6; ++i) {
            v.push_back("dunyasec_dunya" + std::to_string(i));
            v.push_back("dunyasec2_dunya" + std::to_string(i));
        }
        return v;
    }();
    // A reference to the one static vector is handed out, not a copy. The caller takes begin() and
    // end() from two separate calls, and those iterators form a valid range only because both
    // calls return the same object.
    return k;
}

// Parent folders are created first because an ofstream does not create them and would just fail to
// open. Binary mode keeps the bytes as given, without newline translation on Windows. The stream
// is a temporary, so it is flushed and closed at the end of the statement and the file can be read
// as soon as the function returns.
void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A game whose resources folder holds the given language file (none when nullopt).
struct LanguageGame {
    // The resources root is moved to the temporary folder before the path of the language file is
    // asked for, so the text lands where this game will look for it. The system language is set
    // here too, because it has to be in place before start() creates the component. With nullopt
    // nothing is written, which gives the missing file case; an empty string still creates a file,
    // with no content.
    explicit LanguageGame(std::optional<std::string> xml, std::string systemLanguage = "tr") {
        game.engine().resources().setRoot(resources.path());
        game.engine().application().setSystemLanguage(std::move(systemLanguage));
        if (xml) writeFile(DilAyarla::languageFile(game.engine()), *xml);
    }
    // Creating the component is enough to load the table: the tests read texts from the returned
    // reference straight away, without running a frame. The scene object belongs to the engine, so
    // the reference must not be used after this LanguageGame is gone.
    DilAyarla& start() { return game.engine().createObject("_CokluDil").addComponent<DilAyarla>(); }

    // Members are destroyed in reverse order, so the game goes first and the folder it reads from
    // goes last. Swapping the two declarations would take the folder away from a game that is
    // still alive.
    TempDir resources;
    TestGame game;
};

// Each oddity in this file backs a lookup. The metin element shows that an entry is found by its
// name attribute and not by its tag, the b element inside karisik shows that inner markup is
// dropped but its text kept, and the second Turkish block shows that the first table of a language
// wins: ilkmenu_play must give OYNA, not IKINCI TABLO.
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

// The root and the entries use other tag names than kSmallFile, and the key cift is listed twice
// with different texts, so the lookup tells which one was kept: ilk is the first, ikinci the
// second.
const char* const kDuplicateFile =
    "<d><Turkish><s name=\"cift\">ilk</s><s name=\"cift\">ikinci</s></Turkish></d>";

}  // namespace

// Lang is built directly here, without the DilAyarla component, so the language of each row is
// exactly the one asked for and neither the system language nor a stored choice plays a part.
// Every failure has the same outcome for the caller, an empty text, and only the log tells the
// causes apart.
TEST(Lang, TablesAndLookups) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        const char* language;
        const char* key;
        const char* expected;
        // The two forms differ in strictness. A fragment only has to appear somewhere in the log,
        // so further lines are allowed beside it, while "" demands a log without a single line,
        // warnings and notes included.
        const char* logged;  // a fragment of an error or warning, or "" for a clean log
    };
    // The rows run from plain lookups to files that give no table at all. The duplicate row is the
    // one that returns a text and still expects a message: it gets ilk, and the log must name
    // cift. The empty file counts as malformed rather than as a valid file without languages, and
    // the key in capitals shows that case is not folded.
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
        // The trace adds the row's description to any failure below, which would otherwise point
        // at the same line for every row.
        SCOPED_TRACE(c.what);
        // Each row gets its own game and folder, so log lines from one row cannot satisfy or spoil
        // the check of the next.
        LanguageGame lg(c.file);
        engine::Engine& e = lg.game.engine();
        // The path is asked from the same engine whose root the fixture moved, so it names the
        // file just written, or one that does not exist when the row has no file.
        Lang lang(e, DilAyarla::languageFile(e).string(), c.language);
        EXPECT_EQ(lang.getString(c.key), c.expected);
        // The test looks at the first character, which is the terminating zero for "". In the else
        // branch the message reads lines()[0], which would be out of range on an empty log; gtest
        // evaluates the streamed part only when the check fails, and then there is at least one
        // line.
        if (*c.logged)
            EXPECT_TRUE(e.log().contains(c.logged));
        else
            EXPECT_EQ(e.log().lines().size(), 0u) << e.log().lines()[0].text;
    }
}

// The resources root is left as the harness sets it, so this reads the game's real language file
// instead of a small sample. It ties three things together: the key list above, the Turkish table
// and the English table must all hold the same keys.
TEST(Lang, ShippedFileHasEveryKeyInBothLanguages) {
    TestGame g;
    std::string path = DilAyarla::languageFile(g.engine()).string();
    // Both tables are kept past the loop so that the same key can be compared across languages at
    // the end.
    std::map<std::string, Lang> tables;
    for (const char* language : {"Turkish", "English"}) {
        Lang lang(g.engine(), path, language);
        std::set<std::string> present;
        // Only the keys are collected, into a sorted set, so the order in the file does not matter
        // to the comparison.
        for (const auto& [k, v] : lang.Strings)
            present.insert(k);
        // Comparing whole sets catches both directions: a key the list has but the table lacks,
        // and an entry in the file that the list does not know. Checking the list with getString
        // alone would miss the second.
        EXPECT_EQ(present, std::set<std::string>(languageKeys().begin(), languageKeys().end()))
            << language;
        // An entry that exists but is blank would pass the key check, yet on screen it would look
        // just like an absent one, since a failed lookup returns an empty text too.
        for (const auto& [k, v] : lang.Strings)
            EXPECT_FALSE(v.empty()) << language << " " << k;
        // Each table carries its own name under this key, Turkish in the Turkish one and English
        // in the English one. The start-up test below relies on that to tell which table was
        // loaded.
        EXPECT_EQ(lang.getString("ayarlar_dilvalue"), language);
        // The table is moved into the map, so lang must not be read after this line; the checks on
        // it come before.
        tables.emplace(language, std::move(lang));
    }
    // A fully empty log also rules out keys listed twice in the real file, since a duplicate is
    // logged while its first text is used, and the set comparison above could not notice it.
    EXPECT_EQ(g.log().lines().size(), 0u);
    EXPECT_EQ(tables.at("Turkish").getString("ilkmenu_garage"), "GARAJ");
    EXPECT_EQ(tables.at("English").getString("ilkmenu_garage"), "GARAGE");
}

// Covers how the component settles on a language when it is created: a stored choice comes first,
// and the system language counts only when nothing is stored. Each row checks the stored value and
// the loaded table separately, because the two can differ.
TEST(DilAyarla, StartUpPicksTheLanguage) {
    struct Case {
        const char* what;
        const char* system;
        // nullopt and "" are different starting points. With nullopt the setting was never written
        // and the system language decides; with "" a value exists, so the system language is
        // ignored and the Turkish table is loaded.
        std::optional<std::string> stored;
        // On a first start the picked language is written back, so "de" with nothing stored leaves
        // "English" in the store. A stored value is left as it is even when no table matches it:
        // "French" stays stored while the Turkish table is in use.
        const char* storedAfter;
        const char* table;  // the table's "ayarlar_dilvalue"
    };
    // The rows for unknown and empty values use an English system on purpose. A Turkish result
    // there can only come from the fallback, whereas with "tr" it could also come from the system
    // language.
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
        // The setting has to be written before the component is added on the next line, because
        // the language is chosen during its creation. A write after that would leave the already
        // loaded table unchanged.
        if (c.stored) keys::Ayarlar_Dil().write(g.engine(), *c.stored);
        auto& dil = g.engine().createObject("_CokluDil").addComponent<DilAyarla>();
        // The static pointer is set by the time addComponent returns, so other code can reach the
        // texts through it without looking up the object.
        EXPECT_EQ(DilAyarla::instace, &dil);
        EXPECT_EQ(g.store().readText("Ayarlar_Dil"), c.storedAfter);
        // currentLang names the table in use, not the stored value: in the "French" row it must be
        // Turkish.
        EXPECT_EQ(dil.currentLang, c.table);
        EXPECT_EQ(dil.g("ayarlar_dilvalue"), c.table);
        EXPECT_EQ(g.log().errorCount(), 0);
    }
    // The last game was destroyed when the loop body ended, and its component with it. The pointer
    // must be null by then, or the next user would reach through it into freed memory.
    EXPECT_EQ(DilAyarla::instace, nullptr);
}

// The system language is Turkish throughout, so every English text in this test can only come from
// the switch or from the value it stored.
TEST(DilAyarla, SwitchStoresTheChoiceAndReloads) {
    TestGame g;
    g.engine().application().setSystemLanguage("tr");
    auto& dil = g.engine().createObject("_CokluDil").addComponent<DilAyarla>();
    EXPECT_EQ(dil.g("ilkmenu_play"), "OYNA");
    // The argument is the name of a table in the language file, not a system code such as "en".
    // Storing and reloading both happen inside the call: the checks after it run without a frame
    // in between.
    dil.DilDegistir("English");
    EXPECT_EQ(dil.currentLang, "English");
    EXPECT_EQ(g.store().readText("Ayarlar_Dil"), "English");
    EXPECT_EQ(dil.g("ilkmenu_play"), "PLAY");
    // The choice outlives the component: a new one (the next scene) starts in English.
    g.engine().destroyImmediate(dil.gameObject());
    // The earlier reference dil is dangling once its object is destroyed, so a new name is used
    // from here on. The game and its store are the same, which is what carries the choice over to
    // the second component.
    auto& again = g.engine().createObject("_CokluDil").addComponent<DilAyarla>();
    EXPECT_EQ(again.g("ilkmenu_play"), "PLAY");
}

// Starts the component on a file that is absent and on one that is not XML. The menus ask for
// their texts by key, so a broken file has to give them empty strings and log lines rather than
// stop the game.
TEST(DilAyarla, BrokenLanguageFileGivesEmptyTextsAndNoCrash) {
    for (std::optional<std::string> file :
         {std::optional<std::string>(), std::optional<std::string>("<<<not xml")}) {
        LanguageGame lg(file);
        DilAyarla& dil = lg.start();
        EXPECT_EQ(dil.g("ilkmenu_play"), "");
        EXPECT_EQ(dil.g("ayarlar_dilvalue"), "");
        // This fragment is the common start of both messages, "cannot be read" for the absent file
        // and "is malformed" for the other, so one check serves both rounds.
        EXPECT_TRUE(lg.game.log().contains("The language file"));
        // The key shows up in the log because g() was called for it above; the failed load alone
        // does not name any key.
        EXPECT_TRUE(lg.game.log().contains("The specified string does not exist: ilkmenu_play"));
        dil.DilDegistir("English");  // still harmless
        EXPECT_EQ(dil.g("ilkmenu_play"), "");
    }
}

// A language file nested however deep is read without exhausting the stack.
TEST(LanguageFile, AnEntryNestedFiftyThousandDeepIsRead) {
    testing_support::TestGame game;
    testing_support::TempDir dir;
    std::string deep;
    // The opening and closing tags must balance, or the file would be rejected as malformed before
    // the depth mattered. Together they make 350,000 characters around a single word. Code that
    // called itself once per level would need 50,000 nested calls to read this, or to free it.
    for (int i = 0; i < 50000; ++i)
        deep += "<b>";
    deep += "deep";
    for (int i = 0; i < 50000; ++i)
        deep += "</b>";
    std::filesystem::path file = dir.path() / "lang.xml";
    // The temporary stream closes at the end of this statement, before Lang opens the file.
    // Ordinary entries stand on both sides of the deep one, so the test also sees whether reading
    // finds its way back to the right level afterwards.
    std::ofstream(file) << "<languages><English><string name=\"a\">x<i>y</i>z</string>"
                        << "<string name=\"deep\">" << deep
                        << "</string><string name=\"after\">ok</string></English></languages>";
    yokus::Lang lang(game.engine(), file.string(), "English");
    // Text is joined in document order across the inner element: x before it, y inside it and z
    // after it.
    EXPECT_EQ(lang.getString("a"), "xyz");
    EXPECT_EQ(lang.getString("deep"), "deep");
    // This entry follows the deep one, so finding it shows that all the nested elements were
    // closed and the table was read on to its end.
    EXPECT_EQ(lang.getString("after"), "ok");
}
