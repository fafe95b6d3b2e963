#pragma once

#include <array>
#include <cstdint>

// The coin games' rules: the stake ladder both games share, the wheel's slot table and the
// slot machine's line table.
namespace yokus::payouts {

inline constexpr std::array<int32_t, 20> kStakes = {
    100,   200,   300,   400,    500,    1000,   2000,   3000,   5000,    10000,
    20000, 30000, 50000, 100000, 200000, 300000, 400000, 500000, 1000000, 2500000};

// The next and the previous stake of the ladder, wrapping at its ends; a stake that is not on the
// ladder becomes its first.
int32_t nextStake(int32_t stake);
int32_t previousStake(int32_t stake);

// What a wheel slot pays on a stake (even slots nothing; halves truncated).
int32_t wheelWin(int slot, int32_t stake);

// What one winning line of the slot machine pays, by its symbol (products in double precision,
// truncated: 100 x 4.6 pays 459).
int32_t lineWin(int symbol, int32_t stake);

}  // namespace yokus::payouts
