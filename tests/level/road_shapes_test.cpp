// Segment shapes: how every kind moves the running height, circles, and point thinning.
#include <gtest/gtest.h>

#include <cmath>

#include "level/road_reader.h"
#include "level/road_shapes.h"

using namespace yokus::road;
using engine::Vec2;

namespace {

// The points of one road block built from the running height `height`.
std::vector<Vec2> pointsOf(const std::string& records, float height = 50) {
    RoadPlan plan = readRoad("Yol" + records + "Yol", height, false);
    EXPECT_FALSE(plan.error) << *plan.error;
    return plan.pieces.empty() ? std::vector<Vec2>{} : plan.pieces[0].points;
}

std::vector<float> heights(const std::vector<Vec2>& points) {
    std::vector<float> y;
    for (Vec2 p : points)
        y.push_back(p.y);
    return y;
}

}  // namespace

TEST(RoadShapes, EveryKindMovesTheHeightByItsRule) {
    struct Case {
        const char* record;  // x from 0 to 3 in steps of 1, starting at height 50
        std::vector<float> heights;
    } cases[] = {
        {"0|3|1|yukseklikbos", {50, 50, 50}},
        {"0|3|1|sabityukseklik|7", {7, 7, 7}},
        {"0|3|1|sabityukseklik|bitisyuksekliksabitdegil|-30", {0, 0, 0}},
        {"0|3|1|yukaricukur|bitisyuksekliksabitdegil|10", {50, 50.1f, 50.5f}},
        {"0|3|1|asagicukur|bitisyuksekliksabitdegil|500", {45, 40.198f, 35.59f}},
        {"0|3|1|asagicukur|bitisyuksekliksabitdegil|-500", {55, 59.802f, 64.41f}},
        {"0|3|1|yukariartanyukseklik|bitisyuksekliksabitdegil|10", {50, 49.9f, 49.5f}},
        {"0|3|1|yukariartanyukseklik|bitisyuksekliksabitdegil|-10", {50, 50.1f, 50.5f}},
        {"0|6|1|5", {46.837722f, 43.837722f, 41.388233f, 40.388233f, 40.388233f, 40.388233f}},
        {"0|3|1|sinx", {50, 50.841471f, 51.750768f}},
        {"0|3|1|sincarpiycarpiegim|0.5|2", {50, 50.958851f, 52.641793f}},
        {"0|3|1|sinformul2|0.15|2|0.009|1|10", {48.367937f, 46.489783f, 44.395376f}},
        // Misspelt and unknown keywords, and a missing one, are flat at the current height.
        {"0|3|1|yuksekliksabit|-5", {50, 50, 50}},
        {"0|3|1|0|-5", {50, 50, 50}},
        {"0|3|1| sabityukseklik|-5", {50, 50, 50}},
        {"0|3|1", {50, 50, 50}},
    };
    for (const Case& c : cases) {
        auto y = heights(pointsOf(c.record));
        ASSERT_EQ(y.size(), c.heights.size()) << c.record;
        for (size_t i = 0; i < y.size(); ++i)
            EXPECT_NEAR(y[i], c.heights[i], 1e-4) << c.record << " point " << i;
    }
}

TEST(RoadShapes, PointsStartAtTheFirstXAndStopBeforeTheLast) {
    auto p = pointsOf("0|10|2|yukseklikbos");
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p.front().x, 0);
    EXPECT_EQ(p.back().x, 8);
    // An end x not greater than the start x makes nothing, whatever the kind.
    EXPECT_TRUE(pointsOf("10|10|1|sinx").empty());
    EXPECT_TRUE(pointsOf("165|105.54552|1|8").empty());
    // ... so a zero step there is no error either.
    EXPECT_TRUE(pointsOf("20|10|0|yukseklikbos").empty());
}

TEST(RoadShapes, LeftWallClimbsFromMinus24ToAbout61Point9) {
    auto p = pointsOf(
        "-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500");
    // The constant foot at -24, then the climb by (50 - i)² / 500 per point. Steps of 0.2
    // accumulated in float end just below 0 (at -0.000006), so the climb has 56 points
    // (i = 0..55) and ends 85.96 higher; stopping at i = 54 would give 85.91.
    const size_t climb = 56;
    ASSERT_GT(p.size(), climb + 9);
    std::vector<Vec2> wall(p.end() - climb, p.end());
    EXPECT_EQ(p[p.size() - climb - 1].y, -24);
    EXPECT_NEAR(p[p.size() - climb - 1].x, -11.1f, 1e-4);
    EXPECT_EQ(wall.front().x, -11);
    EXPECT_NEAR(wall.front().y, -24 + 5.0f, 1e-4);  // 50² / 500 at the first point
    EXPECT_NEAR(wall[54].y, -24 + 42955 / 500.0f, 1e-3);
    EXPECT_NEAR(wall.back().x, 0, 1e-5);
    EXPECT_LT(wall.back().x, 0);
    EXPECT_NEAR(wall.back().y, 61.96f, 1e-3);
}

TEST(RoadShapes, BowlScansFrom112To170Point5AndKeepsTheHeight) {
    RoadPlan plan =
        readRoad("Yol136|22|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|1000Yol", 21, false);
    ASSERT_FALSE(plan.error);
    const auto& p = plan.pieces[0].points;
    // Offsets -24, -23.5, ..., 34.5 are scanned; beyond sqrt(1000) = 31.6 there is no circle.
    ASSERT_EQ(p.size(), 112u);
    EXPECT_EQ(p.front().x, 112);
    EXPECT_EQ(p.back().x, 167.5f);
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].x, 112 + 0.5f * i);
        float l = p[i].x - 136;
        EXPECT_NEAR(p[i].y, 22 - std::sqrt(1000 - l * l), 1e-4);
    }
    EXPECT_EQ(plan.height, 21);
    // The twin hump of the ceiling lies above its centre.
    auto hump = pointsOf("136|14|1000*-24*35|cemberalttan");
    ASSERT_EQ(hump.size(), 112u);
    EXPECT_NEAR(hump[48].y, 14 + std::sqrt(1000.0f), 1e-4);  // offset 0, the top
}

TEST(RoadShapes, ThinningOnAFlatStretchKeepsAPointEvery3To3Point2) {
    auto raw = pointsOf("0|290|0.2|yukseklikbos", 61.9f);
    ASSERT_GE(raw.size(), 1450u);
    ASSERT_LE(raw.size(), 1451u);
    EXPECT_LT(raw.back().x, 290);  // 289.8, or one point more when the float steps fall short
    EXPECT_GT(raw.back().x, 289.79f);
    auto kept = thinPoints(raw);
    ASSERT_GT(kept.size(), 80u);
    EXPECT_EQ(kept.front().x, 0);  // far above the start reference (0, -1000)
    for (size_t i = 1; i < kept.size(); ++i) {
        float gap = kept[i].x - kept[i - 1].x;
        EXPECT_GT(gap, 3.0f);
        EXPECT_LT(gap, 3.3f);
    }
    // With step 2 every second point stays; any rise of more than 0.2 keeps the point.
    EXPECT_EQ(thinPoints(pointsOf("0|40|2|yukseklikbos")).size(), 10u);
    std::vector<Vec2> steps{{0, 0}, {0.1f, 0.21f}, {0.2f, 0.3f}, {0.3f, 0.52f}};
    EXPECT_EQ(thinPoints(steps).size(), 3u);
}

TEST(RoadShapes, ObjectTypesAreTruncatedToTheirLowEightBits) {
    auto type = [](const char* record) { return objectType(readRecord(record).record); };
    EXPECT_EQ(type("103|61|10|sabityataykutu"), 10);
    EXPECT_EQ(type("103|61|10.9|sabityataykutu"), 10);
    EXPECT_EQ(type("103|61|-0.9|sabityataykutu"), 0);
    EXPECT_EQ(type("103|61|-1|kutuolustur"), 255);
    EXPECT_EQ(type("103|61|258|kutuolustur"), 2);
    EXPECT_EQ(type("180|83.54552|arabaolustur|sabityataykutu"), 2);
    EXPECT_EQ(type("1|2|1e30|kutuolustur"), 0);
}
