// Block markers and the number syntax of road descriptions.
#include <gtest/gtest.h>

#include "level/road_text.h"

using namespace yokus::road;

// The first two cases cut the same text with different markers, so a block is found wherever its
// pair stands. A missing marker and an empty pair both give "", and the result alone can't tell
// them apart.
TEST(RoadText, BlockIsTheTextBetweenTheFirstTwoMarkers) {
    struct Case {
        const char* text;
        const char* marker;
        const char* block;
    } cases[] = {
        {"Baslangic30,61.17,0BaslangicYol0|1Yol", "Baslangic", "30,61.17,0"},
        {"Baslangic30,61.17,0BaslangicYol0|1Yol", "Yol", "0|1"},
        {"Yol0|1YolBitis279,73,0Bitis", "Bitis", "279,73,0"},
        {"Yol0|1|2|yukseklikbos", "Yol", "0|1|2|yukseklikbos"},  // no closing marker: to the end
        {"YolaYolbYol", "Yol", "a"},                             // a third marker ends nothing
        {"0|1|2|bitisyuksekliksabitdegil", "Bitis", ""},         // markers are case-sensitive
        {"no markers here", "Yol", ""},
        {"", "Yol", ""},
        {"YolYol", "Yol", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AralikGetir(c.text, c.marker), c.block) << c.text << " / " << c.marker;
}

// The comparison is exact, so each text must give the same float as the literal beside it. Zero
// equals minus zero here, so the "-0" case doesn't check the sign. A value too small for a float
// reads as 0 ("1e-60"), while one too large is refused ("1e39" below).
TEST(RoadText, DecimalNumbersReadAsTheNearestFloat) {
    struct Case {
        const char* text;
        float value;
    } cases[] = {
        {"0.100000002980232", 0.1f},
        {"61.17", 61.17f},
        {"-24", -24.0f},
        {"+3", 3.0f},
        {" 12 ", 12.0f},
        {"\t7\r", 7.0f},
        {"5.", 5.0f},
        {".5", 0.5f},
        {"1e3", 1000.0f},
        {"2.5E-1", 0.25f},
        {"-0", -0.0f},
        {"1e-60", 0.0f},
        {"3.4e38", 3.4e38f},
        {"007", 7.0f},
    };
    for (const Case& c : cases) {
        auto v = parseRoadFloat(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
    // The comma must fail because it separates values, as in "30,61.17,0". The last entry is a
    // digit outside ASCII.
    for (const char* bad : {"", " ", "abc", "1,5", "1.2.3", "NaN", "Infinity", "inf", "1e", "e5",
                            "--1", "+-1", "0x10", "1e39", "-1e50", ".", "1 2", "12a", "٣"})
        EXPECT_FALSE(parseRoadFloat(bad)) << bad;
}

TEST(RoadText, CircleOffsetsAreWholeNumbers) {
    EXPECT_EQ(parseRoadInt("-24"), -24);
    EXPECT_EQ(parseRoadInt(" 35 "), 35);
    EXPECT_EQ(parseRoadInt("+4"), 4);
    EXPECT_EQ(parseRoadInt("-2147483648"), -2147483648LL);
    // 2147483648 is one above the largest 32-bit value, while its negative, the smallest, still
    // reads.
    for (const char* bad : {"", "1.5", "3e2", "2147483648", "99999999999999999999", "x", "- 1"})
        EXPECT_FALSE(parseRoadInt(bad)) << bad;
}

// The text must be long enough to restore the same float, yet short where it can be: 61.9f gives
// "61.9", not its longer decimal expansion.
TEST(RoadText, FloatTextsReadBackExactly) {
    for (float f : {61.9f, 310.0f, -0.2f, 0.1f, 1e-7f, 123456.79f}) {
        auto back = parseRoadFloat(floatText(f));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, f);
    }
    EXPECT_EQ(floatText(310.0f), "310");
    EXPECT_EQ(floatText(61.9f), "61.9");
}
