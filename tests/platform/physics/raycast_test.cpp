// Ray casts: closest hit, triggers, the vehicle's own colliders skipped, edges from both sides.
#include <gtest/gtest.h>

#include "physics_scene.h"

using namespace engine;
using namespace physics_test;

namespace {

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
    SceneObject& ceiling = e.createObject("UstFizikTekerPatlama");
    ceiling.addComponent<EdgeCollider>(std::vector<Vec2>{{-30, 8}, {0, 8}, {30, 8}},
                                       EdgeCollider::Side::Below);
    SceneObject& coin = e.createObject("Coin");
    coin.setPosition(Vec2{10, 2});
    coin.addComponent<CircleCollider>(0.5f).setTrigger(true);
    Vehicle v = makeVehicle(e, {0, 0.05f});
    game.runSeconds(0.5);

    RaycastHit hit = PhysicsWorld::of(e).raycast(c.origin, c.direction, c.length,
                                                 c.skipVehicle ? v.root : nullptr);
    if (!c.hit) {
        EXPECT_FALSE(hit) << hit.object()->name();
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object()->name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, c.tolerance);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3);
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

TEST(Raycast, SkipsNothingButTheGivenTree) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    flatRoad(e, -30, 30, 0);
    Vehicle v = makeVehicle(e, {0, 0.05f});
    Vehicle other = makeVehicle(e, {0, 5});
    RaycastHit hit = PhysicsWorld::of(e).raycast({0, 20}, {0, -1}, 50, v.root);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit.object()->isChildOf(*other.root));
    EXPECT_EQ(hit.rigidbody(), other.body);
}

}  // namespace
