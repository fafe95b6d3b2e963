#pragma once

#include <string_view>

#include "level/level_stars.h"

namespace yokus {

// What a level of worlds 0 to 2 is about: the ideas it asks of the player, in the order the
// road brings them, its star targets and where its hardest point lies.
struct LevelDesign {
    std::string_view ideas;
    StarTargets stars;
    float hardest = 0;  // x of the level's hardest point
};

// Nothing for a level outside worlds 0 to 2 or the catalogue.
const LevelDesign* levelDesign(int world, int level);

// What all the coins of a level of worlds 0 to 2 are worth together; it rises steadily through
// each world (0 outside them).
int levelReward(int world, int level);

// The value of each of `coins` coins so that together they pay at least the level's reward.
int levelCoinWorth(int world, int level, int coins);

}  // namespace yokus
