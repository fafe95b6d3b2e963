// Ray casts: closest hit, triggers, the vehicle's own colliders skipped, edges from both sides.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene.h"
#include "platform/physics/physics_columns.h"

using namespace engine;
using namespace physics_test;

namespace {

// One ray and its expected answer. Distance and normal are ignored when hit is null, and direction
// may have any length because the test normalises it before checking the point.
struct RayCase {
    const char* name;
    Vec2 origin, direction;
    float length;
    bool skipVehicle;
    const char* hit;  // object name, or nullptr for no hit
    float distance;
    Vec2 normal;
    float tolerance = 0.02f;  // the vehicle's rest height varies a little with its springs
};

class Raycast : public ::testing::TestWithParam<RayCase> {};

TEST_P(Raycast, FindsTheClosestCollider) {
    const RayCase& c = GetParam();
    testing_support::TestGame game;
    Engine& e = game.engine();
    flatRoad(e, -30, 30, 0);
    // The ceiling's collider is one-sided for contacts (Side::Below), yet the cases expect rays to
    // hit it from above as well, with the normal facing the ray's origin.
    SceneObject& ceiling = e.createObject("UstFizikTekerPatlama");
    ceiling.addComponent<EdgeCollider>(std::vector<Vec2>{{-30, 8}, {0, 8}, {30, 8}},
                                       EdgeCollider::Side::Below);
    SceneObject& coin = e.createObject("Coin");
    coin.setPosition(Vec2{10, 2});
    coin.addComponent<CircleCollider>(0.5f).setTrigger(true);
    Vehicle v = makeVehicle(e, {0, 0.05f});
    // Lets the vehicle settle on its springs, since some expected distances depend on its rest
    // height.
    game.runSeconds(0.5);

    RaycastHit hit = PhysicsWorld::of(e).raycast(c.origin, c.direction, c.length,
                                                 c.skipVehicle ? v.root : nullptr);
    if (!c.hit) {
        // The name is read only if the expectation fails, which means there is a hit to name.
        EXPECT_FALSE(hit) << hit.object()->name();
        return;
    }
    // Stops here on a miss, because the lines below read the object that was hit.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object()->name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, c.tolerance);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3);
    // Ties point and distance together: walking the reported distance along the unit direction
    // must end at the reported point.
    EXPECT_NEAR((hit.point - (c.origin + c.direction.normalized() * hit.distance)).length(), 0,
                1e-4);
}

// The vehicle rests with its body box spanning y 1.1 to 1.6 and its head up to 2.2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Raycast,
    ::testing::Values(
        RayCase{"DownOntoTheVehicle", {0, 6}, {0, -1}, 20, false, "Kafa", 3.85f, {0, 1}, 0.3f},
        RayCase{"DownSkipsTheVehicle", {0, 6}, {0, -1}, 20, true, "MeshPieceFizikyakup", 6, {0, 1}},
        RayCase{"FromTheBodyDownSkipsItself",
                {0, 1.35f},
                {0, -1},
                5000,
                true,
                "MeshPieceFizikyakup",
                1.35f,
                {0, 1},
                0.3f},
        RayCase{"GroundFromBelow", {5, -3}, {0, 1}, 10, false, "MeshPieceFizikyakup", 3, {0, -1}},
        RayCase{"CeilingFromBelow", {5, 3}, {0, 1}, 10, false, "UstFizikTekerPatlama", 5, {0, -1}},
        RayCase{"CeilingFromAbove", {5, 12}, {0, -1}, 10, false, "UstFizikTekerPatlama", 4, {0, 1}},
        RayCase{"HitsATrigger", {5, 2}, {1, 0}, 10, false, "Coin", 4.5f, {-1, 0}},
        RayCase{
            "ClosestOfSeveral", {10, 12}, {0, -1}, 20, false, "UstFizikTekerPatlama", 4, {0, 1}},
        RayCase{"TooShort", {5, 3}, {0, 1}, 4.9f, false, nullptr, 0, {}},
        RayCase{"NothingThere", {0, 50}, {1, 0}, 100, false, nullptr, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// No time is run, so the second vehicle is still in the air above the first. A ray down from y 20
// meets its head at about 5 + 2.15 = 7.15. If the skip reached beyond the given root, the ray
// would go on to the road instead.
TEST(Raycast, SkipsNothingButTheGivenTree) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    flatRoad(e, -30, 30, 0);
    Vehicle v = makeVehicle(e, {0, 0.05f});
    Vehicle other = makeVehicle(e, {0, 5});
    RaycastHit hit = PhysicsWorld::of(e).raycast({0, 20}, {0, -1}, 50, v.root);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit.object()->isChildOf(*other.root));
    // The collider hit belongs to the head, while the rigid body reported is that of the vehicle's
    // body.
    EXPECT_EQ(hit.rigidbody(), other.body);
}

// Column casts answer exactly as the world's ray casts: over a hilly road with a ceiling, a coin,
// loose and turned boxes, a body out of the physics and the skipped vehicle, straight down and up
// from many places; off the band or slanted, they are the world's own.
TEST(ColumnCaster, AnswersAsTheWorldsRayCasts) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    std::vector<Vec2> hills;
    for (float x = -30; x <= 30; x += 0.7f)
        hills.push_back({x, 2 * std::sin(x * 0.3f)});
    e.createObject("MeshPieceFizikyakup").addComponent<EdgeCollider>(hills);
    e.createObject("UstFizikTekerPatlama")
        .addComponent<EdgeCollider>(std::vector<Vec2>{{-8, 9}, {0, 8}, {8, 9}},
                                    EdgeCollider::Side::Below);
    SceneObject& coin = e.createObject("Coin");
    coin.setPosition(Vec2{6, 5});
    coin.addComponent<CircleCollider>(0.5f).setTrigger(true);
    SceneObject& turned = e.createObject("Turned");
    turned.setPosition(Vec2{-12, 6});
    turned.setRotation(30);
    turned.addComponent<RigidBody>().setBodyType(BodyType::Kinematic);
    turned.addComponent<BoxCollider>(Vec2{3, 1});
    RigidBody& loose = ball(e, "Loose", {12, 8}, 0.8f);
    RigidBody& gone = ball(e, "Gone", {-4, 6}, 1.0f);
    // Taken out of the simulation, so neither kind of cast may report it although the object still
    // exists.
    gone.setSimulated(false);
    Vehicle v = makeVehicle(e, {2, 4});
    game.runSeconds(0.3);
    (void)loose;

    PhysicsWorld& world = PhysicsWorld::of(e);
    // Covers x from -20 to 20 and skips the vehicle. It is made after the last step, and nothing
    // moves between here and the comparisons.
    ColumnCaster columns(world, -20, 20, v.root);
    struct Look {
        float y, dir, length;
    };
    // Start height, direction and length: from above everything, from below everything, from y 1
    // both ways, which may start under or over a hill, and a short look from 7 that ends at y 4.
    const Look looks[] = {{15, -1, 400}, {-10, 1, 30}, {1, -1, 400}, {1, 1, 20}, {7, -1, 3}};
    int hits = 0;
    // 108 places with 5 looks each give 540 comparisons. The uneven step makes the columns fall at
    // varied spots between the road's points.
    for (float x = -19.9f; x < 20; x += 0.37f)
        for (const Look& l : looks) {
            RaycastHit want = world.raycast({x, l.y}, {0, l.dir}, l.length, v.root);
            RaycastHit got = columns.raycast({x, l.y}, {0, l.dir}, l.length);
            // A different collider ends the test at once, since comparing the remaining numbers
            // would then mean nothing. Two misses count as equal and are skipped next.
            ASSERT_EQ(got.collider, want.collider) << x << " " << l.y;
            if (!want) continue;
            ++hits;
            // Exact equality is intended here and below: the column caster has to give the same
            // floats, not merely close ones.
            EXPECT_EQ(got.point.y, want.point.y) << x << " " << l.y;
            EXPECT_EQ(got.distance, want.distance);
            EXPECT_EQ(got.normal.x, want.normal.x);
            EXPECT_EQ(got.normal.y, want.normal.y);
        }
    EXPECT_GT(hits, 300) << "most looks find something";
    // The first origin is outside the band and past the end of the road, so a miss is expected;
    // the second starts inside the band but its direction is slanted.
    for (auto [origin, direction] :
         {std::pair{Vec2{40, 15}, Vec2{0, -1}}, std::pair{Vec2{0, 15}, Vec2{0.3f, -1}}}) {
        RaycastHit want = world.raycast(origin, direction, 100, v.root);
        RaycastHit got = columns.raycast(origin, direction, 100);
        EXPECT_EQ(got.collider, want.collider);
        EXPECT_EQ(got.point.y, want.point.y);
    }
}

}  // namespace
