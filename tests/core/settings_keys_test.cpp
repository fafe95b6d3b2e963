// The key catalogue: the exact key texts (built ones included), the defaults their readers get
// on an empty store, and that no other code spells a key.
#include "core/settings_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <variant>

#include "support/harness.h"

using namespace yokus;
using testing_support::TestGame;

namespace {

using AnyKey = std::variant<IntKey, FloatKey, TextKey>;
// Holds each key of the catalogue beside its exact text and the value a default read gives on an
// empty store, then checks the key functions against that table. The same table drives a search of
// the source tree for key texts quoted outside the catalogue's own files. The other tests cover
// readers that pass their own default, keys built from negative world numbers, and the worlds that
// have an unlock counter. A new key needs a row here to be covered by both the text check and the
// search.
struct KeyCase {
    AnyKey key;
    const char* text;
    // The alternative held must match the key's type: int for IntKey, float for FloatKey, const
    // char* for TextKey. A row such as EngineVolume therefore needs 0.0f, because a plain 0 would
    // be stored as int and std::get<float> would throw.
    std::variant<int, float, const char*> emptyStoreRead;  // with the key's usual default
};

// The table is built on the first call and shared by the tests that walk it, so callers get a
// const reference that stays valid for the whole process.
const std::vector<KeyCase>& catalogue() {
    static const std::vector<KeyCase> cases = {
        {keys::hangidunya(), "hangidunya", 0},
        {keys::hangilevel(world::FirstMenu), "hangilevel-1", 1},
        {keys::hangilevel(world::PreparingRoad), "hangilevel-10000", 1},
        {keys::hangilevel(world::Editor), "hangilevel-1000", 1},
        {keys::hangilevel(world::Level1), "hangilevel0", 1},
        {keys::hangilevel(world::DistanceRoad), "hangilevel50", 1},
        {keys::HangiLeveldeyizDunya1(), "HangiLeveldeyizDunya1", 1},
        {keys::HangiLeveldeyizDunya2(), "HangiLeveldeyizDunya2", 1},
        {keys::HangiLeveldeyizDunya4(), "HangiLeveldeyizDunya4", 1},
        {keys::GameType(), "GameType", "SinglePlayer"},
        {keys::WorldList(), "_World", ""},
        {keys::WorldLevel("SinglePlayer2"), "SinglePlayer2_Level", ""},
        {keys::WorldBest("SinglePlayer2", "Dunya3"), "SinglePlayer2Dunya3_Best", 0},
        {keys::LevelBest(5), "Level5Best", 0},
        {keys::Single_Player2(), "Single_Player2", 0},
        {keys::Multi_Player2(), "Multi_Player2", 0},
        {keys::Single_Player2_DunyaActive(4), "Single_Player2_Dunya4_Active", 0},
        {keys::Single2PlayerLevel(), "Single2PlayerLevel", 0},
        {keys::Anasayfami(), "Anasayfami", ""},
        {keys::FuelActive(), "FuelActive", 0},
        {keys::PatinajName(), "PatinajName", "toz"},
        {keys::bitisdurum(), "bitisdurum", ""},
        {keys::BitisAlani(), "BitisAlani", 0},
        {keys::BitisAlani1(), "BitisAlani1", 0},
        {keys::Level3Skor(), "Level3Skor", 0},
        {keys::SelectedCar(), "SelectedCar", 0},
        {keys::Coin_Coin(), "Coin_Coin", 0},
        {keys::Vehicle_Selected(), "Vehicle_Selected", 0},
        {keys::Tire_Selected(), "Tire_Selected", 0},
        {keys::Vehicle_Buy(12), "Vehicle_Buy_12", 0},
        {keys::Tire_Buy(0), "Tire_Buy_0", 0},
        {keys::Vehicle_Upgrade_Engine(3), "Vehicle_Upgrade_Engine_3", 0},
        {keys::Vehicle_Upgrade_Suspansion(3), "Vehicle_Upgrade_Suspansion_3", 0},
        {keys::Vehicle_Upgrade_Tire(3), "Vehicle_Upgrade_Tire_3", 0},
        {keys::Vehicle_Upgrade_Fuel(3), "Vehicle_Upgrade_Fuel_3", 0},
        {keys::Garage_Menu(), "Garage_Menu", 0},
        {keys::TestEngine(1), "Engine1", 0},
        {keys::TestSpeed(2), "Speed2", 0},
        {keys::TestSuspension(1), "Suspension1", 0},
        {keys::uyeses(), "uyeses", ""},
        {keys::uyemuzik(), "uyemuzik", ""},
        {keys::Ayarlar_Dil(), "Ayarlar_Dil", "Turkish"},
        {keys::EngineVolume(), "EngineVolume", 0.0f},
        {keys::MusicVolume(), "MusicVolume", 0.0f},
        {keys::ShowDistance(), "ShowDistance", 0},
        {keys::CoinAudio(), "CoinAudio", 0},
        {keys::Resolution(), "Resolution", 0},
        {keys::Loaded(), "Loaded", 0},
        {keys::reklamolacakmi(), "reklamolacakmi", "evet"},
        {keys::RewardedOdul(), "RewardedOdul", 0},
        {keys::NoAdsFiyat(), "NoAdsFiyat", ""},
        {keys::IsRateFirst(), "IsRateFirst", 0},
        {keys::OylamaIcinSay(), "OylamaIcinSay", 0},
        {keys::OylamaSayLimit(), "OylamaSayLimit", 15},
        {keys::YolVeri(), "YolVeri", ""},
        {keys::YolVeriGecici(), "YolVeriGecici", ""},
        {keys::YolVeriAktifParca(), "YolVeriAktifParca", ""},
        {keys::AktifParca(), "AktifParca", ""},
        {keys::YolBitisX(), "YolBitisX", "213"},
        {keys::YolBitisY(), "YolBitisY", "70"},
        {keys::KameraHareket(), "KameraHareket", 10},
        {keys::SonX(), "SonX", 0},
        {keys::SonY(), "SonY", 100},
        {keys::YolVeriAdi(), "YolVeriAdi", ""},
        {keys::YolVeriGecmis(), "YolVeriGecmis", ""},
        {keys::OzelLevelSayisi(), "OzelLevelSayisi", 0},
        {keys::OzelLevelAd(3), "OzelLevel3Ad", ""},
        {keys::OzelLevelYol(3), "OzelLevel3Yol", ""},
        {keys::OzelLevelEnIyi(3), "OzelLevel3EnIyi", 0},
        {keys::Level4Skor(), "Level4Skor", 0},
        {keys::ReklamIcinSay(), "ReklamIcinSay", 0},
        {keys::FinishType(), "FinishType", ""},
        {keys::LevelSectenmiGeliyor(), "LevelSectenmiGeliyor", ""},
    };
    return cases;
}

// One generic lambda serves the three key types because each has text(); a type added to AnyKey
// must have it too or this stops compiling.
std::string textOf(const AnyKey& k) {
    return std::visit([](const auto& key) { return key.text(); }, k);
}

}  // namespace

TEST(SettingsKeys, TextsAndEmptyStoreReads) {
    // A new game for this test, so no key has been written before the reads; the exists() check in
    // the loop confirms it for each row.
    TestGame g;
    for (const KeyCase& c : catalogue()) {
        SCOPED_TRACE(c.text);
        // textOf returns a std::string, so this compares characters and not the addresses of two
        // literals.
        EXPECT_EQ(textOf(c.key), c.text);
        // get_if gives null when the variant holds another type, so the chain tries int, then
        // float, and takes text for what is left. A fourth key type would need a branch of its
        // own, or the last std::get would throw.
        if (auto* k = std::get_if<IntKey>(&c.key))
            EXPECT_EQ(k->read(g.engine()), std::get<int>(c.emptyStoreRead));
        else if (auto* f = std::get_if<FloatKey>(&c.key))
            EXPECT_EQ(f->read(g.engine()), std::get<float>(c.emptyStoreRead));
        else
            EXPECT_EQ(std::get<TextKey>(c.key).read(g.engine()),
                      std::get<const char*>(c.emptyStoreRead));
        // Comes after the read on purpose: it shows that reading an absent key returns the default
        // without storing it.
        EXPECT_FALSE(std::visit([&](const auto& k) { return k.exists(g.engine()); }, c.key));
    }
}

TEST(SettingsKeys, ReadersWithTheirOwnDefaults) {
    TestGame g;
    struct Case {
        int got, expected;
    };
    // The reads happen while this array is initialised, so they all see the empty store, before
    // the writes further down.
    const Case ints[] = {
        {keys::hangidunya().read(g.engine(), keys::kHangiDunyaInVehicleAfterFrame), 2},
        {keys::hangilevel(3).read(g.engine(), keys::kHangiLevelAtFinishArea), 0},
        {keys::LevelBest(4).read(g.engine(), keys::kLevelBestOnWorldSelect), 1},
        {keys::Vehicle_Selected().read(g.engine(), keys::kSelectionUnset), -5000},
        {keys::Tire_Selected().read(g.engine(), keys::kSelectionUnset), -5000},
    };
    for (const Case& c : ints)
        EXPECT_EQ(c.got, c.expected);
    // The same unset key answers "yok" here and "acik" on the next line. If the first read stored
    // its default, the second would get "yok" as well.
    EXPECT_EQ(keys::uyeses().read(g.engine(), keys::kUyesesFirstStart), "yok");
    EXPECT_EQ(keys::uyeses().read(g.engine(), keys::kUyesesInSettingsPanel), "acik");
    EXPECT_EQ(keys::uyemuzik().read(g.engine(), keys::kUyemuzikInSettingsPanel), "acik");
    EXPECT_EQ(keys::GameType().read(g.engine(), keys::kGameTypeInMenus), "");

    // Once written, every reader sees the value whatever default it passes.
    keys::hangidunya().write(g.engine(), world::TireRain);
    // This default gave 2 on the empty store above, so getting 4 shows that the stored value wins
    // over it.
    EXPECT_EQ(keys::hangidunya().read(g.engine(), keys::kHangiDunyaInVehicleAfterFrame), 4);
    keys::uyeses().write(g.engine(), values::kapali);
    EXPECT_EQ(keys::uyeses().read(g.engine(), keys::kUyesesFirstStart), "kapali");
}

TEST(SettingsKeys, NegativeWorldKeysAreSeparateFromPositiveOnes) {
    TestGame g;
    // The sign is part of the key text: world -1 gives "hangilevel-1", while world 1 would give
    // "hangilevel1".
    keys::hangilevel(world::FirstMenu).write(g.engine(), -1);
    keys::hangilevel(world::PreparingRoad).write(g.engine(), -10000);
    EXPECT_EQ(g.store().readInt("hangilevel-1"), -1);
    EXPECT_EQ(g.store().readInt("hangilevel-10000"), -10000);
    EXPECT_FALSE(g.store().hasKey("hangilevel1"));
    // Falls back to the default 1. Had the sign been dropped from the key, this would read the -1
    // written for the first menu.
    EXPECT_EQ(keys::hangilevel(1).read(g.engine()), 1);
}

TEST(SettingsKeys, UnlockCounterOfEachLevelWorld) {
    // HangiLeveldeyiz returns an optional, and using -> on an empty one is undefined, so these
    // three worlds must have a counter.
    EXPECT_EQ(keys::HangiLeveldeyiz(world::Level1)->text(), "HangiLeveldeyizDunya1");
    EXPECT_EQ(keys::HangiLeveldeyiz(world::Level2)->text(), "HangiLeveldeyizDunya2");
    // The 4 in this text is not the world's number: TireRain is the world stored as 4, and it has
    // no counter, as the loop below checks.
    EXPECT_EQ(keys::HangiLeveldeyiz(world::Cargo)->text(), "HangiLeveldeyizDunya4");
    for (int w : {world::FirstMenu, world::Unselected, world::TireRain, world::DistanceRoad})
        EXPECT_FALSE(keys::HangiLeveldeyiz(w).has_value()) << w;
}

// Keys are spelled in the catalogue only: a quoted key text anywhere else in the game's code
// is a second spelling that can drift.
TEST(SettingsKeys, NoOtherSourceSpellsAKey) {
    namespace fs = std::filesystem;
    std::vector<std::string> quoted;
    for (const KeyCase& c : catalogue()) {
        std::string text = textOf(c.key);
        // Built keys: their fixed prefix ("Vehicle_Buy_"), unless it is a common word.
        std::string stem = std::regex_replace(text, std::regex("-?[0-9]+(_Active)?$"), "");
        // Key numbers at the end are cut first: "Vehicle_Buy_12" becomes "Vehicle_Buy_" and
        // "Single_Player2_Dunya4_Active" becomes "Single_Player2_Dunya". "Engine1" would become
        // "Engine", a word other code may quote for its own reasons, so it is cleared.
        for (const char* common : {"Engine", "Speed", "Suspension", "Loaded", "Resolution"})
            if (stem == common) stem.clear();
        // Drops the cleared stems, while a four-letter key such as "SonX" is still searched for.
        // The quotes around the stem restrict the match to a whole literal, so identifiers and
        // longer strings containing the word are not reported.
        if (stem.size() > 3) quoted.push_back("\"" + stem + "\"");
    }
    fs::path src = fs::path(YOKUS_SOURCE_DIR) / "src";
    std::vector<std::string> offenders;
    for (auto& e : fs::recursive_directory_iterator(src)) {
        std::string name = e.path().filename().string();
        // rfind with position 0 tests for a prefix, which skips the catalogue's own files whatever
        // their extension.
        if (!e.is_regular_file() || name.rfind("settings_keys.", 0) == 0) continue;
        std::ifstream in(e.path());
        std::string code{std::istreambuf_iterator<char>(in), {}};
        code = std::regex_replace(code, std::regex("//[^\n]*"), "");  // comments may name keys
        for (const std::string& q : quoted)
            if (code.find(q) != std::string::npos)
                offenders.push_back(fs::relative(e.path(), src).string() + ": " + q);
    }
    // Offenders are gathered over the whole tree first, so one failure lists each file with the
    // key it spells.
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}
