// What an endless or distance world has built shows in its level dump, and fuel runs out only
// where the player sees a gauge.
#include <gtest/gtest.h>

#include <string>

#include "core/run_state.h"
#include "devtools/level_dump.h"
#include "flow/menu_scene.h"
#include "objects/score_item.h"

using namespace menus_test;

TEST(LevelDump, EndlessAndDistanceWorldsReportWhatTheyBuilt) {
    struct Case {
        int world;
        bool pieces;  // ground pieces (the block path builds blocks instead)
        bool fuel;    // a can among the first things built
    };
    for (Case c : {Case{3, true, false}, Case{5, true, false}, Case{6, false, true}}) {
        SCOPED_TRACE("world " + std::to_string(c.world));
        MenuScene s;
        auto dump = dumpLevel(s.e(), c.world, 1);
        EXPECT_EQ(dump["world"], c.world);
        ASSERT_EQ(dump["pieces"].empty(), !c.pieces);
        if (c.pieces) {
            const auto& piece = dump["pieces"][0];
            EXPECT_EQ(piece["name"].get<std::string>().rfind("AnaParca", 0), 0u);
            EXPECT_EQ(piece["x"][0], 0);
            EXPECT_EQ(piece["x"][1], 102) << "one endless piece is 102 units long";
            EXPECT_FALSE(piece["colliders"][0]["points"].empty());
        } else {
            EXPECT_EQ(dump["objects"].size(), 10u) << "the first ten blocks";
        }
        EXPECT_EQ(!dump["fuel"].empty(), c.fuel);
    }
}

// A can touched fills the tank; where no gauge shows, the tank never runs dry.
TEST(FuelGauge, OnlyAShownGaugeRunsOut) {
    struct Case {
        int world;
        bool runsOut;
    };
    for (Case c : {Case{0, false}, Case{3, false}, Case{6, true}}) {
        SCOPED_TRACE("world " + std::to_string(c.world));
        MenuScene s([](engine::Engine& e) {
            keys::Single_Player2().write(e, 1);
            keys::Single_Player2_DunyaActive(6).write(e, 1);
        });
        playLevelAtFirstFrame(s.e(), c.world, 1);
        s.game.runSeconds(1);
        refillFuel(s.e());
        s.game.runSeconds(45);
        EXPECT_EQ(LevelEnd::of(s.e())->endReason == "fuel", c.runsOut);
    }
}

// A fuel world started from the command line goes its button's way: the tank is full at the
// start and, with nobody driving to a can, the run ends for fuel once it is burnt.
TEST(FuelGauge, AFuelWorldStartsFullAndEndsWhenTheTankIsEmpty) {
    for (int world : {5, 6}) {
        SCOPED_TRACE("world " + std::to_string(world));
        MenuScene s([](engine::Engine& e) {
            keys::Single_Player2().write(e, 1);
            for (int n : {5, 6})
                keys::Single_Player2_DunyaActive(n).write(e, 1);
        });
        playLevelAtFirstFrame(s.e(), world, 1);
        s.game.runSeconds(1.5);
        EXPECT_TRUE(s.shown("Benzin"));
        EXPECT_EQ(FuelGauge::of(s.e()).count, "39") << "one second of a full tank burnt";
        s.game.runSeconds(45);
        EXPECT_EQ(LevelEnd::of(s.e())->endReason, "fuel");
        EXPECT_EQ(s.state(), GameState::Over);
    }
}
