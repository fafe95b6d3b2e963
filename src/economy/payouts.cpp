/*
 * Computes stake steps and wins from fixed tables, without any state. Products are taken in double
 * and pass through one clamp, while halves use integer division.
 */
#include "economy/payouts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace yokus::payouts {

namespace {

int ladderIndex(int32_t stake) {
    auto it = std::find(kStakes.begin(), kStakes.end(), stake);
    return it == kStakes.end() ? -1 : static_cast<int>(it - kStakes.begin());
}

// Wins beyond the 32-bit range stop at its end.
int32_t clamped(double win) {
    // The limit is applied before the cast, because converting a double outside the int32_t range
    // is undefined behaviour.
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::clamp(std::trunc(win), kMin, kMax));
}

}  // namespace

int32_t nextStake(int32_t stake) {
    int i = ladderIndex(stake);
    if (i < 0) return kStakes.front();
    return kStakes[(i + 1) % kStakes.size()];
}

int32_t previousStake(int32_t stake) {
    int i = ladderIndex(stake);
    if (i < 0) return kStakes.front();
    // Adding size - 1 steps back without going below zero: from index 0, (0 + 19) % 20 gives 19,
    // the top stake.
    return kStakes[(i + kStakes.size() - 1) % kStakes.size()];
}

int32_t wheelWin(int slot, int32_t stake) {
    if (slot % 2 == 0) return 0;
    switch (slot) {
        case 1:
            return stake;
        case 3:
        case 7:
        case 11:
        case 15:
        case 19:
        case 23:
            return stake / 2;
        case 5:
            return clamped(3.0 * stake);
        case 9:
            return clamped(5.0 * stake);
        case 13:
            return clamped(7.0 * stake);
        case 17:
            return clamped(9.0 * stake);
        case 21:
            return clamped(11.0 * stake);
        // Odd slots not named above, such as 25, pay double.
        default:
            return clamped(2.0 * stake);
    }
}

int32_t lineWin(int symbol, int32_t stake) {
    static constexpr double kFactors[] = {1, 1.5, 2,   2.5, 3,  3.5,
                                          4, 4.2, 4.4, 4.6, 4.8};  // symbols 5 to 15
    if (symbol <= 4) return stake / 2;
    // Symbols above 15 share the last factor. Symbol 6 on a stake of 100 has index 1 and pays 150.
    int i = std::min(symbol - 5, 10);
    return clamped(stake * kFactors[i]);
}

}  // namespace yokus::payouts
