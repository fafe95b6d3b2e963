// Whole descriptions: pieces, start and finish blocks, objects, and how errors stop reading.
#include <gtest/gtest.h>

#include "level/road_reader.h"
#include "level/road_shapes.h"
#include "support/road_corpus.h"

using namespace yokus::road;
using engine::Vec2;

TEST(RoadReader, WorldZeroLevelOneIsOnePieceWithWallsAtBothEnds) {
    RoadPlan plan = readRoad(testing_support::roadSample("w0_level1"), 50, true);
    ASSERT_FALSE(plan.error);
    ASSERT_EQ(plan.pieces.size(), 1u);
    const PiecePlan& p = plan.pieces[0];
    EXPECT_EQ(p.start, Vec2(30, 61.17f));
    EXPECT_TRUE(p.objects.empty());
    EXPECT_EQ(plan.finish, Vec2(279, 73));
    // Left foot at -24, the top of the wall about 61.9 near x = 0, flat to 290, then the right
    // wall climbing far above it.
    EXPECT_EQ(p.points.front(), Vec2(-12, -24));
    auto at = [&](float x) {
        for (Vec2 q : p.points)
            if (q.x >= x) return q.y;
        return p.points.back().y;
    };
    EXPECT_NEAR(at(0), 61.96f, 1e-3);  // see LeftWallClimbsFromMinus24ToAbout61Point9
    EXPECT_NEAR(at(150), 61.96f, 1e-3);
    EXPECT_GT(p.points.back().y, 61.91f + 100);
    EXPECT_NEAR(p.points.back().x, 301.8f, 0.01);
    EXPECT_EQ(plan.height, p.points.back().y);
    // Thinning keeps both walls point by point and the flat stretch sparsely.
    EXPECT_LT(p.thinned.size(), 250u);
    EXPECT_GT(p.thinned.size(), 150u);
    EXPECT_EQ(p.thinned.front(), p.points.front());
}

TEST(RoadReader, WorldOneLevelOneHasTwoPiecesAndABlock) {
    RoadPlan plan = readRoad(testing_support::roadSample("w1_level1"), 50, true);
    ASSERT_FALSE(plan.error);
    ASSERT_EQ(plan.pieces.size(), 2u);
    const PiecePlan& first = plan.pieces[0];
    const PiecePlan& second = plan.pieces[1];
    ASSERT_EQ(first.objects.size(), 1u);
    EXPECT_EQ(first.objects[0].kind, SegmentKind::FixedBlock);
    EXPECT_EQ(first.objects[0].keyword, "sabityataykutu");
    EXPECT_EQ(first.objects[0].type, 10);
    EXPECT_EQ(first.objects[0].position, Vec2(103, 61));
    EXPECT_EQ(first.points.back(), Vec2(100.5f, -50));  // the drop at the end of the first piece
    EXPECT_FALSE(second.start);
    EXPECT_EQ(second.points.front(), Vec2(105, -25));
    EXPECT_EQ(plan.finish, Vec2(169, 72));
}

TEST(RoadReader, PiecesAndBlocks) {
    // A second piece without a start block continues at the height the first one ended with.
    RoadPlan carry = readRoad("Baslangic0,10,0BaslangicYol0|3|1Yol#Yol3|6|1Yol", 50, true);
    ASSERT_EQ(carry.pieces.size(), 2u);
    EXPECT_EQ(carry.pieces[1].points.front(), Vec2(3, 10));
    EXPECT_FALSE(carry.finish);  // no "Bitis": the finish stays where it is
    // The first empty piece ends the list; a trailing "," or "#" ends its list silently.
    EXPECT_EQ(readRoad("Yol0|2|1Yol##Yol0|2|1Yol", 50, true).pieces.size(), 1u);
    EXPECT_EQ(readRoad("Yol0|4|1,Yol#", 50, true).pieces[0].points.size(), 4u);
    EXPECT_EQ(readRoad("Yol0|4|1,,5|9|1Yol", 50, true).pieces[0].points.size(), 4u);
    EXPECT_TRUE(readRoad("", 50, true).pieces.empty());
    // A piece without points is still a piece (it gets its group and empty ground objects).
    RoadPlan bare = readRoad("Bitis279,73,0Bitis", 50, true);
    ASSERT_EQ(bare.pieces.size(), 1u);
    EXPECT_TRUE(bare.pieces[0].complete);
    EXPECT_TRUE(bare.pieces[0].thinned.empty());
    EXPECT_EQ(bare.finish, Vec2(279, 73));
    // A start block needs two values; its third is never read. Outside a run the finish block
    // is not read at all, not even to find fault with it.
    RoadPlan start = readRoad("Baslangic5BaslangicYol0|1|1Yol", 50, true);
    EXPECT_FALSE(start.pieces[0].start);
    EXPECT_EQ(start.pieces[0].points[0].y, 50);
    EXPECT_EQ(readRoad("Baslangic1,2,zBaslangic", 50, true).pieces[0].start, Vec2(1, 2));
    RoadPlan menu = readRoad("Yol0|1|1YolBitisx,yBitis", 50, false);
    EXPECT_FALSE(menu.error);
    EXPECT_FALSE(menu.finish);
}

TEST(RoadReader, ObjectRecordsPlaceObjectsAndNoPoints) {
    RoadPlan plan = readRoad(
        "Yol180|83.54552|arabaolustur|sabityataykutu,0|10|3|kutuolustur,79.7|62|6|kutuolustur,"
        "50|60|1|arabaolustur,165|105.54552|1|8Yol",
        50, true);
    ASSERT_FALSE(plan.error);
    const auto& o = plan.pieces[0].objects;
    ASSERT_EQ(o.size(), 4u);
    EXPECT_EQ(o[0].type, 2);
    EXPECT_EQ(o[0].position, Vec2(180, 83.54552f));
    EXPECT_EQ(o[1].kind, SegmentKind::Block);
    EXPECT_EQ(o[1].position, Vec2(0, 10));  // field 1 is a y here, greater than field 0
    EXPECT_EQ(o[2].type, 6);
    EXPECT_EQ(o[3].kind, SegmentKind::ParkedVehicle);
    EXPECT_EQ(o[3].type, 1);
    EXPECT_TRUE(plan.pieces[0].points.empty());
    EXPECT_EQ(plan.height, 50);
}

TEST(RoadReader, ErrorsStopReadingWithOneLineNamingRecordAndField) {
    struct Case {
        const char* description;
        const char* where;  // fragments the line must hold
        const char* what;
    } cases[] = {
        {"Yol0|abc|2|yukseklikbosYol",
         "record \"0|abc|2|yukseklikbos\" (piece 0, record 0), field 1", "\"abc\" is not a number"},
        {"Yol0|4|1,0|10|0|yukseklikbosYol", "(piece 0, record 1), field 2",
         "step 0 is not positive"},
        {"Yol0|10|-1|sinxYol", "field 2", "step -1 is not positive"},
        {"Yol0|10|1|yukaricukur|bitisyuksekliksabitdegil|0Yol", "field 5", "b is 0"},
        {"Yol0|10|1|asagicukurYol", "field 5", "b is 0"},
        {"Yol0|10|1|yukariartanyukseklik|1|0Yol", "field 5", "b is 0"},
        {"Yol0|1e9|0.001|yukseklikbosYol", "field 1", "more than 200000 points"},
        {"Yol1000|2000|0.00001|yukseklikbosYol", "field 2", "too small to move on from x = 1000"},
        {"Yol0|1e7|100|yukseklikbosYol", "field 1", "outside the world"},
        {"Yol-2e6|0|100|yukseklikbosYol", "field 0", "outside the world"},
        {"Yol0|10|1|yukaricukur|0|1e-38Yol", "field 5", "outside the world"},
        {"Yol0|10|1|yukseklikbos|abcYol", "field 4", "\"abc\" is not a number"},
        {"Yol0|10|1|sinx|1|2|xYol", "field 6", "\"x\" is not a number"},
        {"Yol136|22|1000*-24|cemberusttenYol", "field 2", "needs three parts"},
        {"Yol136|22|1000|cemberalttanYol", "field 2", "needs three parts"},
        {"Yol136|22|1000*a*35|cemberusttenYol", "field 2", "not whole numbers"},
        {"Yol136|22|1000*-24*3.5|cemberusttenYol", "field 2", "not whole numbers"},
        {"Yol136|22|x*-24*35|cemberusttenYol", "field 2", "\"x\" of circle text"},
        {"Yol0|0|1000*-2000000000*2000000000|cemberusttenYol", "field 2", "more than 200000"},
        {"Yol0|0|3e38*-1000001*-999999|cemberusttenYol", "field 2", "outside the world"},
        {"BaslangicAbc,1,0BaslangicYol0|1|1Yol", "start block of piece 0 \"Abc,1,0\", field 0",
         "\"Abc\" is not a number"},
        {"Yol0|1|1YolBitis1,x,0Bitis", "finish block \"1,x,0\", field 1", "\"x\" is not a number"},
    };
    for (const Case& c : cases) {
        RoadPlan plan = readRoad(c.description, 50, true);
        ASSERT_TRUE(plan.error) << c.description;
        EXPECT_NE(plan.error->find(c.where), std::string::npos) << *plan.error;
        EXPECT_NE(plan.error->find(c.what), std::string::npos) << *plan.error;
        EXPECT_FALSE(plan.finish) << c.description;
    }
}

TEST(RoadReader, AnErrorKeepsWhatWasReadBeforeIt) {
    RoadPlan plan = readRoad(
        "Yol0|10|2|yukseklikbosYol#Baslangic0,7,0BaslangicYol103|61|10|sabityataykutu|bad,"
        "0|10|2Yol#Yol0|10|2YolBitis1,2,0Bitis",
        50, true);
    ASSERT_TRUE(plan.error);
    ASSERT_EQ(plan.pieces.size(), 2u);
    EXPECT_TRUE(plan.pieces[0].complete);
    EXPECT_EQ(plan.pieces[0].thinned.size(), 3u);
    // The object acts as soon as its kind is read, before the bad field 4 stops the build.
    EXPECT_FALSE(plan.pieces[1].complete);
    EXPECT_EQ(plan.pieces[1].start, Vec2(0, 7));
    EXPECT_EQ(plan.pieces[1].objects.size(), 1u);
    EXPECT_EQ(plan.height, 7);
    EXPECT_FALSE(plan.finish);
    // A bad field before the kind places nothing.
    RoadPlan early = readRoad("Yol103|6x1|10|sabityataykutuYol", 50, true);
    EXPECT_TRUE(early.pieces[0].objects.empty());
}

TEST(RoadReader, TheWorkOfOneDescriptionIsBounded) {
    // Many records that are each within bounds still share one budget.
    std::string many = "Yol";
    for (int i = 0; i < 30; ++i)
        many += "0|1000|0.1|yukseklikbos,";
    many += "Yol";
    RoadPlan plan = readRoad(many, 50, true);
    ASSERT_TRUE(plan.error);
    EXPECT_NE(plan.error->find("more than 200000 points"), std::string::npos);
    size_t total = 0;
    for (const auto& p : plan.pieces)
        total += p.points.size();
    EXPECT_LE(total, static_cast<size_t>(kPointBudget));
}

TEST(RoadReader, EveryCorpusDescriptionReadsWithoutError) {
    auto corpus = testing_support::roadCorpus();
    ASSERT_GE(corpus.size(), 10u);
    for (const auto& [name, text] : corpus) {
        RoadPlan plan = readRoad(text, 50, true);
        EXPECT_FALSE(plan.error) << name << ": " << plan.error.value_or("");
        for (const auto& p : plan.pieces)
            EXPECT_LE(p.thinned.size(), 400u) << name;  // a few hundred points per piece at most
    }
}
