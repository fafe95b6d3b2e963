// The settings store: reads from memory, typed values, each write on disk at once, damaged
// files moved aside and unwritable folders kept in memory.
#include "platform/core/settings_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>

#include "store_test_util.h"
#include "support/harness.h"

using engine::Log;
using engine::SettingsStore;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// Echoes only errors, since many of these tests provoke warnings on purpose. Quieter lines are
// still recorded, so contains and lines can find them.
Log quietLog() {
    Log log;
    log.setEchoLevel(engine::LogLevel::Error);
    return log;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Returns the paths, not just their number, because a test also compares a copy's bytes and its
// name in the log. rfind from position 0 matches only at the start of the name.
std::vector<fs::path> damagedCopies(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("settings.db.damaged-", 0) == 0)
            out.push_back(e.path());
    return out;
}

}  // namespace

// Without a default from the caller, a missing key reads as 0, 0.0 or an empty text. Those are
// also legal stored values, so hasKey is the way to tell absent from written.
TEST(SettingsStore, AbsentKeysReadTheCallersDefault) {
    TempDir dir;
    Log log = quietLog();
    SettingsStore s(dir.path(), log);
    EXPECT_TRUE(s.persistent());
    EXPECT_EQ(s.readInt("Coin_Coin"), 0);
    EXPECT_EQ(s.readInt("HangiLeveldeyizDunya1", 1), 1);
    EXPECT_EQ(s.readInt("Vehicle_Selected", -5000), -5000);
    EXPECT_EQ(s.readFloat("MusicVolume"), 0.0f);
    EXPECT_EQ(s.readText("_World"), "");
    EXPECT_EQ(s.readText("uyeses", "yok"), "yok");
    EXPECT_FALSE(s.hasKey("Ayarlar_Dil"));
}

// The same check runs twice: on the store that wrote the values, which answers from memory, and on
// a second store that has to load them from disk. The cases cover both ends of the int range, an
// empty text, letters outside ASCII and quotes that would break a statement built by joining
// strings.
TEST(SettingsStore, ValuesRoundTripInMemoryAndAfterReopening) {
    struct Case {
        const char* key;
        std::variant<int, std::string> value;
    };
    const Case cases[] = {
        {"hangidunya", -1},
        {"hangilevel-10000", -10000},
        {"Coin_Coin", INT_MAX},
        {"Level3Skor", INT_MIN},
        {"Anasayfami", std::string("evet")},
        {"uyeses", std::string("")},  // an empty text is still a written key
        {"YolVeri", std::string("b:55,73|d:20|e:213,70")},
        {"DilText", std::string("Müziği Kapat ğüşiöç ĞÜŞİÖÇ")},
        // Key and value text goes to the database as data, never as SQL.
        {"x'); DROP TABLE settings; --", std::string("'\"; DELETE FROM settings; --")},
        {"hangilevel0", 0},
    };
    TempDir dir;
    Log log = quietLog();
    // The defaults 12345 and "default" differ from every stored value, so a failed lookup cannot
    // pass for a correct read.
    auto check = [&](const SettingsStore& s) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_TRUE(s.hasKey(c.key));
            if (auto* i = std::get_if<int>(&c.value))
                EXPECT_EQ(s.readInt(c.key, 12345), *i);
            else
                EXPECT_EQ(s.readText(c.key, "default"), std::get<std::string>(c.value));
        }
    };
    {
        // The inner block closes this store before the next one opens; otherwise the second would
        // find the save held and run in memory.
        SettingsStore s(dir.path(), log);
        for (const Case& c : cases) {
            if (auto* i = std::get_if<int>(&c.value))
                s.writeInt(c.key, *i);
            else
                s.writeText(c.key, std::get<std::string>(c.value));
        }
        check(s);
    }
    SettingsStore reopened(dir.path(), log);
    check(reopened);
    // Neither opening, writing nor reopening a healthy file may log a line about the settings.
    EXPECT_EQ(log.count("Settings"), 0);
}

TEST(SettingsStore, KeysAreExactAndEachKeyHasOneType) {
    TempDir dir;
    Log log = quietLog();
    SettingsStore s(dir.path(), log);
    s.writeInt("Coin_Coin", 250);
    s.writeText("GameType", "SinglePlayer");
    EXPECT_EQ(s.readInt("coin_coin", -1), -1);  // case-sensitive
    EXPECT_EQ(s.readInt("Coin_Coin ", -1), -1);
    // A read of another type than the stored one gives the reader's default.
    EXPECT_EQ(s.readText("Coin_Coin", "none"), "none");
    EXPECT_EQ(s.readInt("GameType", 7), 7);
    // The stored 250 is not converted to 250.0: a read of the wrong type counts as a miss.
    EXPECT_EQ(s.readFloat("Coin_Coin"), 0.0f);
    // A later write of another type replaces the value.
    s.writeText("Coin_Coin", "x");
    // The text took the place of the number under that key, so the old 250 is gone for integer
    // reads too.
    EXPECT_EQ(s.readInt("Coin_Coin", -1), -1);
    EXPECT_EQ(s.readText("Coin_Coin"), "x");
}

// Whichever store opens the file first owns it. The second starts from the owner's saved values
// but keeps its own writes to itself, so 99 is seen only by the second, and the file ends with 3.
TEST(SettingsStore, SecondCopyOfTheGameRunsInMemoryAndLeavesTheFileAlone) {
    TempDir dir;
    Log log = quietLog();
    {
        SettingsStore first(dir.path(), log);
        first.writeInt("hangidunya", 3);
        Log log2 = quietLog();
        SettingsStore second(dir.path(), log2);
        EXPECT_FALSE(second.persistent());
        EXPECT_EQ(second.saveProblem(), SettingsStore::SaveProblem::HeldByAnotherCopy);
        EXPECT_TRUE(log2.contains("the game plays with it read-only"));
        EXPECT_EQ(second.readInt("hangidunya"), 3) << "the first copy's save, read";
        second.writeInt("hangidunya", 99);
        EXPECT_EQ(second.readInt("hangidunya"), 99);
        // The owner can still write while the second copy is open, and this value must reach the
        // disk as well.
        first.writeInt("hangilevel3", 7);
    }
    // A save held by another copy must not be mistaken for a damaged one and moved away from its
    // owner.
    EXPECT_TRUE(damagedCopies(dir.path()).empty());
    SettingsStore reopened(dir.path(), log);
    EXPECT_EQ(reopened.readInt("hangidunya"), 3);
    EXPECT_EQ(reopened.readInt("hangilevel3"), 7);
}

// Looks at the file through a plain database connection, so a mistake shared by the store's
// reading and writing cannot hide. Writing 3 and then 4 under one key must leave 4, and each value
// keeps its own storage type. Write-ahead mode is recorded in the file itself, which is why it
// still shows after the store has closed.
TEST(SettingsStore, FileHoldsTypedRowsInWriteAheadMode) {
    TempDir dir;
    Log log = quietLog();
    {
        SettingsStore s(dir.path(), log);
        s.writeInt("hangidunya", 3);
        s.writeInt("hangidunya", 4);
        s.writeText("GameType", "Single2Player");
    }
    RawDatabase raw(dir.path() / SettingsStore::kFileName);
    EXPECT_EQ(raw.query("SELECT value FROM settings WHERE key = 'hangidunya'"), "4");
    EXPECT_EQ(raw.query("SELECT typeof(value) FROM settings WHERE key = 'hangidunya'"), "integer");
    EXPECT_EQ(raw.query("SELECT typeof(value) FROM settings WHERE key = 'GameType'"), "text");
    EXPECT_EQ(raw.query("PRAGMA journal_mode"), "wal");
}

TEST(SettingsStore, FloatsStoredInTheFileAreRead) {
    TempDir dir;
    Log log = quietLog();
    { SettingsStore create(dir.path(), log); }
    {
        // The store has already created the table and closed, so the rows can be put in directly,
        // including kinds that its int and text writes do not produce.
        RawDatabase raw(dir.path() / SettingsStore::kFileName);
        ASSERT_TRUE(
            raw.exec("INSERT INTO settings VALUES ('MusicVolume', 0.25), ('EngineVolume', 1.0), "
                     "('Odd', x'00ff'), ('Huge', 99999999999)"));
    }
    SettingsStore s(dir.path(), log);
    EXPECT_EQ(s.readFloat("MusicVolume"), 0.25f);
    EXPECT_EQ(s.readFloat("EngineVolume"), 1.0f);
    // A stored fraction is not rounded to an int; the reader gets its default.
    EXPECT_EQ(s.readInt("MusicVolume", -1), -1);
    // 99999999999 is above the largest int, 2147483647, so it is cut to that limit instead of
    // wrapping round.
    EXPECT_EQ(s.readInt("Huge"), INT_MAX);  // clamped to the integer range
    EXPECT_FALSE(s.hasKey("Odd"));          // a blob is no value the game knows
    // The blob is left out and counted, while the other three rows still load.
    EXPECT_TRUE(log.contains("1 entries of an unknown kind"));
}

TEST(SettingsStore, DamagedFileIsKeptAsideAndTheGameStartsFresh) {
    // The explicit length of 16 keeps the zero byte that ends SQLite's magic; built from the plain
    // literal, the string would stop before it. The three cases are a large file without a header,
    // a very short one, and one that fails only after its header has been accepted.
    const std::string garbage[] = {
        std::string(4096, '\x5a'),
        "not a database at all\n",
        // A real header followed by noise: SQLite's own magic, then garbage pages.
        std::string("SQLite format 3\0", 16) + std::string(8192, '\x01'),
    };
    for (const std::string& bytes : garbage) {
        SCOPED_TRACE(bytes.substr(0, 16));
        TempDir dir;
        Log log = quietLog();
        fs::path file = dir.path() / SettingsStore::kFileName;
        // The temporary stream closes at the end of the statement, so all bytes are on file before
        // the store opens it.
        std::ofstream(file, std::ios::binary) << bytes;
        {
            SettingsStore s(dir.path(), log);
            EXPECT_TRUE(s.persistent());
            EXPECT_TRUE(log.contains("The settings file " + file.string() + " is damaged"));
            EXPECT_EQ(log.lines().back().level, engine::LogLevel::Warning);
            EXPECT_FALSE(s.hasKey("Coin_Coin"));
            s.writeInt("Coin_Coin", 42);
        }
        auto kept = damagedCopies(dir.path());
        ASSERT_EQ(kept.size(), 1u);
        // The damaged file is moved, not repaired or rewritten, so its content can still be
        // examined.
        EXPECT_EQ(readFile(kept[0]), bytes);
        EXPECT_TRUE(log.contains("kept as " + kept[0].string()));

        Log again = quietLog();
        SettingsStore reopened(dir.path(), again);
        EXPECT_EQ(reopened.readInt("Coin_Coin"), 42);
        // The second start finds a healthy file and has nothing to report.
        EXPECT_EQ(again.lines().size(), 0u);
    }
}

// Each pass overwrites the save with new garbage and opens a store on it. The copies are made in
// quick succession, so their names must differ even then, or the second would replace the first.
TEST(SettingsStore, SecondDamageKeepsBothCopies) {
    TempDir dir;
    Log log = quietLog();
    fs::path file = dir.path() / SettingsStore::kFileName;
    for (int i = 0; i < 2; ++i) {
        std::ofstream(file, std::ios::binary) << "garbage " << i;
        SettingsStore s(dir.path(), log);
    }
    EXPECT_EQ(damagedCopies(dir.path()).size(), 2u);
}

// The folder would have to lie below a regular file, which cannot be created whatever the user's
// permissions are. The store must still accept writes and read them back for as long as it lives.
TEST(SettingsStore, FolderThatCannotBeWrittenKeepsTheStoreInMemory) {
    TempDir dir;
    std::ofstream(dir.path() / "plain-file") << "x";
    Log log = quietLog();
    SettingsStore s(dir.path() / "plain-file" / "yokus", log);
    EXPECT_FALSE(s.persistent());
    EXPECT_TRUE(log.contains("Settings are kept in memory only: the data folder"));
    s.writeInt("Coin_Coin", 5);
    s.writeText("uyeses", "acik");
    EXPECT_EQ(s.readInt("Coin_Coin"), 5);
    EXPECT_EQ(s.readText("uyeses"), "acik");
    EXPECT_TRUE(s.hasKey("uyeses"));
}

// Repeated calls must return the same store: a second one on the same folder would find the save
// held and lose its writes.
TEST(SettingsStore, EngineStoreOpensInTheDataFolderOnce) {
    testing_support::TestGame game;
    SettingsStore& s = SettingsStore::of(game.engine());
    EXPECT_EQ(&s, &SettingsStore::of(game.engine()));
    EXPECT_EQ(s.file(), game.dataDir() / SettingsStore::kFileName);
    s.writeInt("hangidunya", 5);
    EXPECT_TRUE(fs::exists(s.file()));
}
