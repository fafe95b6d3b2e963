// What a run's end earns is stored at the moment of the end: a game that exits right then
// (`--exit-on-end`, or a player quitting while the result panel is on its way) keeps it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/settings_store.h"
#include "support/harness.h"
#include "ui/settings_keys.h"

namespace {

TEST(RunEnd, TheUnlockIsStoredBeforeTheGameExits) {
    for (int world : {0, 1}) {
        SCOPED_TRACE(world);
        testing_support::TempDir data;
        std::string cmd = std::string(YOKUS_BINARY) + " --headless --play " +
                          std::to_string(world) + ":1 --autopilot --exit-on-end --data-dir " +
                          data.path().string() + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        engine::Log log;
        engine::SettingsStore store(data.path(), log);
        auto key = yokus::keys::HangiLeveldeyiz(world);
        ASSERT_TRUE(key);
        EXPECT_EQ(key->read(store), 2) << "level 2 unlocked";
        EXPECT_GT(store.readInt("Coin_Coin"), 0) << "the run's coins";
    }
}

}  // namespace
