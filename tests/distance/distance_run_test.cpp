// A run on a stored road: how it starts, how the road is built ahead of the vehicle and removed
// behind it, coins and fuel cans, the distance and the best distance, and the failure panel.
#include <gtest/gtest.h>

#include "distance/distance_scene.h"
#include "distance_fixture.h"
#include "level/level_end.h"
#include "level/level_scene.h"
#include "objects/score_item.h"
#include "platform/physics/physics_collider.h"
#include "platform/render/text_mesh.h"

using namespace distance_test;

namespace {

// Returns the ground points of a piece, or an empty list when it has no ground child or no edge
// collider. Callers assert on the size before they use front() or back().
std::vector<Vec2> colliderLine(SceneObject& piece) {
    SceneObject* c = piece.findChild("MeshPieceFizikyakup");
    auto* edge = c ? c->getComponent<engine::EdgeCollider>() : nullptr;
    return edge ? edge->points() : std::vector<Vec2>{};
}

}  // namespace

TEST(DistanceRun, StartHandsTheRunOverAndStandsTheVehicleAtTheStart) {
    DistanceScene s;
    ASSERT_TRUE(s.way);
    ASSERT_TRUE(startDistanceRoad(s.e(), 0));
    s.game.runFrames(1);
    engine::Engine& e = s.e();
    EXPECT_EQ(GameMManager::state(), GameState::Play);
    EXPECT_EQ(keys::hangidunya().read(e), 50);
    EXPECT_EQ(keys::hangilevel(50).read(e), 1);
    EXPECT_EQ(keys::hangilevel(-10000).read(e), -10000);
    EXPECT_EQ(keys::Anasayfami().read(e), "hayir");
    EXPECT_EQ(keys::GameType().read(e), "Single2Player");
    EXPECT_EQ(keys::WorldList().read(e), "SinglePlayer2");
    EXPECT_EQ(keys::WorldLevel("SinglePlayer2").read(e), "Dunya0");
    EXPECT_EQ(keys::FuelActive().read(e), 1);
    EXPECT_EQ(keys::Single2PlayerLevel().read(e), 0);
    EXPECT_EQ(keys::PatinajName().read(e), "toz");
    SceneObject* body = e.find("Body");
    ASSERT_TRUE(body);
    // The start point is x = 55.5, which reads as 0m: the distances in these tests work out as x -
    // 55 with the fraction dropped.
    EXPECT_NEAR(body->position().x, 55.5f, 0.5f);
    EXPECT_EQ(s.game.text("MesafeText"), "0m");
    EXPECT_EQ(s.game.text("MesafeBestText"), "0m");
    EXPECT_TRUE(s.game.log().contains("progression start Start | LOADLEVEL0 |"));
}

TEST(DistanceRun, PiecesAreCutAheadOfTheVehicleOneStepAtATimeAndJoin) {
    DistanceScene s;
    startDistanceRoad(s.e(), 0);
    SceneObject& body = s.standIn();
    // Six steps are more than two pieces need, so the count of two shows that building stops by
    // itself and not for lack of time.
    s.steps(6);
    auto pieces = s.pieces();
    ASSERT_EQ(pieces.size(), 2u) << "0 to 120, then 120 to 240, then building waits";
    EXPECT_EQ(pieces[0]->tag(), "Way");
    // A piece stands at its right end: the one covering 0 to 120 has x = 120.
    EXPECT_FLOAT_EQ(pieces[0]->position().x, 120);
    EXPECT_FLOAT_EQ(pieces[1]->position().x, 240);
    std::vector<Vec2> first = colliderLine(*pieces[0]), second = colliderLine(*pieces[1]);
    ASSERT_GT(first.size(), 2u);
    ASSERT_GT(second.size(), 2u);
    // The upper bound is exclusive, so the first piece ends at the last road point below 120. The
    // second has to start from that same point, or the ground would have a hole at the joint.
    for (Vec2 p : first) {
        EXPECT_GE(p.x, 0);
        EXPECT_LT(p.x, 120);
    }
    // Each piece starts with the last point of the one before.
    EXPECT_FLOAT_EQ(first.back().x, second.front().x);
    EXPECT_EQ(s.way->saygenelparca, 2);

    // From 55.5 the built road reached 184.5 ahead, which was enough. From 121 only 119 are left
    // before 240, so one more piece is cut, up to 360, and then building waits again.
    body.setPosition(Vec3(121, 10, 0));
    s.steps(3);
    EXPECT_EQ(s.pieces().size(), 3u);
    EXPECT_FLOAT_EQ(s.way->lastPositionX, 360);
}

TEST(DistanceRun, LongRunKeepsOnlyThePiecesNearTheVehicle) {
    DistanceScene s;
    // Without this key LoadLevel would ask for the price of road 2 instead of starting the run.
    keys::Single_Player2_DunyaActive(4).write(s.e(), 1);  // road 2, the longest, unlocked
    startDistanceRoad(s.e(), 2);
    SceneObject& body = s.standIn();
    size_t most = 0;
    int mostItems = 0;
    // At 4 units a frame a piece of 120 lasts 30 frames, so building and removal have time to keep
    // up. The peaks are taken every frame because a pile-up in the middle of the run could be gone
    // by its end.
    for (float x = 55; x < 5500; x += 4) {
        body.setPosition(Vec3(x, 60, 0));
        s.game.runFrames(1);
        most = std::max(most, s.pieces().size());
        mostItems = std::max(mostItems, s.count("Coin") + s.count("Fuel"));
    }
    // The counter holds the pieces built, not those alive: 5500 / 120 is about 45.8, so the 46th
    // piece must have been started.
    EXPECT_GT(s.way->saygenelparca, 45);
    EXPECT_LE(most, 4u) << "pieces more than 150 behind are removed";
    // A few pieces' worth; kept under the level parent they would pile up in the hundreds.
    EXPECT_LE(mostItems, 60) << "coins and cans go with their piece";
    SceneObject* wall = s.e().find("BackWall");
    ASSERT_TRUE(wall);
    EXPECT_GT(wall->position().x, 16);
}

TEST(DistanceRun, CoinGroupsFuelCansAndTheirValues) {
    DistanceScene s;
    startDistanceRoad(s.e(), 0);
    s.standIn(Vec3(250, 10, 0));
    s.game.runFrames(1);
    std::vector<Vec2> points;  // a flat road thinned as a piece is: a point every 4 units
    for (int x = 0; x <= 1000; x += 4)
        points.push_back({static_cast<float>(x), 2});
    SceneObject& holder = s.e().createObject("Holder", s.way->levelParent.get());
    s.way->placeCoinsAndFuel(points, &holder);
    std::vector<float> coinX, canX;
    for (int i = 0; i < holder.childCount(); ++i) {
        SceneObject* c = holder.child(i);
        auto* item = c->getComponent<ScoreItem>();
        ASSERT_TRUE(item);
        // Cans and coins share the ScoreItem component and are told apart by its type. Only coins
        // go on to the score and label checks.
        if (item->type == ScoreType::Fuel) {
            canX.push_back(c->position().x);
            EXPECT_FLOAT_EQ(c->localScale().x, 1.2f);
            continue;
        }
        coinX.push_back(c->position().x);
        EXPECT_EQ(item->Score, 30) << "the value while the vehicle is at x = 250";
        auto* label = c->child(0)->getComponent<engine::TextMesh>();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text, "30");
    }
    // Groups of five pairs where the previous point passes 150, 450, 750.
    ASSERT_EQ(coinX.size(), 30u);
    // Points lie 4 apart, so the first previous point past 150 is 152 and the group opens at the
    // point after it, 156. In the same way 452 gives 456 and 752 gives 756.
    EXPECT_FLOAT_EQ(coinX.front(), 156);
    EXPECT_FLOAT_EQ(coinX[10], 456);
    EXPECT_FLOAT_EQ(coinX[20], 756);
    // The comparison is strict: 300 is itself a point but does not count as past 300. The previous
    // point has to be 304, which puts the can at 308; 600 and 900 work alike.
    EXPECT_EQ(canX, (std::vector<float>{308, 608, 908}));
    // A group moves this mark 150 beyond its threshold: 150 gives 300, 450 gives 600 and 750 gives
    // 900. The next group would need a point past 1050, and the line ends at 1000.
    EXPECT_FLOAT_EQ(s.way->lastCoinPosition.x, 900);
    EXPECT_FLOAT_EQ(s.way->lastFuelPosition.x, 900);
}

TEST(DistanceRun, BestDistanceIsStoredWhileDrivingAndShownOnFailure) {
    DistanceScene s;
    // Stored before the start, because the label is expected to show the old best as soon as the
    // run begins.
    keys::WorldBest("SinglePlayer2", "Dunya0").write(s.e(), 100);
    startDistanceRoad(s.e(), 0);
    EXPECT_EQ(s.game.text("MesafeBestText"), "100m");
    SceneObject& body = s.standIn();
    body.setPosition(Vec3(1355.7f, 20, 0));
    s.game.runFrames(1);
    EXPECT_EQ(s.way->dist, 1300);
    EXPECT_EQ(keys::WorldBest("SinglePlayer2", "Dunya0").read(s.e()), 1300) << "before the end";
    EXPECT_EQ(s.game.text("MesafeText"), "1,300m");
    EXPECT_EQ(s.game.text("MesafeBestText"), "1,300m");
    // Driving back lowers the current distance, 300 - 55 = 245, but must leave the best untouched.
    body.setPosition(Vec3(300, 20, 0));
    s.game.runFrames(1);
    EXPECT_EQ(s.game.text("MesafeText"), "245m");
    EXPECT_EQ(s.game.text("MesafeBestText"), "1,300m");
    // 20 - 55 would be -35, so this position reaches the lower limit.
    body.setPosition(Vec3(20, 20, 0));
    s.game.runFrames(1);
    EXPECT_EQ(s.way->dist, 0) << "never below 0";

    body.setPosition(Vec3(500, 20, 0));
    s.game.runFrames(1);
    LevelEnd::of(s.e())->levelfailedgetir("test");
    // The wait leaves time for the failure panel to open and for its numbers to reach their final
    // values.
    s.game.runFrames(150);
    EXPECT_EQ(GameMManager::state(), GameState::Over);
    EXPECT_EQ(s.game.text("DistanceText"), "445m");
    EXPECT_EQ(s.game.text("BestDistanceText"), "1,300m");
    // Another road keeps its own best.
    EXPECT_EQ(keys::WorldBest("SinglePlayer2", "Dunya1").read(s.e()), 0);
}

TEST(DistanceRun, RetryRebuildsTheRoadFromItsStart) {
    DistanceScene s;
    startDistanceRoad(s.e(), 0);
    SceneObject& body = s.standIn();
    for (float x = 55; x < 800; x += 5) {
        body.setPosition(Vec3(x, 30, 0));
        s.game.runFrames(1);
    }
    // A piece is named with the counter's value before it is raised, so the next one built carries
    // exactly this number.
    const int counted = s.way->saygenelparca;
    s.way->LoadLevel(keys::Single2PlayerLevel().read(s.e()));
    s.standIn();
    s.steps(6);
    auto pieces = s.pieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FLOAT_EQ(pieces[0]->position().x, 120);
    EXPECT_EQ(pieces[0]->name(), "AnaParca" + std::to_string(counted)) << "the counter goes on";
    // Still 0 after the rebuild: the reset cleared it, and the 240 units built so far end before
    // the first can, which needs a point past 300.
    EXPECT_EQ(s.way->lastFuelPosition.x, 0);
}

TEST(DistanceRun, TheEndOfTheRoadAddsNoGround) {
    DistanceScene s;
    startDistanceRoad(s.e(), 0);
    SceneObject& body = s.standIn();
    // A road of 200 units replaces the stored one before any piece is cut. The drive to 700 then
    // leaves the last piece with points, which ends at 240, far enough behind to be removed.
    s.way->way.clear();
    for (int x = 0; x <= 200; x += 2)
        s.way->way.push_back(Vec3(static_cast<float>(x), 2, 0));
    for (float x = 55; x < 700; x += 5) {
        body.setPosition(Vec3(x, 10, 0));
        s.game.runFrames(1);
    }
    int ground = 0;
    for (SceneObject* piece : s.pieces())
        ground += piece->childCount();
    // Without living pieces the sum of 0 below would prove nothing.
    EXPECT_GE(s.pieces().size(), 2u);
    EXPECT_EQ(ground, 0) << "pieces past the last point hold nothing";
}

TEST(DistanceRun, LevelRunsAfterwardsLeaveTheStoredRoadAlone) {
    DistanceScene s;
    EXPECT_FALSE(s.e().find("BackWall")) << "no wall outside a road run";
    startDistanceRoad(s.e(), 0);
    s.steps(3);
    EXPECT_TRUE(s.e().find("BackWall"));
    EXPECT_TRUE(s.e().find("MesafeGosterge"));
    const int built = s.way->saygenelparca;
    s.way->setEnabled(false);  // as the menus do for the other distance worlds
    EXPECT_FALSE(s.e().find("BackWall"));
    // Enabled again before the level starts, so that what keeps the road unbuilt is the level run
    // and not a disabled component.
    s.way->setEnabled(true);
    playLevel(s.e(), 0, 1);
    s.game.runSeconds(3);
    EXPECT_EQ(s.way->saygenelparca, built);
    EXPECT_FALSE(s.e().find("BackWall"));
    EXPECT_FALSE(s.e().find("MesafeGosterge")) << "the distance display goes with the road";
    EXPECT_EQ(keys::WorldBest("SinglePlayer2", "Dunya0").read(s.e()), 0);
}

TEST(DistanceRun, DrivingOnPicksUpTheFuelCansAlongTheRoad) {
    DistanceScene s;
    startDistanceRoad(s.e(), 0);
    s.game.runFrames(1);
    ASSERT_TRUE(s.game.press("GasButton"));
    s.game.runSeconds(60);
    EXPECT_TRUE(s.game.log().contains("fuel refilled"));
    EXPECT_EQ(GameMManager::state(), GameState::Play) << "the tank lasts from can to can";
    EXPECT_GT(s.way->dist, 400);
}
