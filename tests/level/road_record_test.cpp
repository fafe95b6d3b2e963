// Segment records: fields by position, defaults, where reading stops.
#include <gtest/gtest.h>

#include "level/road_record.h"

using namespace yokus::road;

// Splits single records at "|" and compares every field, the kind and the kept text of field 2
// with a table. An empty field ends reading without an error, so "0|10||sabityukseklik|5" keeps
// step 2 and stays Flat, its keyword never reached. The other tests cover the keyword lookup alone
// and the position reported for a bad number.
TEST(RoadRecord, FieldsByPositionWithDefaults) {
    struct Case {
        const char* text;
        // Values left out of a row are zero, which is also what fields that were not read must
        // hold.
        std::array<float, 9> f;
        SegmentKind kind;
        // True once field 4 holds a number, as with 0.15; a missing field or the word
        // "bitisyuksekliksabitdegil" leaves it false.
        bool heightGiven;
        const char* field2Text;
    } cases[] = {
        {"0|290|0.2|yukseklikbos",
         {0, 290, 0.2f, 0, 0, 0, 0, 0, 0},
         SegmentKind::Flat,
         false,
         "0.2"},
        {"10|200|1|sinformul2|0.15|2|0.009|1|10",
         {10, 200, 1, 0, 0.15f, 2, 0.009f, 1, 10},
         SegmentKind::TwoSines,
         true,
         "1"},
        // "bitisyuksekliksabitdegil" in field 4: no value given, field 4 stays 0.
        {"200|201|0.5|sabityukseklik|bitisyuksekliksabitdegil|-30",
         {200, 201, 0.5f, 0, 0, -30},
         SegmentKind::ConstantHeight,
         false,
         "0.5"},
        // A text in field 2 keeps the step at 2 and is carried along.
        {"180|83.54552|arabaolustur|sabityataykutu",
         {180, 83.54552f, 2},
         SegmentKind::FixedBlock,
         false,
         "arabaolustur"},
        {"136|22|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|1000",
         {136, 22, 2, 0, 0, 1000},
         SegmentKind::LowerArc,
         false,
         "1000*-24*35"},
        // Reading stops at the first empty field; later fields are never read.
        {"0|10||sabityukseklik|5", {0, 10, 2}, SegmentKind::Flat, false, ""},
        {"0|10|1|", {0, 10, 1}, SegmentKind::Flat, false, "1"},
        {"|1|2|sinx", {0, 0, 2}, SegmentKind::Flat, false, ""},
        // Fields after the ninth are ignored, even when they are no numbers.
        {"1|2|3|sinx|5|6|7|8|9|junk|x", {1, 2, 3, 0, 5, 6, 7, 8, 9}, SegmentKind::Sine, true, "3"},
    };
    for (const Case& c : cases) {
        RecordRead read = readRecord(c.text);
        EXPECT_FALSE(read.error) << c.text;
        for (int i = 0; i < 9; ++i) {
            // Field 3 is the keyword and is checked through kind; the 0 in the table only fills
            // its place.
            if (i == 3) continue;
            EXPECT_EQ(read.record.f[i], c.f[i]) << c.text << " field " << i;
        }
        EXPECT_EQ(read.record.kind, c.kind) << c.text;
        EXPECT_EQ(read.record.heightGiven, c.heightGiven) << c.text;
        EXPECT_EQ(read.record.field2Text, c.field2Text) << c.text;
    }
}

// An unknown keyword is not an error: it quietly gives Flat. Case and surrounding spaces count, so
// "SINX" and "sinx " do not match "sinx".
TEST(RoadRecord, KeywordsMatchExactlyAndUnknownOnesAreFlat) {
    EXPECT_EQ(segmentKind("yukariartanyukseklik"), SegmentKind::Wall);
    EXPECT_EQ(segmentKind("5"), SegmentKind::Root);
    EXPECT_EQ(segmentKind("kutuolustur"), SegmentKind::Block);
    EXPECT_EQ(segmentKind("arabaolustur"), SegmentKind::ParkedVehicle);
    EXPECT_EQ(segmentKind("cemberalttan"), SegmentKind::UpperArc);
    for (const char* flat :
         {"yukseklikbos", "0", "4", "8", "yuksekliksabit", " sinx", "sinx ", "SINX", "Yol", ""})
        EXPECT_EQ(segmentKind(flat), SegmentKind::Flat) << flat;
}

// Fields 2 and 3 have no case here, since both accept free text. "4 4" and "5e" show that the
// whole field must be a number, not just its start. A single space is not an empty field: " |1"
// fails at field 0, while "|1|2|sinx" above just stops.
TEST(RoadRecord, BadNumbersNameTheirField) {
    struct Case {
        const char* text;
        int field;
    } cases[] = {
        {"x|10|1|yukseklikbos", 0},    {"0|1O|1|yukseklikbos", 1},
        {"0|10|1|sinx|abc", 4},        {"0|10|1|sinx|1|b", 5},
        {"0|10|1|sinx|1|2|,", 6},      {"0|10|1|sinx|1|2|3|4 4", 7},
        {"0|10|1|sinx|1|2|3|4|5e", 8}, {" |1", 0},
    };
    for (const Case& c : cases) {
        RecordRead read = readRecord(c.text);
        // Must be an ASSERT, because the next line dereferences the error.
        ASSERT_TRUE(read.error) << c.text;
        EXPECT_EQ(read.error->field, c.field) << c.text;
    }
}
