// Building roads into a scene: piece groups, ground objects, their meshes, materials and
// colliders, the start and finish moves, errors, and the test hill.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "devtools/road_dump.h"
#include "level/road_text.h"
#include "level/yol_ciz.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/ui/ui_graphics.h"
#include "support/harness.h"
#include "support/road_corpus.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using yokus::RoadBuildParams;
using yokus::YolCiz;

namespace {

// The grey is arbitrary. What the tests use is the size, since texture coordinates are worked out
// from the width and height of the material's texture.
std::shared_ptr<engine::Material> solidMaterial(int w, int h) {
    return engine::Material::create(engine::Texture::solid(w, h, {128, 128, 128, 255}));
}

// Each test gets a fresh game and road scene. `game` must stay declared before `yol`, whose
// initializer already uses the engine.
class RoadScene : public ::testing::Test {
  protected:
    testing_support::TestGame game;
    YolCiz& yol = yokus::makeRoadScene(game.engine());

    // With all three materials set, a build has none to load by path. The surface and the ground
    // below it differ in height (128 and 256), so mapping by the wrong one shows.
    void SetUp() override {
        yol.zeminmetaryeli = solidMaterial(256, 128);
        yol.zeminmetaryeliters = solidMaterial(256, 128);
        yol.zeminaltimetaryeli = solidMaterial(256, 256);
    }

    engine::Engine& engine() { return game.engine(); }
    SceneObject* find(const char* name) { return engine().find(name); }
    void setState(yokus::GameState s) { yokus::GameMManager::instance->gameState = s; }
    // The object must carry a mesh filter with a mesh, as nothing is checked here. The collider
    // object qualifies too, although it has no renderer.
    static engine::Mesh& meshOf(SceneObject* o) {
        return *o->getComponent<engine::MeshFilter>()->mesh;
    }
};

}  // namespace

TEST_F(RoadScene, WorldZeroLevelOneBuildsOnePieceWithItsThreeGroundObjects) {
    auto result =
        yol.LevelOlustur(testing_support::roadSample("w0_level1"), RoadBuildParams::world0());
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.pieces.size(), 1u);
    SceneObject* group = find("AnaParca0");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->tag(), "Way");
    EXPECT_EQ(group->parent(), yol.levelParent.get());
    ASSERT_EQ(group->childCount(), 3);
    // The other tests also reach the ground objects by this child order: surface, ground below,
    // collider.
    SceneObject* surface = group->child(0);
    SceneObject* under = group->child(1);
    SceneObject* collider = group->child(2);
    EXPECT_EQ(surface->name(), "MeshPieceyakup");
    EXPECT_EQ(under->name(), "MeshPieceZeminAlti");
    EXPECT_EQ(collider->name(), "MeshPieceFizikyakup");
    EXPECT_EQ(surface->position(), Vec3(0, 0, -0.1f));
    // The lower strip's upper edge is 50 above the road points in its mesh, so at -49 it ends 1
    // above them. The surface reaches 2 above them and covers that edge.
    EXPECT_EQ(under->position(), Vec3(0, -49, -0.1f));
    EXPECT_EQ(collider->position(), Vec3(0, 1.34f, 0));

    const auto& points = result.pieces[0].points;
    const size_t n = points.size();
    EXPECT_EQ(meshOf(surface).vertices.size(), 2 * n);
    // Each gap between neighbouring points is a quad of two triangles, hence 6 indices for each of
    // the n - 1 gaps.
    EXPECT_EQ(meshOf(surface).triangles.size(), 6 * (n - 1));
    EXPECT_EQ(meshOf(under).vertices.size(), 2 * n);
    EXPECT_EQ(meshOf(collider).vertices.size(), n);
    EXPECT_EQ(meshOf(surface).vertices[1], Vec3(points[0].x, points[0].y + 2, 0));
    EXPECT_EQ(meshOf(under).vertices[1], Vec3(points[0].x, points[0].y + 50, 0));
    EXPECT_EQ(meshOf(surface).uv.size(), 2 * n);
    EXPECT_FLOAT_EQ(meshOf(surface).uv[1].y, 1);

    auto* edge = collider->getComponent<engine::EdgeCollider>();
    ASSERT_TRUE(edge);
    // The line holds the bare road points. The 1.34 by which it lies higher comes from the
    // object's position alone, so adding it to the points as well would count it twice.
    EXPECT_EQ(edge->points(), points);
    EXPECT_EQ(edge->solidSide(), engine::EdgeCollider::Side::Above);
    EXPECT_FALSE(collider->getComponent<engine::MeshRenderer>());

    auto* top = surface->getComponent<engine::MeshRenderer>();
    auto* fill = under->getComponent<engine::MeshRenderer>();
    ASSERT_TRUE(top && fill);
    // The two strips overlap, so the higher order (7 over 6) keeps the surface in front of the
    // fill.
    EXPECT_EQ(top->sortingLayerName, "Floor");
    EXPECT_EQ(top->sortingOrder, 7);
    EXPECT_EQ(fill->sortingLayerName, "Floor");
    EXPECT_EQ(fill->sortingOrder, 6);
    EXPECT_EQ(top->material, yol.zeminmetaryeli);
    EXPECT_EQ(fill->material, yol.zeminaltimetaryeli);
    // The build writes the render queue into the shared material objects themselves, not into
    // copies.
    EXPECT_EQ(yol.zeminmetaryeli->renderQueue, 2);
    EXPECT_EQ(yol.zeminaltimetaryeli->renderQueue, 1);

    // The counter holds the number the next piece will get, so after AnaParca0 it is 1.
    EXPECT_EQ(yol.saygenelparca, 1);
    EXPECT_EQ(find("StartCollider")->position(), Vec3(30, 61.17f, 0));
    EXPECT_EQ(yol.finishOwner->child(0)->position(), Vec3(279, 73, 0));
    EXPECT_EQ(yol.MeshObject.get(), collider);
}

TEST_F(RoadScene, TexturesMapByTheSizesOfTheWorldMaterials) {
    // The ceiling material gets a size of its own so that a mix-up shows: 512 / 64 would give 8
    // where 512 / 256 gives 2.
    yol.zeminmetaryeliters = solidMaterial(64, 64);
    yol.ZeminYuksekligi = 32;
    yol.ZeminAltixTiling = 4;
    yol.ZeminAltiyTiling = 2;
    // From 512 to 513 in steps of 1 there is a single point, (512, 10), so each strip has just one
    // lower and one upper vertex to check.
    yol.LevelOlustur("Yol512|513|1|sabityukseklik|10Yol", RoadBuildParams::world0());
    SceneObject* group = find("AnaParca0");
    auto& surface = meshOf(group->child(0));
    // Across, 512 / 256 = 2. The lower edge lies at -32 / 128 = -0.25, from ZeminYuksekligi and
    // the texture's height.
    EXPECT_EQ(surface.uv[0], Vec2(2, -0.25f));
    EXPECT_EQ(surface.uv[1], Vec2(2, 1));
    auto& under = meshOf(group->child(1));
    // The fill maps by world position times tiling over texture size: 512 * 4 / 256 = 8 across,
    // and 10 * 2 / 256 = 10 / 128 up. The upper vertex, 50 higher, gives 60 / 128.
    EXPECT_EQ(under.uv[0], Vec2(8, 10 / 128.0f));
    EXPECT_EQ(under.uv[1], Vec2(8, 60 / 128.0f));
    EXPECT_EQ(yol.xTiling, 1);  // the collider's mapping came last

    // A ceiling piece paints with the ceiling material but maps by the surface texture's size.
    RoadBuildParams ceiling{true, 0, 5, 1.34f, yokus::kCeilingColliderName};
    yol.LevelOlustur("Yol512|513|1|sabityukseklik|10Yol", ceiling);
    SceneObject* hump = find("AnaParca1");
    EXPECT_EQ(hump->child(0)->getComponent<engine::MeshRenderer>()->material,
              yol.zeminmetaryeliters);
    EXPECT_EQ(meshOf(hump->child(0)).uv[0], Vec2(2, -0.25f));
    // A ceiling's fill sits at +1, where a floor's sits at -49.
    EXPECT_EQ(hump->child(1)->position(), Vec3(0, 1, -0.1f));
    EXPECT_EQ(hump->child(2)->name(), "UstFizikTekerPatlama");
    // The ceiling's line is 0.59 lower than a floor's would be with the same 1.34, and it is solid
    // from below instead of above.
    EXPECT_EQ(hump->child(2)->position(), Vec3(0, 1.34f - 0.59f, 0));
    EXPECT_EQ(hump->child(2)->getComponent<engine::EdgeCollider>()->solidSide(),
              engine::EdgeCollider::Side::Below);
}

TEST_F(RoadScene, PiecesNumberOnAcrossBuildsAndTurnByTheirAngle) {
    yol.LevelOlustur(testing_support::roadSample("w1_level1"), RoadBuildParams::world1());
    EXPECT_TRUE(find("AnaParca0") && find("AnaParca1"));
    // World 1 lifts its collider line by 1.25, not by the 1.34 of world 0.
    EXPECT_EQ(find("AnaParca1")->child(2)->position(), Vec3(0, 1.25f, 0));
    RoadBuildParams turned = RoadBuildParams::world0();
    turned.aci = 90;
    // The second piece, holding only the finish block, has no points: it still gets its group
    // and three empty ground objects.
    yol.LevelOlustur("Yol0|1|1|sabityukseklik|0,10|11|1|sabityukseklik|0Yol#Bitis1,2,0Bitis",
                     turned);
    // Two pieces from each build: 0 and 1 from the sample, 2 and 3 from the turned road. The piece
    // without points takes a number too.
    EXPECT_EQ(yol.saygenelparca, 4);
    SceneObject* bare = find("AnaParca3");
    ASSERT_TRUE(bare);
    ASSERT_EQ(bare->childCount(), 3);
    EXPECT_TRUE(meshOf(bare->child(0)).vertices.empty());
    EXPECT_TRUE(bare->child(2)->getComponent<engine::EdgeCollider>()->points().empty());
    SceneObject* group = find("AnaParca2");
    ASSERT_TRUE(group);
    EXPECT_FLOAT_EQ(group->rotation(), 90);
    // The collider line turns about the world origin with its group: (10, 1.34) -> (-1.34, 10).
    SceneObject* collider = group->child(2);
    // Point 1 is (10, 0): each of the two records gives only its first x, since a range stops
    // before its end.
    Vec2 end =
        collider->transformPoint(collider->getComponent<engine::EdgeCollider>()->points()[1]);
    EXPECT_NEAR(end.x, -1.34f, 1e-4);
    EXPECT_NEAR(end.y, 10, 1e-4);
    // Destroying a group takes its ground objects along.
    engine().destroyImmediate(*group);
    // Four groups were built and one destroyed, so three remain, the one without points among
    // them.
    EXPECT_EQ(engine().findAll("MeshPieceFizikyakup").size(), 3u);
    EXPECT_EQ(engine().findAll("MeshPieceyakup").size(), 3u);
}

// All three materials are loaded, the ceiling's too, although this build makes only a floor.
TEST_F(RoadScene, UnsetMaterialsAreLoadedByPath) {
    yol.zeminmetaryeli = yol.zeminaltimetaryeli = yol.zeminmetaryeliters = nullptr;
    yol.LevelOlustur("Yol0|9|1Yol", RoadBuildParams::world0());
    ASSERT_TRUE(yol.zeminmetaryeli && yol.zeminaltimetaryeli && yol.zeminmetaryeliters);
    EXPECT_EQ(yol.zeminmetaryeli->name, "Material/Grass");
    EXPECT_EQ(yol.zeminaltimetaryeli->name, "Material/Rocks");
    EXPECT_EQ(yol.zeminmetaryeliters->name, "Material/Tavan");
}

TEST_F(RoadScene, StartAndFinishMoveOnlyWhenTheyShould) {
    setState(yokus::GameState::FirstMenu);
    SceneObject* flag = yol.finishOwner->child(0);
    flag->setPosition(Vec3(5, 5, 0));
    yol.LevelOlustur(testing_support::roadSample("first_menu"), RoadBuildParams::world0());
    EXPECT_EQ(flag->position(), Vec3(5, 5, 0));  // the first-menu road moves no finish
    EXPECT_EQ(find("StartCollider")->position(), Vec3(30, 61.17f, 0));
    // Later start blocks only set the height.
    find("StartCollider")->setPosition(Vec3());
    // The start object was just put back at the origin, so any move by the next build would show.
    setState(yokus::GameState::Play);
    yol.LevelOlustur("Baslangic7,8,0BaslangicYol0|1|1YolBitis9,10,0Bitis",
                     RoadBuildParams::world0());
    EXPECT_EQ(find("StartCollider")->position(), Vec3());
    // 8 is the middle value of the start block "7,8,0".
    EXPECT_EQ(yol.yolyuksekligi, 8);
    EXPECT_EQ(flag->position(), Vec3(9, 10, 0));
    // Without a "Bitis" the flag stays where it is.
    yol.LevelOlustur("Yol0|1|1Yol", RoadBuildParams::world0());
    EXPECT_EQ(flag->position(), Vec3(9, 10, 0));
}

TEST_F(RoadScene, AnErrorLogsOneLineAndKeepsThePiecesBuilt) {
    yol.finishOwner->child(0)->setPosition(Vec3(5, 5, 0));
    // Three pieces: the first is good, the second holds an object record and then a record that
    // lacks a field, and the third would be good. The build stops at the bad record, so the third
    // piece and the finish block have no effect.
    auto result = yol.LevelOlustur(
        "Yol0|10|2Yol#Yol103|61|10|sabityataykutu,0|10|1|asagicukurYol#Yol0|9|1YolBitis1,2,0Bitis",
        RoadBuildParams::world0());
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.pieces.size(), 1u);
    EXPECT_TRUE(find("AnaParca0"));
    EXPECT_FALSE(find("AnaParca1"));
    // The failed piece uses up no number, so the next build would go on with 1.
    EXPECT_EQ(yol.saygenelparca, 1);
    EXPECT_EQ(game.log().errorCount(), 1);
    // Pieces and records are counted from 0 in the message: "piece 1, record 1" is the second
    // record of the second piece.
    EXPECT_TRUE(game.log().contains("record \"0|10|1|asagicukur\" (piece 1, record 1), field 5"));
    EXPECT_EQ(yol.finishOwner->child(0)->position(), Vec3(5, 5, 0));
    // The object before the error was handed on.
    SceneObject* block = find("TestKutu_-1");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->position(), Vec3(103, 61, 0));
}

// A finish block that does not read is an error in every state, also where no flag would move.
TEST_F(RoadScene, AMalformedFinishBlockIsAnErrorOutsideARunToo) {
    for (auto state : {yokus::GameState::FirstMenu, yokus::GameState::Play}) {
        // One block has a single bad value among good ones, the other has three bad ones.
        for (const char* finish : {"Bitis9,x,0Bitis", "Bitisa,b,cBitis"}) {
            SCOPED_TRACE(finish);
            setState(state);
            yol.finishOwner->child(0)->setPosition(Vec3(5, 5, 0));
            // The log keeps its errors through the loop, so each round compares with the count
            // before its own build.
            int errors = game.log().errorCount();
            // The road before the finish block is valid, so the failure can only come from the
            // finish block.
            auto result =
                yol.LevelOlustur(std::string("Yol0|1|1Yol") + finish, RoadBuildParams::world0());
            EXPECT_FALSE(result.ok());
            EXPECT_EQ(game.log().errorCount(), errors + 1);
            EXPECT_EQ(yol.finishOwner->child(0)->position(), Vec3(5, 5, 0));
        }
    }
}

TEST_F(RoadScene, ObjectRecordsAreHandedOnAsTheyAreRead) {
    yol.LevelOlustur(testing_support::roadSample("w1_level16"), RoadBuildParams::world1());
    std::vector<SceneObject*> anchors = engine().findAll("SabitParca_-1");
    ASSERT_EQ(anchors.size(), 4u) << "four hanging slabs";
    EXPECT_EQ(anchors.back()->position(), Vec3(173, 45 + 26, 0));
    // For an object record the first two fields are a position, x 50 and y 60, not a range of x as
    // in a road record.
    yol.LevelOlustur("Yol50|60|1|arabaolusturYol", RoadBuildParams::world1());
    SceneObject* van = find("Car1");
    ASSERT_TRUE(van);
    EXPECT_EQ(van->position(), Vec3(50, 60, 0));
}

TEST_F(RoadScene, TheGroundCarriesABallFromAboveAndACeilingStopsOneFromBelow) {
    yol._ZeminFizikNesnesi = std::make_shared<engine::PhysicsMaterial>(1.0f, 0.0f);
    yol.LevelOlustur(testing_support::roadSample("w0_level1"), RoadBuildParams::world0());
    SceneObject& ball = engine().createObject("Ball");
    ball.setPosition(Vec3(150, 70, 0));
    ball.addComponent<engine::RigidBody>();
    ball.addComponent<engine::CircleCollider>(0.5f);
    game.runSeconds(3);
    // It rests on the collider line: the road (about 61.96) + 1.34 + the radius.
    EXPECT_NEAR(ball.position().y, 61.96f + 1.34f + 0.5f, 0.05);
    // The resting ball lies in the path of the ray going down from y = 80, so it is passed along
    // to be left out. The hit must be the ground line.
    EXPECT_EQ(
        engine::PhysicsWorld::of(engine()).raycast({150, 80}, {0, -1}, 40, &ball).object()->name(),
        "MeshPieceFizikyakup");

    // A ceiling line at 100 + 1.34 - 0.59 stops a ball thrown up from below it.
    RoadBuildParams ceiling{true, 0, 5, 1.34f, yokus::kCeilingColliderName};
    // The piece reaches from 140 to 160, so it covers the ball's path at x = 150.
    yol.LevelOlustur("Yol140|160|1|sabityukseklik|100Yol", ceiling);
    SceneObject& up = engine().createObject("Up");
    up.setPosition(Vec3(150, 95, 0));
    up.addComponent<engine::RigidBody>().setVelocity({0, 30});
    up.addComponent<engine::CircleCollider>(0.5f);
    float highest = 0;
    // The ball falls back after the hit, so its highest point is followed over all frames instead
    // of reading the end position.
    for (int i = 0; i < 60; ++i) {
        game.runFrames(1);
        highest = std::max(highest, up.position().y);
    }
    // The centre stops one radius below the line, at 100.75 - 0.5 = 100.25, with 0.05 allowed for
    // the contact.
    EXPECT_LT(highest, 100.75f - 0.5f + 0.05f);
    // Without a lower bound, a ball that never reached the ceiling would pass as well.
    EXPECT_GT(highest, 99.5f);
}

// The coefficient divides the hill's growth, so a smaller one is steeper. A notch is 10 up to and
// including 350 and 30 above it: 350 steepens to 340, but 360 to 330. At the ends, 40 and 1000,
// the value stays as it is.
TEST_F(RoadScene, TestHillSteepensAndFlattensInNotches) {
    struct Case {
        float before;
        bool steeper;
        float after;
    } cases[] = {
        {310, true, 300},  {350, true, 340},  {360, true, 330},  {40, true, 40},
        {345, false, 355}, {350, false, 360}, {351, false, 381}, {1000, false, 1000},
    };
    for (const Case& c : cases) {
        // Setting the value directly makes each case independent of the one before.
        yol.YamacYuksekligi = c.before;
        c.steeper ? yol.YolYukselt() : yol.YolAlcalt();
        EXPECT_EQ(yol.YamacYuksekligi, c.after) << c.before;
        // Always rebuilt as piece 1, the old piece gone.
        EXPECT_EQ(engine().findAll("AnaParca1").size(), 1u) << c.before;
        // No object of this name may be left over after a rebuild.
        EXPECT_FALSE(find("Anaparcasil")) << c.before;
        // The counter stands at 2 after every rebuild, so repeated presses don't number the hill
        // onwards.
        EXPECT_EQ(yol.saygenelparca, 2);
    }
    EXPECT_EQ(game.log().errorCount(), 0);
    // The hill's rising part follows the coefficient: height grows by i² / 1000 per point.
    SceneObject* hill = find("AnaParca1");
    // The last case leaves the coefficient at 1000, and this is the hill built with it.
    auto& line = hill->child(2)->getComponent<engine::EdgeCollider>()->points();
    ASSERT_GE(line.size(), 3u);
    // The first point adds 0² / 1000 = 0, so it still has the starting height.
    EXPECT_EQ(line[0], Vec2(60, 61.17f));
    EXPECT_EQ(hill->child(2)->position(), Vec3(0, 1.25f, 0));
}

// This can't use the fixture, which makes its road scene before a test body runs. Here the editor
// scene has to be loaded first.
TEST(RoadEditorEcho, InTheEditorTheLastPointBuiltIsShownAndStored) {
    testing_support::TestGame game;
    // The scene needs no content: an empty builder is enough to make its name the loaded scene.
    game.engine().registerScene("LevelOlusturucu", [](engine::Engine&) {});
    game.engine().loadSceneNow("LevelOlusturucu");
    YolCiz& yol = yokus::makeRoadScene(game.engine());
    yol.zeminmetaryeli = yol.zeminaltimetaryeli = yol.zeminmetaryeliters = solidMaterial(8, 8);
    auto& label = game.engine().createObject("TextSonXY").addComponent<engine::UiText>();
    auto result =
        yol.LevelOlustur(testing_support::roadSample("w1_level1"), RoadBuildParams::world1());
    Vec2 last = result.pieces.back().points.back();
    EXPECT_EQ(label.text(),
              "Sonxy=" + yokus::road::floatText(last.x) + "," + yokus::road::floatText(last.y));
    // The label shows the point as full float texts, while the settings keep whole numbers with
    // the fraction cut off.
    EXPECT_EQ(yokus::keys::SonX().read(game.engine()), static_cast<int>(last.x));
    EXPECT_EQ(yokus::keys::SonY().read(game.engine()), static_cast<int>(last.y));
    // A fixed number as well, so that the check doesn't rest only on the result it is compared
    // with.
    EXPECT_EQ(yokus::keys::SonX().read(game.engine()), 179);
}

// The label exists here too, so its empty text shows that the build left it alone. The key must be
// absent, not merely 0.
TEST_F(RoadScene, OutsideTheEditorNothingIsEchoed) {
    auto& label = engine().createObject("TextSonXY").addComponent<engine::UiText>();
    yol.LevelOlustur(testing_support::roadSample("w0_level1"), RoadBuildParams::world0());
    EXPECT_EQ(label.text(), "");
    EXPECT_FALSE(yokus::keys::SonX().exists(engine()));
}
