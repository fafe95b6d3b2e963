// A save the game cannot write is played read-only and left exactly as it was; only a file that
// fails the header or integrity check, or is another program's database, is set aside.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "platform/core/settings_store.h"
#include "store_test_util.h"
#include "support/harness.h"

using engine::Log;
using engine::SettingsStore;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk, so two readings can be compared exactly.
std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Adds one for each file name with the set-aside prefix; whatever follows the prefix does not
// matter.
size_t damagedCopies(const fs::path& dir) {
    size_t n = 0;
    for (auto& e : fs::directory_iterator(dir))
        n += e.path().filename().string().starts_with("settings.db.damaged-");
    return n;
}

// A save of 1,234 coins on the given folder, closed as the game closes it.
void makeSave(const fs::path& dir) {
    // The store is a temporary that closes at the end of the statement, so the file is released
    // before a test opens or spoils it.
    Log log;
    SettingsStore(dir, log).writeInt("Coin_Coin", 1234);
}

struct Case {
    const char* what;
    // Makes the save unwritable and returns the guard that must stay alive while the store is
    // open, or null if the obstacle needs no guard.
    std::function<std::unique_ptr<Unwritable>(const fs::path& dir)> spoil;
    SettingsStore::SaveProblem problem;
};

TEST(SaveAccess, ASaveThatCannotBeWrittenIsPlayedReadOnlyAndKept) {
    const Case cases[] = {
        {"read-only folder", [](const fs::path& d) { return std::make_unique<Unwritable>(d); },
         SettingsStore::SaveProblem::CannotWrite},
        {"read-only file",
         [](const fs::path& d) { return std::make_unique<Unwritable>(d / "settings.db"); },
         SettingsStore::SaveProblem::CannotWrite},
        {"a directory where the write-ahead log goes",
         [](const fs::path& d) {
             // SQLite cannot create its log file where a directory of that name stands, although
             // the folder and the save are both writable.
             fs::create_directory(d / "settings.db-wal");
             return std::unique_ptr<Unwritable>();
         },
         SettingsStore::SaveProblem::CannotWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        makeSave(dir.path());
        std::string before = bytesOf(dir.path() / "settings.db");
        {
            auto guard = c.spoil(dir.path());
            // Where the permissions have no effect, the store could write after all and the
            // expectations below would not apply.
            if (guard && !guard->holds()) GTEST_SKIP() << "the file system ignores " << c.what;
            Log log;
            SettingsStore s(dir.path(), log);
            EXPECT_EQ(s.readInt("Coin_Coin"), 1234);
            EXPECT_FALSE(s.persistent());
            EXPECT_EQ(s.saveProblem(), c.problem);
            EXPECT_TRUE(log.contains("the game plays with it read-only")) << c.what;
            // The new value is visible to this store only: after it closes, the file still has its
            // old bytes and a fresh store reads 1234, not 5000.
            s.writeInt("Coin_Coin", 5000);
            EXPECT_EQ(s.readInt("Coin_Coin"), 5000) << "the game plays on in memory";
        }
        EXPECT_EQ(bytesOf(dir.path() / "settings.db"), before) << "the save is left as it was";
        EXPECT_EQ(damagedCopies(dir.path()), 0u);
        // Clears the directory left by the last case so that the save can be opened normally;
        // where there is none, this does nothing.
        fs::remove_all(dir.path() / "settings.db-wal");
        Log log;
        EXPECT_EQ(SettingsStore(dir.path(), log).readInt("Coin_Coin"), 1234);
    }
}

// The first store stays open, so its commits may still be in the write-ahead log and not in the
// main file. The second must read through that log: reading the main file alone could give an
// older value than 1234.
TEST(SaveAccess, TheLatestCommitsAreReadFromTheLogOfAHeldSave) {
    TempDir dir;
    Log log;
    SettingsStore first(dir.path(), log);
    first.writeInt("Coin_Coin", 1);
    first.writeInt("Coin_Coin", 1234);
    SettingsStore second(dir.path(), log);
    EXPECT_EQ(second.saveProblem(), SettingsStore::SaveProblem::HeldByAnotherCopy);
    EXPECT_EQ(second.readInt("Coin_Coin"), 1234);
}

// The file is sound SQLite in each case but not this store's: a foreign table, a settings table
// with other columns, or a view.
TEST(SaveAccess, AnotherProgramsDatabaseIsSetAsideLikeADamagedOne) {
    for (const char* schema :
         {"CREATE TABLE scores (name TEXT, points INTEGER)", "CREATE TABLE settings (a, b, c)",
          "CREATE VIEW settings2 AS SELECT 1"}) {
        SCOPED_TRACE(schema);
        TempDir dir;
        std::ofstream(dir.path() / "settings.db").flush();  // an empty file is an empty database
        {
            // The raw connection must close before the store opens the file, hence the inner
            // block.
            RawDatabase raw(dir.path() / "settings.db");
            ASSERT_TRUE(raw.exec(schema));
        }
        // The first start sets the foreign file aside and says so. The second finds the new save
        // and must neither warn nor move anything.
        for (int start = 0; start < 2; ++start) {
            Log log;
            SettingsStore s(dir.path(), log);
            EXPECT_TRUE(s.persistent());
            EXPECT_EQ(s.saveProblem(), SettingsStore::SaveProblem::None);
            EXPECT_EQ(log.contains("another kind of database"), start == 0);
            s.writeInt("Coin_Coin", 7);
        }
        EXPECT_EQ(damagedCopies(dir.path()), 1u) << "set aside once, then the new save is used";
    }
}

}  // namespace
