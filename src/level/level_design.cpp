// What each level of worlds 0 to 2 asks of the player and the targets of its stars: finishing
// within the time (about a careful run's time and a little more), and the coins (most of those on
// the road).
#include "level/level_design.h"

#include <algorithm>
#include <array>

#include "core/world.h"

namespace yokus {

namespace {

// The row's position is the level number, and pick() subtracts one to reach it, so a row inserted
// in the middle moves every later level. The inner pair is the star targets that starTargets()
// hands out. The array size is fixed at 24: a surplus row doesn't compile, but a missing one
// leaves a blank design at the end that levelDesign() would still return as a real level.
const std::array<LevelDesign, 24> kWorld0 = {{
    {"flat road", {15, 10}, 150},                                                   // level 1
    {"rolling hills", {15, 10}, 0},                                                 // level 2
    {"crest, jump and landing", {15, 6}, 160},                                      // level 3
    {"rolling hills, crest", {15, 5}, 182},                                         // level 4
    {"rolling hills, crest", {15, 12}, 138},                                        // level 5
    {"rolling hills, jump and landing, drop (balance in the air)", {20, 13}, 214},  // level 6
    {"crest, bowl, jump and landing", {20, 7}, 209},                                // level 7
    {"drop (balance in the air), steep climb, crest", {25, 14}, 257},               // level 8
    {"rope bridge, crest, steep climb, jump and landing", {30, 17}, 314},           // level 9
    {"jump and landing, bowl, crest", {30, 24}, 311},                               // level 10
    {"crest, jump and landing, drop (balance in the air), bowl", {35, 22}, 381},    // level 11
    {"downhill waves, a last drop", {30, 10}, 200},                                 // level 12
    {"drop (balance in the air), jump and landing, crest, rope bridge, steep climb",
     {35, 22},
     421},  // level 13
    {"stone slab, crest, drop (balance in the air), jump and landing, steep climb",
     {35, 18},
     411},                                                                         // level 14
    {"rolling hills, crest, jump and landing, bowl, steep climb", {40, 23}, 475},  // level 15
    {"rolling hills, jump and landing, steep climb, crest", {40, 39}, 533},        // level 16
    {"steep climb, crest, jump and landing, stone slab", {40, 22}, 520},           // level 17
    {"crest, jump and landing, bowl, steep climb, drop (balance in the air)",
     {40, 24},
     513},                                                                        // level 18
    {"bowl, crest, jump and landing, drop (balance in the air)", {45, 27}, 353},  // level 19
    {"drop (balance in the air), bowl, crest, jump and landing, rope bridge, steep climb",
     {50, 25},
     499},  // level 20
    {"rolling hills, crest, jump and landing, drop (balance in the air), steep climb",
     {45, 33},
     644},                                        // level 21
    {"long jump, bowl and loop", {35, 26}, 300},  // level 22
    {"rolling hills, crest, jump and landing, rope bridge, steep climb, drop (balance in the air), "
     "bowl",
     {55, 50},
     705},  // level 23
    {"jump and landing, crest, bowl, drop (balance in the air), steep climb",
     {60, 34},
     638},  // level 24
}};

// Laid out like kWorld0. The 24 rows match the level count the catalogue allows for this world; if
// one changes without the other, a playable level could lack a design, or a design could belong to
// no level.
const std::array<LevelDesign, 24> kWorld1 = {{
    {"a pit", {10, 6}, 100},                                                        // level 1
    {"slab over a pit", {10, 5}, 103},                                              // level 2
    {"crest, slab over a pit, stone slab", {20, 10}, 221},                          // level 3
    {"hanging slabs, steep climb, slab over a pit", {20, 15}, 298},                 // level 4
    {"stone slab, crest, hanging slabs", {25, 12}, 244},                            // level 5
    {"slab over a pit, slab steps, crest", {25, 10}, 261},                          // level 6
    {"jump and landing, slab steps, crest", {30, 17}, 366},                         // level 7
    {"slab over a pit, steep climb, jump and landing, stone slab", {30, 16}, 420},  // level 8
    {"slab steps, jump and landing, loose blocks", {35, 12}, 295},                  // level 9
    {"drop (balance in the air), slab over a pit, crest, stone slab, jump and landing",
     {35, 17},
     397},  // level 10
    {"stone slab, jump and landing, slab over a pit, steep climb, crest",
     {35, 26},
     430},                                                                   // level 11
    {"hanging slabs, jump and landing, slab steps", {35, 19}, 442},          // level 12
    {"hanging slabs, steep climb, jump and landing, crest", {35, 22}, 518},  // level 13
    {"stone slab, crest, hanging slabs, drop (balance in the air), slab over a pit",
     {40, 21},
     371},  // level 14
    {"hanging slabs, drop (balance in the air), jump and landing, slab over a pit, steep climb, "
     "stone slab",
     {40, 25},
     561},                                                                           // level 15
    {"hanging slabs over a pit", {15, 5}, 140},                                      // level 16
    {"hanging slabs, crest, slab steps, drop (balance in the air)", {40, 15}, 401},  // level 17
    {"slab over a pit, crest, jump and landing, steep climb, hanging slabs, stone slab",
     {40, 18},
     558},                                                                  // level 18
    {"slab steps, crest, jump and landing, hanging slabs", {45, 23}, 376},  // level 19
    {"jump and landing, slab steps, crest, hanging slabs", {45, 34}, 479},  // level 20
    {"slab over a pit, jump and landing, hanging slabs, crest, drop (balance in the air)",
     {50, 29},
     693},  // level 21
    {"slab steps, jump and landing, stone slab, hanging slabs, drop (balance in the air)",
     {60, 22},
     520},  // level 22
    {"crest, stone slab, jump and landing, hanging slabs, slab steps, steep climb",
     {65, 31},
     678},  // level 23
    {"slab steps, hanging slabs, crest, jump and landing, stone slab, steep climb, slab over a pit",
     {75, 35},
     831},  // level 24
}};

// Ten rows, as many as the catalogue's kWorld2Levels. The table length alone sets the highest
// level pick() accepts here.
const std::array<LevelDesign, 10> kWorld2 = {{
    {"crates", {20, 14}, 170},                                                 // level 1
    {"crest, held van over a notch", {20, 14}, 220},                           // level 2
    {"hills, loose van in a ditch", {30, 26}, 200},                            // level 3
    {"slab bridge, crest, standing blocks, held van, crates", {30, 31}, 150},  // level 4
    {"hanging slab over a pit, crest, crates, loose van, standing blocks",
     {35, 22},
     140},                                                                              // level 5
    {"turning block, crest, crates, loose van, big crate, held van", {40, 24}, 135},    // level 6
    {"two hanging slabs, loose van, crest, standing blocks, held van", {40, 32}, 225},  // level 7
    {"hills, slab bridge, crest, turning block, both vans, standing blocks",
     {45, 49},
     252},  // level 8
    {"high crest, held van, crest, hanging slab, turning block, loose van, crest, standing blocks",
     {50, 43},
     262},  // level 9
    {"slab bridge, hills, two hanging slabs, turning block, standing blocks, both vans, crest",
     {65, 53},
     546},  // level 10
}};

// Takes N from the array it is given, so the 24-level and 10-level tables share one range check
// and no caller passes a length.
template <size_t N>
const LevelDesign* pick(const std::array<LevelDesign, N>& world, int level) {
    // Testing the lower bound first keeps level 0 and negative numbers from turning into a huge
    // index in the cast below.
    if (level < 1 || level > static_cast<int>(N)) return nullptr;
    // Points into a constant table with static lifetime, so the result stays valid and nobody has
    // to free it.
    return &world[static_cast<size_t>(level - 1)];
}

}  // namespace

// The one lookup behind rewards and star targets: a level without a design here has neither. The
// result is null for a level outside its table as well as for a world without one, so it must be
// checked before use.
const LevelDesign* levelDesign(int world, int level) {
    switch (world) {
        case world::Level1:
            return pick(kWorld0, level);
        case world::Level2:
            return pick(kWorld1, level);
        // World 2 goes by the name Unselected, and fixedRoads() picks its roads under the same
        // name.
        case world::Unselected:
            return pick(kWorld2, level);
        // Cargo, the endless worlds and TireRain end up here, although the catalogue does have
        // levels for them.
        default:
            return nullptr;
    }
}

// The reward grows by a fixed step per level. Level 1 of world 0 gives 250 and level 24 gives 250
// + 125 * 23 = 3125; level 10 of world 2 gives 2000 + 300 * 9 = 4700.
int levelReward(int world, int level) {
    // This check also guards the array reads below: only worlds 0 to 2 have designs, so world is a
    // valid index once it has passed, and level is at least 1.
    if (!levelDesign(world, level)) return 0;
    // First level and the rise per level, by world.
    static constexpr int kFirst[] = {250, 1000, 2000};
    // Both arrays are indexed by world. Giving another world a design in levelDesign() means
    // extending both, or the reads would run past their ends.
    static constexpr int kRise[] = {125, 200, 300};
    return kFirst[world] + kRise[world] * (level - 1);
}

// Spreads the level's reward over its coins, so that collecting them all pays at least the full
// reward.
int levelCoinWorth(int world, int level, int coins) {
    // Keeps a level without coins, or a negative count, from reaching the division.
    if (coins <= 0) return 0;
    // Adding coins - 1 rounds the division up: a reward of 250 over 15 coins is 264 / 15 = 17
    // each, or 255 together, where rounding down would pay only 240. The minimum of 1 matters when
    // the reward is 0, as in worlds without designs, where a coin is still worth 1.
    return std::max(1, (levelReward(world, level) + coins - 1) / coins);
}

// Returns a copy of the targets, so a caller can change its own without touching the table.
std::optional<StarTargets> starTargets(int world, int level) {
    const LevelDesign* d = levelDesign(world, level);
    // An empty result means the level has no star targets at all, which differs from targets of
    // zero.
    if (!d) return std::nullopt;
    return d->stars;
}

}  // namespace yokus
