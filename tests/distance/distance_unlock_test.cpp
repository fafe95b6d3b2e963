// Buying the locked roads, and roads whose stored file is missing or damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/run_events.h"
#include "distance_fixture.h"
#include "platform/core/event_channel.h"
#include "platform/core/resources.h"

using namespace distance_test;

// Walks both locked roads through a purchase that fails and one that succeeds. The prices follow
// from the rows: 49999 is 1 short of 50000, and 174000 is 1000 short of 175000. The key column is
// the index of the unlock flag, which differs from the road number: road 1 uses 2 and road 2 uses
// 4.
TEST(DistanceUnlock, LockedRoadsAreBoughtByTheFirstPressAndStartedByTheNext) {
    struct Case {
        int road, key, coins;
        int missing;  // shown on the notice; 0: bought
    } cases[] = {
        {1, 2, 49999, 1},
        {1, 2, 50000, 0},
        {2, 4, 174000, 1000},
        {2, 4, 200000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("road " + std::to_string(c.road) + " with " + std::to_string(c.coins));
        DistanceScene s;
        engine::Engine& e = s.e();
        // Written through the key and before the subscription below, so the balances heard later
        // come from the purchase alone.
        keys::Coin_Coin().write(e, c.coins);
        std::vector<int> notices;
        int reopened = 0;
        // These callbacks stand in for the menus and record what the menus would be asked to show.
        s.way->menuCalls.notEnoughMoney = [&](int missing) { notices.push_back(missing); };
        s.way->menuCalls.reopenWorldList = [&] { ++reopened; };
        std::vector<int> balances;  // what the coin counter is told
        // The subscription lasts as long as this object, so it has to be kept in a variable
        // through both presses.
        engine::Subscription counter = engine::EventChannel::of(e).subscribe<CoinsChanged>(
            [&](const CoinsChanged& c) { balances.push_back(c.balance); });
        const int piecesBefore = s.way->saygenelparca;

        s.way->LoadLevel(c.road);
        EXPECT_NE(GameMManager::state(), GameState::Play) << "the first press never starts it";
        EXPECT_FALSE(s.way->readyForCreate);
        // 50 is the world number a distance run stores at its start, so any other value means that
        // no run was entered.
        EXPECT_NE(keys::hangidunya().read(e), 50);
        // A refused purchase may only raise the notice: balance, unlock flag and world list stay
        // as they were, and there is no second press to test.
        if (c.missing) {
            EXPECT_EQ(notices, std::vector<int>{c.missing});
            EXPECT_EQ(keys::Coin_Coin().read(e), c.coins);
            EXPECT_EQ(keys::Single_Player2_DunyaActive(c.key).read(e), 0);
            EXPECT_EQ(reopened, 0);
            continue;
        }
        EXPECT_TRUE(notices.empty());
        const int price = c.road == 1 ? WayCreator::kRoad1Price : WayCreator::kRoad2Price;
        EXPECT_EQ(keys::Coin_Coin().read(e), c.coins) << "nothing is paid before the yes";
        // Only the yes button of the confirmation pays, sets the flag and reopens the world list.
        // The road itself still waits for another press.
        ASSERT_TRUE(s.game.click("OnayEvetButton"));
        EXPECT_EQ(keys::Coin_Coin().read(e), c.coins - price);
        EXPECT_EQ(keys::Single_Player2_DunyaActive(c.key).read(e), 1);
        EXPECT_EQ(reopened, 1);
        // Exactly one announcement is expected, with the balance after payment: 200000 - 175000 =
        // 25000 for road 2.
        EXPECT_EQ(balances, std::vector<int>{c.coins - price});

        // With the flag set the same call starts the run. The balance is compared again, since a
        // second payment would go unnoticed otherwise.
        s.way->LoadLevel(c.road);
        s.steps(3);
        EXPECT_EQ(GameMManager::state(), GameState::Play);
        EXPECT_EQ(keys::Coin_Coin().read(e), c.coins - price) << "paid once";
        EXPECT_GT(s.way->saygenelparca, piecesBefore);
        // The closing bar is part of the text so that the road number is matched whole, not as the
        // start of a longer one.
        EXPECT_TRUE(s.game.log().contains("progression start Start | LOADLEVEL" +
                                          std::to_string(c.road) + " |"));
    }
}

TEST(DistanceUnlock, RoadZeroIsFreeAndAPressOnAnUnknownRoadChangesNothing) {
    DistanceScene s;
    engine::Engine& e = s.e();
    // A marker value, so that an untouched key can be told from one that was written.
    keys::hangidunya().write(e, -1);
    // One below the range of 0 to 2, one just above it and one far outside.
    for (int road : {-1, 3, 99}) {
        s.way->LoadLevel(road);
        EXPECT_TRUE(
            s.game.log().contains("distance road " + std::to_string(road) + " cannot be started"));
    }
    EXPECT_EQ(keys::hangidunya().read(e), -1);
    // Asks for existence and not for a value, because a read could not tell a stored number from a
    // default.
    EXPECT_FALSE(keys::Single2PlayerLevel().exists(e));
    EXPECT_FALSE(s.way->readyForCreate);
    s.way->LoadLevel(0);
    EXPECT_TRUE(s.way->readyForCreate);
}

// A resources folder of its own, holding the given road files.
struct RoadFolder {
    // Owns the folder, so the object has to stay in scope while roads are loaded from it.
    testing_support::TempDir dir;
    explicit RoadFolder(const std::vector<std::pair<std::string, std::string>>& files) {
        std::filesystem::create_directories(dir.path() / "Roads");
        // Each stream is a temporary that closes at the end of its statement, so the text is on
        // disk before anything reads it.
        for (const auto& [name, text] : files)
            std::ofstream(dir.path() / "Roads" / name) << text;
    }
};

TEST(DistanceUnlock, MissingAndDamagedRoadFilesLeaveTheirSlotEmpty) {
    // The smallest road that is accepted: four points form one segment, whose two anchors take the
    // two angles.
    const std::string good = R"({"WayList": [{"position": [0, 2, 0]}, {"position": [40, 2, 0]},
        {"position": [80, 2, 0]}, {"position": [120, 2, 0]}], "WayAngle": [0, 0]})";
    // File 0 is whole, file 1 breaks off in the middle of its list and file 2 is not written.
    RoadFolder folder({{"0.json", good}, {"1.json", "{\"WayList\": [1, 2"}});
    testing_support::TestGame game;
    engine::Resources& resources = game.engine().resources();
    resources.setRoot(folder.dir.path());
    auto roads = loadStoredRoads(resources, game.log());
    // The list keeps three slots whatever could be read, so an index is still the road's number.
    ASSERT_EQ(roads.size(), 3u);
    EXPECT_TRUE(roads[0]);
    EXPECT_FALSE(roads[1]);
    EXPECT_FALSE(roads[2]);
    EXPECT_TRUE(game.log().contains("distance road Roads/1.json is damaged (not a JSON object)"));
    EXPECT_TRUE(game.log().contains("distance road Roads/2.json is missing"));
}

TEST(DistanceUnlock, ADamagedRoadIsNotSoldAndNotStarted) {
    DistanceScene s;
    engine::Engine& e = s.e();
    // More than the 50000 road 1 costs, so a refusal can only come from the empty slot and not
    // from the balance.
    keys::Coin_Coin().write(e, 60000);
    s.way->roads[1].reset();  // as its file would leave it
    s.way->LoadLevel(1);
    EXPECT_EQ(keys::Coin_Coin().read(e), 60000);
    EXPECT_EQ(keys::Single_Player2_DunyaActive(2).read(e), 0);
    EXPECT_NE(GameMManager::state(), GameState::Play);
    EXPECT_TRUE(s.game.log().contains("distance road 1 cannot be started"));
}

TEST(DistanceRoads, RecordsAreReadOrRefusedWithTheReason) {
    // An empty error marks a record that must be read; points and angles are then the sizes after
    // evening out. In the second row five points become four, which make one segment with two
    // anchors, so the single angle is filled up to two.
    struct Case {
        const char* text;
        const char* error;  // empty: read
        size_t points, angles;
    } cases[] = {
        {R"({"WayList": [{"position": [0,0,0]}, {"position": [1,0,0]}, {"position": [2,0,0]},
             {"position": [3,0,0]}], "WayAngle": [0, 0]})",
         "", 4, 2},
        // A surplus point and a missing angle are evened out.
        {R"({"WayList": [{"position": [0,0,0]}, {"position": [1,0,0]}, {"position": [2,0,0]},
             {"position": [3,0,0]}, {"position": [4,0,0]}], "WayAngle": [5]})",
         "", 4, 2},
        {"[]", "not a JSON object", 0, 0},
        {"{", "not a JSON object", 0, 0},
        {R"({"WayAngle": []})", "\"WayList\" is not a list of points", 0, 0},
        {R"({"WayList": [{"position": [0,0]}]})", "point 0 has no position of three numbers", 0, 0},
        {R"({"WayList": [{"position": [0,"a",0]}]})", "point 0 has no position", 0, 0},
        {R"({"WayList": [{"position": [0,0,0]}]})", "a road needs at least four points", 0, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        auto way = parseWayData(c.text, error);
        if (*c.error) {
            EXPECT_FALSE(way) << c.text;
            // Compared as a prefix, so a row may give only the opening words of the reason.
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
            continue;
        }
        ASSERT_TRUE(way) << error;
        EXPECT_EQ(way->WayList.size(), c.points);
        EXPECT_EQ(way->WayAngle.size(), c.angles);
    }
    // What the authoring tools write reads back the same.
    WayData flat = flatRoad(300);
    std::string error;
    auto again = parseWayData(wayDataJson(flat), error);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->WayList.back().position, flat.WayList.back().position);
}
