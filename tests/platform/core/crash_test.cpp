// A game killed in the middle of writing keeps every write it had finished, in a sound file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/settings_store.h"
#include "store_test_util.h"
#include "support/harness.h"

using engine::SettingsStore;
using testing_support::TempDir;

namespace {

constexpr int kKeys = 300;  // writes cycle over these keys, so most writes overwrite

std::string keyFor(int i) {
    return "hangilevel" + std::to_string(i % kKeys - kKeys / 2);
}

// The child: writes key after key and reports each finished write on the pipe, forever.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& dir, int ackFd, int first) {
    engine::Log log;
    log.setEcho(false);
    SettingsStore store(dir, log);
    if (!store.persistent()) _exit(3);
    for (int32_t i = first;; ++i) {
        if (i % 2)
            store.writeInt(keyFor(i), i);
        else
            store.writeText(keyFor(i), std::to_string(i));
        if (write(ackFd, &i, sizeof i) != sizeof i) _exit(4);
    }
}

// Starts a writer, lets it acknowledge at least `atLeast` writes, kills it with SIGKILL and
// returns the index after the last acknowledged write.
int runAndKill(const std::filesystem::path& dir, int first, int atLeast) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        writeUntilKilled(dir, fds[1], first);
    }
    close(fds[1]);
    int32_t last = first - 1, got = 0;
    while (last < first + atLeast - 1 && read(fds[0], &got, sizeof got) == sizeof got)
        last = got;
    kill(pid, SIGKILL);
    // Acknowledgements already in the pipe count too.
    while (read(fds[0], &got, sizeof got) == sizeof got)
        last = got;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    return last + 1;
}

// What the store holds under the key of write i, read with that write's type.
int readBack(const SettingsStore& store, int i) {
    if (i % 2) return store.readInt(keyFor(i), -1);
    std::string text = store.readText(keyFor(i), "-1");
    return std::atoi(text.c_str());
}

}  // namespace

TEST(SettingsStoreCrash, KillDuringWritesKeepsEveryAcknowledgedWrite) {
    TempDir dir;
    int next = 0;
    // Several kills in a row: each run also reopens what the killed one left behind.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        next = runAndKill(dir.path(), next, 3000 + 1700 * round);
        ASSERT_GT(next, 0);

        {
            // The file as the kill left it, write-ahead log included.
            RawDatabase raw(dir.path() / SettingsStore::kFileName);
            EXPECT_EQ(raw.query("PRAGMA integrity_check"), "ok");
        }
        engine::Log log;
        log.setEcho(false);
        SettingsStore store(dir.path(), log);
        ASSERT_TRUE(store.persistent());
        EXPECT_EQ(log.lines().size(), 0u);
        // Each key holds its last acknowledged write, or the one write that was under way when
        // the kill came (index `next`, same key as `next - kKeys`), which may have landed.
        int wrong = 0;
        for (int k = std::max(0, next - kKeys); k < next; ++k) {
            int stored = readBack(store, k);
            bool inFlightKey = k == next - kKeys;
            if (stored != k && !(inFlightKey && stored == next)) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
    }
    RawDatabase raw(dir.path() / SettingsStore::kFileName);
    EXPECT_EQ(raw.query("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(raw.query("SELECT count(*) FROM settings"), std::to_string(kKeys));
}
