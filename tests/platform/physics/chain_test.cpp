// Edge lines: solid sides, smooth joints between segments, and the points Box2D cannot take.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>

#include "physics_scene.h"

using namespace engine;
using namespace physics_test;

namespace {

using Side = EdgeCollider::Side;

// Checks edge lines by dropping, pushing and rolling balls against them: which side stops a ball,
// which points enter the Box2D chain, how the owning object's scale and movement carry over, and
// whether segment joints disturb a fast wheel. SideCase and BumpCase feed two parameterised
// suites, and their name fields become test names, so these must be unique and free of spaces.
// Heights are read at the ball's centre, one radius away from the line.
struct SideCase {
    const char* name;
    Side side;
    bool fromAbove;  // a ball falling onto the line, else one pushed up into it
    bool stops;
};

class EdgeSides : public ::testing::TestWithParam<SideCase> {};

TEST_P(EdgeSides, StopOnlyOnTheSolidSide) {
    const SideCase& c = GetParam();
    testing_support::TestGame game;
    Engine& e = game.engine();
    std::vector<Vec2> line;
    // Twenty segments of length 1 at height 5. A ball at x 0.3 meets the line inside the segment
    // from 0 to 1, not at a joint.
    for (int i = 0; i <= 20; ++i)
        line.push_back({-10.0f + i, 5});
    e.createObject("Line").addComponent<EdgeCollider>(line, c.side);
    RigidBody& b = ball(e, "Ball", {0.3f, c.fromAbove ? 7.0f : 3.0f});
    if (!c.fromAbove) {
        // Without gravity the push stays at 6 per second, so a ball that is let through gets to
        // about 3 + 6 * 2 = 15, well past the 10 asked for below.
        b.setGravityScale(0);
        b.setVelocity({0, 6});
    }
    game.runSeconds(2.0);
    float y = b.position().y;
    if (c.stops && c.fromAbove) {
        EXPECT_NEAR(y, 5.5f, 0.03f) << "rests on the line";
        EXPECT_NEAR(b.velocity().length(), 0, 0.05f);
    } else if (c.stops) {
        // An upper bound only: the centre cannot pass 5 - 0.5 = 4.5, but the ball may come back
        // down after the hit.
        EXPECT_LT(y, 4.5f + 0.03f) << "held under the line";
    } else if (c.fromAbove) {
        EXPECT_LT(y, 0) << "falls through the open side";
    } else {
        EXPECT_GT(y, 10) << "rises through the open side";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeSides,
    ::testing::Values(SideCase{"GroundFromAbove", Side::Above, true, true},
                      SideCase{"GroundFromBelow", Side::Above, false, false},
                      SideCase{"CeilingFromBelow", Side::Below, false, true},
                      SideCase{"CeilingFromAbove", Side::Below, true, false},
                      SideCase{"TwoSidedFromAbove", Side::BothSides, true, true},
                      SideCase{"TwoSidedFromBelow", Side::BothSides, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EdgeLine, DropsPointsCloserThanFiveMillimetres) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    auto& edge = e.createObject("Line").addComponent<EdgeCollider>(
        std::vector<Vec2>{{0, 0}, {0.001f, 0}, {1, 0}, {1, 0}, {1.004f, 0.001f}, {2, 0}, {3, 0}});
    ASSERT_EQ(edge.fixtures().size(), 1u);
    auto* chain = static_cast<b2ChainShape*>(edge.fixtures()[0]->GetShape());
    // Points at x 0, 1, 2 and 3 remain: 0.001 is too near 0, the second 1 is a duplicate, and
    // (1.004, 0.001) lies about 0.0041 from 1.
    EXPECT_EQ(chain->m_count, 4);
    // 0.005 is Box2D's linear slop; a chain asserts that neighbouring vertices lie farther apart
    // than that.
    for (int i = 1; i < chain->m_count; ++i)
        EXPECT_GT(b2Distance(chain->m_vertices[i - 1], chain->m_vertices[i]), 0.005f);

    auto& single = e.createObject("Single").addComponent<EdgeCollider>(std::vector<Vec2>{{4, 4}});
    EXPECT_TRUE(single.fixtures().empty()) << "one point makes no shape, and nothing fails";
    game.runSeconds(0.1);
}

TEST(EdgeLine, TakesTheWorldScaleAndFollowsItsObject) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    SceneObject& group = e.createObject("AnaParca0");
    group.setLocalScale({2, 2, 1});
    SceneObject& line = e.createObject("MeshPieceFizikyakup", &group);
    line.setLocalPosition({0, 1.25f, 0});
    line.addComponent<EdgeCollider>(std::vector<Vec2>{{-10, 0}, {10, 0}});
    // At x 15 the ball is past the unscaled line's end at 10, so it lands only if the scale
    // reaches the points.
    RigidBody& b = ball(e, "Ball", {15, 4});
    game.runSeconds(1.5);
    EXPECT_NEAR(b.position().y, 2.5f + 0.5f, 0.03f) << "scaled: the line spans to x 20 at y 2.5";
    for (int i = 1; i <= 60; ++i) {  // lifted by code, a little every frame
        // Small steps let the line carry the ball. A single jump of 1 would put the line above the
        // ball's centre, which sits only 0.5 over it.
        group.setPosition(Vec2{0, i / 60.0f});
        game.runFrames(1);
    }
    game.runSeconds(0.5);
    EXPECT_NEAR(b.position().y, 3.5f + 0.5f, 0.03f) << "moving the ground by code moves the line";
}

// A wheel rolling fast over many short segments: a plain segment would catch its leading edge
// at every joint and kick the wheel up; the smooth chain must not.
struct BumpCase {
    const char* name;
    float slope;
};

class SegmentJoints : public ::testing::TestWithParam<BumpCase> {};

TEST_P(SegmentJoints, WheelNeverBumpsUpward) {
    const float slope = GetParam().slope;
    testing_support::TestGame game;
    Engine& e = game.engine();
    std::vector<Vec2> road;
    for (int i = 0; i <= 300; ++i)
        road.push_back({i * 0.25f, i * 0.25f * slope});
    // The short segments end at x 75; this long piece gives the wheel road beyond 74, where
    // measuring stops.
    road.push_back({400, 400 * slope});
    e.createObject("MeshPieceFizikyakup").addComponent<EdgeCollider>(road);
    const float r = 0.45f, speed = 15;
    Vec2 along = Vec2{1, slope}.normalized();
    Vec2 normal{-along.y, along.x};
    RigidBody& wheel = ball(e, "Wheel_1", Vec2{-0.0f, 0} + normal * r + along * 0.5f, r);
    wheel.setVelocity(along * speed);
    // Matches rolling without slip: 15 / 0.45 is about 33.3 rad/s, negative because a wheel
    // rolling to the right turns clockwise. A mismatch would let friction disturb the measurement.
    wheel.setAngularVelocity(-speed / r * kRadToDeg);
    game.runFrames(1);
    float worstKick = 0, worstLift = 0;
    while (wheel.position().x < 74) {
        game.runFrames(1);
        // The road passes through the origin, so the dot product is the centre's distance from it;
        // less the radius, this is 0 while the wheel touches.
        float lift = (wheel.position() - Vec2{0, 0}).dot(normal) - r;
        worstKick = std::max(worstKick, wheel.velocity().dot(normal));
        worstLift = std::max(worstLift, lift);
        // Also ends the loop: 74 units at speed 15 take about 5 s, and a wheel that stopped short
        // would otherwise keep it running forever.
        ASSERT_LT(e.time().time(), 10) << "the wheel stopped";
    }
    EXPECT_LT(worstKick, 0.05f);
    EXPECT_LT(worstLift, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Roads, SegmentJoints,
                         ::testing::Values(BumpCase{"Flat", 0}, BumpCase{"GentleRise", 0.05f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
