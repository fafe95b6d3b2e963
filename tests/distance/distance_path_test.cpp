// The road's Bézier path and its point line, and the stored roads the game ships.
#include <gtest/gtest.h>

#include <cmath>

#include "distance/bezier_path.h"
#include "distance_fixture.h"

using namespace distance_test;

namespace {

float gap(Vec2 a, Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

TEST(BezierPath, PointLineIsEvenlySpacedAlongTheCurveFromEndToEnd) {
    BezierPath straight({{0, 0}, {10, 0}});
    EXPECT_EQ(straight.NumPoints(), 4);
    std::vector<Vec2> line = straight.pointLine(1);
    ASSERT_EQ(line.size(), 11u);
    for (size_t i = 0; i < line.size(); ++i)
        EXPECT_NEAR(line[i].x, static_cast<float>(i), 1e-3f);

    // A hump: anchors and controls as stored, points one unit apart along the curve.
    BezierPath hump;
    hump.SetPoints({{0, 0}, {10, 30}, {30, 30}, {40, 0}, {50, -5}});
    // The first segment takes four points and each further one needs three more, so the fifth
    // point completes nothing.
    EXPECT_EQ(hump.NumPoints(), 4) << "the surplus point is dropped";
    line = hump.pointLine(1);
    EXPECT_EQ(line.front(), Vec2(0, 0));
    EXPECT_EQ(line.back(), Vec2(40, 0));
    // At t = 0.5 a cubic weighs its points 1, 3, 3 and 1 over 8, so y = (3 * 30 + 3 * 30) / 8 =
    // 22.5. The hump is symmetric, so its top is also halfway along the line.
    EXPECT_NEAR(line[line.size() / 2].y, 22.5f, 0.2f);  // the curve's middle
    // The last gap is left out because it is only what remains of the curve's length; the check
    // after the loop bounds it by the spacing.
    for (size_t i = 1; i + 1 < line.size(); ++i)
        EXPECT_NEAR(gap(line[i - 1], line[i]), 1, 0.02f) << i;
    EXPECT_LE(gap(line[line.size() - 2], line.back()), 1.0f);
}

TEST(BezierPath, SegmentsAppendAndAnglesAreKept) {
    BezierPath path;
    path.AddSegmentToEnd({0, 0});
    path.AddSegmentToEnd({250, 0});
    path.AddSegmentToEnd({500, 10});
    EXPECT_EQ(path.NumAnchorPoints(), 3);
    // Two controls lie between neighbouring anchors, so anchors have the indices 0, 3 and 6.
    EXPECT_EQ(path.GetPoint(6), Vec2(500, 10));
    path.SetAnchorNormalAngles({0, 15, 30});
    EXPECT_EQ(path.GetAnchorNormalAngle(1), 15);
    EXPECT_EQ(path.GetAnchorNormalAngle(9), 0) << "an anchor without an angle";
    EXPECT_TRUE(BezierPath().pointLine(1).empty());
}

TEST(BezierPath, RandomRoadIsEightyFlatSegmentsAndCreatWayBuildsItWhole) {
    DistanceScene s;
    // Emptied first, so that the 80 segments counted below are the ones CreateRandomRoad adds: 80
    // * 250 = 20000.
    s.way->pathCreator->setBezierPath(BezierPath());
    s.way->CreateRandomRoad();
    BezierPath& path = s.way->pathCreator->bezierPath();
    EXPECT_EQ(path.NumSegments(), 80);
    EXPECT_EQ(path.GetPoint(path.NumPoints() - 1), Vec2(20000, 0));
    EXPECT_FLOAT_EQ(s.way->lastRoadX, 20000);

    s.way->CreatWay();
    // Neighbouring segments share an anchor: 80 * 3 + 1 = 241 points, and 81 anchors with an angle
    // each.
    EXPECT_EQ(s.way->waylist.size(), 241u);
    EXPECT_EQ(s.way->wayAngle.size(), 81u);
    std::vector<SceneObject*> pieces = s.pieces();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_TRUE(pieces[0]->findChild("MeshPieceFizikyakup"));
    // The record collected reads back as a road.
    std::string error;
    EXPECT_TRUE(parseWayData(wayDataJson(s.way->collectedWay()), error)) << error;
}

TEST(DistanceRoads, ShippedRoadsLoadAndRunForwardFromTheStart) {
    DistanceScene s;
    ASSERT_EQ(s.way->roads.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE("road " + std::to_string(n));
        ASSERT_TRUE(s.way->roads[static_cast<size_t>(n)]);
        // Roads 1 and 2 are locked until keys 2 and 4 are set; LoadLevel would otherwise offer
        // them for sale instead of loading them.
        keys::Single_Player2_DunyaActive(2).write(s.e(), 1);
        keys::Single_Player2_DunyaActive(4).write(s.e(), 1);
        s.way->LoadLevel(n);
        const std::vector<Vec3>& line = s.way->way;
        ASSERT_GT(line.size(), 1000u);
        EXPECT_FLOAT_EQ(line.front().x, 0);
        EXPECT_GT(line.back().x, 3000) << "a few kilometres of road";
        float steepest = 0;
        for (size_t i = 1; i < line.size(); ++i) {
            // Strictly rising x also keeps the divisor of the slope below above zero.
            ASSERT_GT(line[i].x, line[i - 1].x) << "the road never turns back at " << i;
            steepest = std::max(steepest,
                                std::fabs(line[i].y - line[i - 1].y) / (line[i].x - line[i - 1].x));
        }
        EXPECT_LT(steepest, 1.2f) << "no wall the vehicle cannot climb";
        // The start is flat under the start point, a little below it.
        for (const Vec3& p : line)
            if (p.x < 120) {
                EXPECT_NEAR(p.y, 2, 0.01f);
            }
    }
    // The messages for a missing and for a damaged file share this prefix, so one check covers
    // both.
    EXPECT_FALSE(s.game.log().contains("distance road Roads/"));
}
