// The endless road's heights, joining, pieces and the world-6 block path, as plain calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "level/endless_road.h"
#include "platform/core/random.h"

namespace en = yokus::endless;

namespace {

// Each number is the x up to which its pattern applies: duzyol to 20, then desen to 400.
en::PatternTable cargoLevel2() {
    en::PatternTable t;
    t.set({{"duzyol", 20}, {"desen", 400}});
    return t;
}

// Builds pieces until the road has joined its pattern, returning the last piece.
std::vector<engine::Vec2> joinedPiece(en::RoadEnd& end, const en::PatternTable& t, float car) {
    std::vector<engine::Vec2> piece;
    // The cap ends the loop even if the road never meets its pattern.
    for (int i = 0; i < 20; ++i) {
        piece = en::piecePoints(end, t, car);
        // At least two pieces are built, so when the first one already joins, the piece returned
        // is the second, built wholly after the join.
        if (!end.birkezbirlestir && i > 0) break;
    }
    return piece;
}

}  // namespace

TEST(EndlessPatterns, NamedFormulasAndTheFallback) {
    // At x = 157 the fallback computes sin(1.57), close to its peak of 1, while desen6 is near 40
    // there, so a mixed-up name shows clearly. duzyol is practically flat: about 0.000005 at x =
    // 500.
    struct Case {
        const char* name;
        float x, h;
    } cases[] = {
        {"duzyol", 500, std::sin(1e-8f * 500)},
        {"desen", 2, 0.3f * std::sin(2.0f)},
        {"desen6", 157, 40 * std::sin(1.57f)},
        {"desen23", 10, std::sin(1.5f) + 20 * std::sin(0.1f) + 0.3f * std::sin(10.0f)},
        {"0", 157, std::sin(1.57f)},
        {"", 157, std::sin(1.57f)},
        {"desen7", 157, std::sin(1.57f)},  // no such pattern: the fallback
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(en::patternHeight(c.name, c.x), c.h) << c.name;
}

TEST(EndlessPatterns, EntryChosenByTheVehicleAmongTheFirstSix) {
    en::PatternTable t = cargoLevel2();
    // 10 is within the first limit of 20; 100 is past it but within 400.
    EXPECT_EQ(en::selectEntry(t, 10), 0);
    EXPECT_EQ(en::selectEntry(t, 100), 1);
    EXPECT_EQ(en::selectEntry(t, 450), 0);  // past every limit: entry 0 again

    // An earlier level (cargo level 3) left a third entry with a larger limit.
    en::PatternTable left;
    left.set({{"duzyol", 20}, {"desen2", 400}, {"desen", 600}});
    // Setting a shorter table overwrites only the entries it names and leaves the third in place.
    // 450 is then past 20 and 400 but within 600, so entry 2 is chosen.
    left.set({{"duzyol", 20}, {"desen", 400}});
    EXPECT_EQ(left.desen[2], "desen");
    EXPECT_EQ(en::selectEntry(left, 450), 2);

    // Entries beyond the sixth are never read.
    en::PatternTable late;
    // This limit of 1000 would cover x = 10, yet the answer is 0 because the search stops before
    // index 6.
    late.mesafe[6] = 1000;
    late.desen[6] = "desen5";
    EXPECT_EQ(en::selectEntry(late, 10), 0);
}

TEST(EndlessPieces, FiftyTwoEvenPointsSharingTheirBoundary) {
    en::RoadEnd end;
    en::PatternTable t = cargoLevel2();
    auto first = en::piecePoints(end, t, 0);
    ASSERT_EQ(first.size(), 52u);
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].x, 2.0f * static_cast<float>(i));
    // 51 steps of 2 end at 102, and the next piece repeats that x as its first point, so
    // neighbouring pieces meet without a gap.
    EXPECT_EQ(end.yolpozisyonsonx, 102);
    auto second = en::piecePoints(end, t, 0);
    EXPECT_EQ(second.front().x, 102);
    EXPECT_EQ(second.back().x, 204);
    EXPECT_EQ(en::filterPoints(second).size(), 52u);
}

TEST(EndlessPieces, JoinsThePatternAtAPointFivePerUnit) {
    en::PatternTable t;
    // At x = 100 the pattern is about 33 high and the road is at 0, so one piece cannot close the
    // gap and the whole of it is a climb.
    t.set({{"desen6", 100000}});  // 40 sin(0.01 x): about 33 high around x = 100
    en::RoadEnd end;
    end.yolpozisyonsonx = 100;
    end.yolpozisyonsony = 0;
    auto piece = en::piecePoints(end, t, 0);
    // Each point climbs 0.1 (two steps of 0.05) and shows the first of its two steps.
    EXPECT_FLOAT_EQ(piece[0].y, 0.05f);
    for (size_t i = 1; i < piece.size(); ++i)
        EXPECT_NEAR(piece[i].y - piece[i - 1].y, 0.1f, 1e-4f) << i;
    // Still set, which means the road is still on its way to the pattern.
    EXPECT_TRUE(end.birkezbirlestir);
    // 52 points at 0.1 each make 5.2. The last point shows only 5.15, since a point shows the
    // first of its two steps.
    EXPECT_NEAR(end.yolpozisyonsony, 5.2f, 1e-3f);
    // The next piece starts from the height reached.
    auto next = en::piecePoints(end, t, 0);
    EXPECT_NEAR(next[0].y, 5.25f, 1e-3f);
}

TEST(EndlessPieces, FollowsThePatternOnceJoined) {
    en::RoadEnd end;
    en::PatternTable t = cargoLevel2();
    // The vehicle at 100 selects the second entry, so the heights to match are those of desen and
    // not of the flat duzyol.
    auto piece = joinedPiece(end, t, 100);
    for (auto p : piece)
        EXPECT_FLOAT_EQ(p.y, 0.3f * std::sin(p.x)) << p.x;
}

TEST(EndlessPieces, FilterDropsOnlyRepeatsAndBacksteps) {
    // (2.1, 9) advances too little in x and (1, 0) goes back, so both are dropped. The last two
    // stay although their heights differ by only 0.05.
    std::vector<engine::Vec2> pts = {{0, 0}, {2, 5}, {2.1f, 9}, {1, 0}, {4, 5.05f}, {6, 5.1f}};
    auto kept = en::filterPoints(pts);
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[2].x, 4);
    // The cargo flag's point (length + 56) is always among the kept points of some piece.
    en::RoadEnd end;
    en::PatternTable t = cargoLevel2();
    bool found = false;
    // The flag for length 400 needs x = 456. The fifth piece runs from 408 to 510 in steps of 2
    // and contains it; such small whole numbers are exact in a float, so == is enough.
    for (int i = 0; i < 6 && !found; ++i)
        for (auto p : en::filterPoints(en::piecePoints(end, t, 0)))
            found |= p.x == 456;
    EXPECT_TRUE(found);
}

TEST(BlockPath, SpacingAndDescentByBand) {
    struct Case {
        int n, spacing, descent;
    } cases[] = {{0, 20, 0},    {99, 20, 0},    {100, 21, 1},   {250, 22, 2},   {300, 23, 5},
                 {999, 29, 11}, {1650, 36, 18}, {1700, 37, 19}, {50000, 37, 19}};
    // In these rows the spacing is 20 plus one for each full hundred blocks, up to 37: 1650 gives
    // 36. The descent follows no single step: it is 2 at block 250 but 5 at 300, and from there on
    // it is the spacing minus 18.
    for (const auto& c : cases) {
        EXPECT_EQ(en::blockSpacing(c.n), c.spacing) << c.n;
        EXPECT_EQ(en::blockDescent(c.n), c.descent) << c.n;
    }
}

TEST(BlockPath, TypeDrawsAndNeighbourRule) {
    EXPECT_EQ(en::drawBlockType(3, 95), en::kBlockFixed);  // the first five are fixed
    // The same draw of 95 that was overruled for block 3 now gives a rotating block.
    EXPECT_EQ(en::drawBlockType(5, 95), en::kBlockRotating);
    EXPECT_EQ(en::drawBlockType(150, 89), en::kBlockFixed);
    EXPECT_EQ(en::drawBlockType(250, 10), en::kBlockSlab);
    EXPECT_EQ(en::drawBlockType(250, 50), en::kBlockFixed);
    EXPECT_EQ(en::drawBlockType(250, 99), en::kBlockRotating);
    // The first argument is the type drawn, the second its neighbour's. 2 and 4 may not stand next
    // to themselves or each other, so the draw becomes 10; beside a 10 it is kept.
    EXPECT_EQ(en::neighbourType(2, 2), 10);
    EXPECT_EQ(en::neighbourType(4, 4), 10);
    EXPECT_EQ(en::neighbourType(2, 4), 10);
    EXPECT_EQ(en::neighbourType(4, 2), 10);
    EXPECT_EQ(en::neighbourType(10, 10), 10);
    EXPECT_EQ(en::neighbourType(4, 10), 4);
}

TEST(BlockPath, LongPathKeepsItsRules) {
    // A fixed seed gives the same 3000 blocks on each run, so a failure can be repeated.
    engine::Random random(7);
    en::BlockPath path;
    path.sonlevel6x = 50;
    path.sonlevel6y = 60;
    // 0 is no block type, so the first block has no neighbour to clash with.
    int previous = 0, rotating = 0, slabs = 0;
    float lastX = -1;
    for (int call = 0; call < 300; ++call) {
        int before = path.level6parcasayisi;
        auto batch = en::nextBlocks(path, random);
        ASSERT_EQ(batch.blocks.size(), 10u);
        for (const auto& b : batch.blocks) {
            EXPECT_GT(b.position.x, lastX);
            lastX = b.position.x;
            if (b.type != en::kBlockFixed) {
                EXPECT_NE(b.type, previous) << "block " << b.index;
                // The slab and rotating types are 2 and 4, so a sum of 6 means that one of each
                // stand side by side.
                EXPECT_FALSE(b.type + previous == 6) << "slab next to a rotating block " << b.index;
            }
            rotating += b.type == en::kBlockRotating;
            slabs += b.type == en::kBlockSlab;
            previous = b.type;
        }
        if (before == 0) {
            for (int j = 0; j < 5; ++j)
                EXPECT_EQ(batch.blocks[j].type, en::kBlockFixed);
            // No extras for the first five: the first fuel can stands on block 5.
            ASSERT_FALSE(batch.fuel.empty());
            EXPECT_EQ(batch.fuel[0].position.x, batch.blocks[5].position.x);
            // Four above the path, which is still at its starting height of 60 here.
            EXPECT_EQ(batch.fuel[0].position.y, 64);
        }
    }
    // Without enough blocks of both kinds, the neighbour checks above would pass without having
    // tested much.
    EXPECT_GT(rotating, 50);
    EXPECT_GT(slabs, 50);
    // 300 calls of ten blocks make 3000, and the first five are left out of this count.
    EXPECT_EQ(path.level6Coinparcasayisi, 3000 - 5);
}

TEST(BlockPath, FuelEveryFifteenthAndCoinsEveryFifthBlock) {
    engine::Random random(3);
    en::BlockPath path;
    path.sonlevel6x = 50;
    path.sonlevel6y = 60;
    std::vector<en::PlannedFuel> fuel;
    std::vector<en::PlannedCoins> coins;
    for (int call = 0; call < 4; ++call) {
        auto b = en::nextBlocks(path, random);
        fuel.insert(fuel.end(), b.fuel.begin(), b.fuel.end());
        coins.insert(coins.end(), b.coins.begin(), b.coins.end());
    }
    // Blocks 5..39: e = n - 5. Fuel at e = 0, 15, 30 (n = 5, 20, 35); coins at the other
    // multiples of five: n = 10, 15, 25, 30 with values 10 e + 10.
    ASSERT_EQ(fuel.size(), 3u);
    // Block 20 stands at 50 + 20 * 20 = 450, as the spacing is a steady 20 this early on the path.
    EXPECT_EQ(fuel[1].position.x, 50 + 20 * 20);
    ASSERT_EQ(coins.size(), 4u);
    // Block 10 has e = 5, which gives 10 * 5 + 10 = 60; block 30 has e = 25 and gives 260.
    EXPECT_EQ(coins[0].value, 60);
    EXPECT_EQ(coins[3].value, 260);
    EXPECT_EQ(coins[0].positions[0].x, 50 + 10 * 20 - 2);
    EXPECT_EQ(coins[0].positions[1].y, 62);
    // The stored x is where the next block will stand: after blocks 0 to 39 that is block 40, at
    // 850.
    EXPECT_EQ(path.sonlevel6x, 50 + 40 * 20);
}
