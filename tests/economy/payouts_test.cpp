// The coin games' rules: the stake ladder, the wheel's slots, the slot machine's lines.
#include "economy/payouts.h"

#include <gtest/gtest.h>

#include "economy/slot_controller.h"

namespace payouts = yokus::payouts;

// The ladder is circular: the step after 2500000 is 100, and the step before 100 is 2500000. A
// stake that is not on the ladder, such as 150 or 0, goes to 100 in both directions and not to its
// nearest neighbour.
TEST(Payouts, StakeLadderWrapsAndMendsStrayStakes) {
    struct Case {
        int stake, next, previous;
    };
    const Case cases[] = {
        {100, 200, 2500000},        {2500000, 100, 1000000}, {500, 1000, 400},
        {1000000, 2500000, 500000}, {150, 100, 100},         {0, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stake);
        EXPECT_EQ(payouts::nextStake(c.stake), c.next);
        EXPECT_EQ(payouts::previousStake(c.stake), c.previous);
    }
}

// The factor depends on the slot: 21 pays eleven times the stake, 25 twice, 3 half, and 0 and 22
// nothing. Halves are cut to whole coins, so 101 on slot 3 gives 50. The largest win listed,
// 27500000, still fits an int.
TEST(Payouts, WheelSlots) {
    struct Case {
        int slot, stake, win;
    };
    const Case cases[] = {
        {21, 100, 1100}, {3, 100, 50},
        {0, 100, 0},     {22, 100000, 0},
        {1, 300, 300},   {7, 300, 150},
        {3, 101, 50},    {5, 100, 300},
        {9, 100, 500},   {13, 100, 700},
        {17, 100, 900},  {23, 2500000, 1250000},
        {25, 100, 200},  {21, 2500000, 27500000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " stake " << c.stake);
        EXPECT_EQ(payouts::wheelWin(c.slot, c.stake), c.win);
    }
}

// Fractions of a coin are dropped: symbol 6 pays one and a half times, so 101 gives 151. Symbol 40
// pays the same as 15, so a number past the top symbol gets the top rate.
TEST(Payouts, SlotLines) {
    struct Case {
        int symbol, stake, win;
    };
    const Case cases[] = {
        {0, 100, 50},   {4, 101, 50},   {5, 100, 100},  {6, 100, 150},
        {6, 101, 151},  {8, 100, 250},  {11, 100, 400}, {12, 100, 420},
        {14, 100, 459}, {15, 100, 480}, {40, 100, 480}, {10, 2500000, 8750000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "symbol " << c.symbol << " stake " << c.stake);
        EXPECT_EQ(payouts::lineWin(c.symbol, c.stake), c.win);
    }
}

TEST(Payouts, SymbolWindowWidthByTheDraw) {
    // The pairs sit on both sides of each limit, which belongs to the wider window: 901 gives 1
    // and 900 gives 2.
    const std::pair<int, int> cases[] = {{999, 1}, {950, 1}, {901, 1}, {900, 2}, {701, 2}, {700, 3},
                                         {501, 3}, {500, 4}, {301, 4}, {300, 5}, {0, 5}};
    for (auto [v, width] : cases)
        EXPECT_EQ(yokus::minimumWindow(v), width) << v;
}

TEST(Payouts, WinningLinesInTheirOrder) {
    using Grid = std::array<std::array<int, 3>, 3>;  // [reel][row]
    auto symbols = [](const Grid& g) {
        std::vector<int> out;
        for (const auto& l : yokus::winningLines(g))
            out.push_back(l.symbol);
        return out;
    };
    // One symbol everywhere: all eight lines.
    EXPECT_EQ(symbols(Grid{{{3, 3, 3}, {3, 3, 3}, {3, 3, 3}}}), std::vector<int>(8, 3));
    EXPECT_TRUE(symbols(Grid{{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}}).empty());
    // Row 0 and the diagonal from row 2 share the top right cell.
    const Grid g{{{9, 1, 4}, {9, 4, 5}, {4, 7, 8}}};
    // Row 0 reads 9, 9, 4 and is no line, while the diagonal reads 4, 4, 4. Its cells are listed
    // as reel then row, from the first reel to the last.
    auto lines = yokus::winningLines(g);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].symbol, 4);
    EXPECT_EQ(lines[0].cells, (std::array<std::array<int, 2>, 3>{{{0, 2}, {1, 1}, {2, 0}}}));
    // Row 1 then reel 3.
    EXPECT_EQ(symbols(Grid{{{1, 6, 2}, {3, 6, 4}, {6, 6, 6}}}), (std::vector<int>{6, 6}));
}
