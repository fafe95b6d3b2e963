// The money format and the world, button and best-distance keys of the current run.
#include "ui/ayarlar.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/harness.h"

using testing_support::TestGame;
using yokus::Ayarlar;

TEST(Ayarlar, MoneyFormat) {
    struct Case {
        int value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {5, "5"},
        {9, "9"},
        {10, "10"},
        {999, "999"},
        {1000, "1,000"},
        {25000, "25,000"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {INT_MAX, "2,147,483,647"},
        // Below 10 means plain digits, negative amounts included.
        {-1, "-1"},
        {-25, "-25"},
        {-25000, "-25000"},
        {INT_MIN, "-2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ayarlar::MoneyFormat(c.value), c.text) << c.value;
}

TEST(Ayarlar, WorldButtonAndBestDistanceKeys) {
    TestGame g;
    auto& ayarlar = g.engine().createObject("_Ayarlar").addComponent<Ayarlar>();
    EXPECT_EQ(Ayarlar::instance, &ayarlar);
    // An empty store: no list, no button, no best.
    EXPECT_EQ(ayarlar.GetWorld(), "");
    EXPECT_EQ(ayarlar.GetLevel(), "");
    EXPECT_EQ(ayarlar.GetBestDistance(), 0);

    ayarlar.SetWorld("SinglePlayer2");
    ayarlar.SetLevel("Dunya3");
    ayarlar.SetBestDistance(420);
    EXPECT_EQ(g.store().readText("_World"), "SinglePlayer2");
    EXPECT_EQ(g.store().readText("SinglePlayer2_Level"), "Dunya3");
    EXPECT_EQ(g.store().readInt("SinglePlayer2Dunya3_Best"), 420);
    EXPECT_EQ(ayarlar.GetBestDistance(), 420);

    // Each list keeps its own last button, each world its own best.
    ayarlar.SetWorld("SinglePlayer");
    EXPECT_EQ(ayarlar.GetLevel(), "");
    ayarlar.SetLevel("Dunya4");
    EXPECT_EQ(ayarlar.GetBestDistance(), 0);
    ayarlar.SetWorld("SinglePlayer2");
    EXPECT_EQ(ayarlar.GetLevel(), "Dunya3");
    ayarlar.SetLevel("Dunya5");
    EXPECT_EQ(ayarlar.GetBestDistance(), 0);
    ayarlar.SetBestDistance(77);
    EXPECT_EQ(g.store().readInt("SinglePlayer2Dunya5_Best"), 77);
    EXPECT_EQ(g.store().readInt("SinglePlayer2Dunya3_Best"), 420);
    EXPECT_EQ(g.store().readText("SinglePlayer_Level"), "Dunya4");
    // The world-select screen's bests of the distance worlds 4 to 6 follow along.
    EXPECT_EQ(g.store().readInt("Level4Best"), 420);
    EXPECT_EQ(g.store().readInt("Level5Best"), 77);
    EXPECT_FALSE(g.store().hasKey("Level6Best"));
}
