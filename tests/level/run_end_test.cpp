// What a run's end earns is stored at the moment of the end: a game that exits right then
// (`--exit-on-end`, or a player quitting while the result panel is on its way) keeps it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "core/settings_keys.h"
#include "platform/core/settings_store.h"
#include "support/harness.h"

namespace {

struct EndCase {
    int world;
    std::function<void(engine::SettingsStore&)> check;  // what the end earned is there
};

TEST(RunEnd, WhatTheEndEarnsIsStoredBeforeTheGameExits) {
    namespace keys = yokus::keys;
    const EndCase cases[] = {
        {0,
         [](engine::SettingsStore& s) {
             EXPECT_EQ(keys::HangiLeveldeyiz(0)->read(s), 2) << "level 2 unlocked";
             EXPECT_GT(s.readInt("Coin_Coin"), 0) << "the run's coins";
         }},
        {1,
         [](engine::SettingsStore& s) {
             EXPECT_EQ(keys::HangiLeveldeyiz(1)->read(s), 2) << "level 2 unlocked";
             EXPECT_GT(keys::BestTime(1, 1).read(s), 0) << "the level's best time";
         }},
        {4,
         [](engine::SettingsStore& s) {
             EXPECT_GT(keys::WorldBest(yokus::values::SinglePlayer2, "Dunya3").read(s), 0)
                 << "the world's best distance";
         }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.world);
        testing_support::TempDir data;
        std::string cmd = std::string(YOKUS_BINARY) + " --headless --play " +
                          std::to_string(c.world) + ":1 --autopilot --exit-on-end --data-dir " +
                          data.path().string() + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        engine::Log log;
        engine::SettingsStore store(data.path(), log);
        c.check(store);
    }
}

}  // namespace
