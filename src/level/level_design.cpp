// What each level of worlds 0 to 2 asks of the player and the targets of its stars: finishing
// within the time (about a careful run's time and a little more), and the coins (most of those on
// the road).
#include "level/level_design.h"

#include <algorithm>
#include <array>

#include "core/world.h"

namespace yokus {

namespace {

const std::array<LevelDesign, 24> kWorld0 = {{
    {"", {25, 12}},  // level 1
    {"", {20, 12}},  // level 2
    {"", {25, 12}},  // level 3
    {"", {25, 12}},  // level 4
    {"", {30, 16}},  // level 5
    {"", {35, 35}},  // level 6
    {"", {35, 65}},  // level 7
    {"", {25, 18}},  // level 8
    {"", {30, 18}},  // level 9
    {"", {30, 17}},  // level 10
    {"", {30, 23}},  // level 11
    {"", {30, 12}},  // level 12
    {"", {35, 27}},  // level 13
    {"", {40, 18}},  // level 14
    {"", {45, 38}},  // level 15
    {"", {45, 24}},  // level 16
    {"", {30, 26}},  // level 17
    {"", {40, 33}},  // level 18
    {"", {45, 18}},  // level 19
    {"", {35, 18}},  // level 20
    {"", {60, 44}},  // level 21
    {"", {60, 10}},  // level 22
    {"", {40, 30}},  // level 23
    {"", {70, 50}},  // level 24
}};

const std::array<LevelDesign, 24> kWorld1 = {{
    {"", {15, 8}},   // level 1
    {"", {15, 6}},   // level 2
    {"", {20, 12}},  // level 3
    {"", {15, 6}},   // level 4
    {"", {35, 12}},  // level 5
    {"", {40, 12}},  // level 6
    {"", {25, 12}},  // level 7
    {"", {25, 18}},  // level 8
    {"", {25, 12}},  // level 9
    {"", {30, 12}},  // level 10
    {"", {30, 18}},  // level 11
    {"", {40, 18}},  // level 12
    {"", {35, 18}},  // level 13
    {"", {30, 18}},  // level 14
    {"", {45, 18}},  // level 15
    {"", {20, 6}},   // level 16
    {"", {50, 24}},  // level 17
    {"", {80, 32}},  // level 18
    {"", {40, 24}},  // level 19
    {"", {40, 24}},  // level 20
    {"", {60, 34}},  // level 21
    {"", {60, 30}},  // level 22
    {"", {85, 38}},  // level 23
    {"", {70, 48}},  // level 24
}};

const std::array<LevelDesign, 10> kWorld2 = {{
    {"", {60, 10}},  // level 1
    {"", {60, 10}},  // level 2
    {"", {60, 10}},  // level 3
    {"", {60, 10}},  // level 4
    {"", {60, 10}},  // level 5
    {"", {60, 10}},  // level 6
    {"", {60, 10}},  // level 7
    {"", {60, 10}},  // level 8
    {"", {60, 10}},  // level 9
    {"", {60, 10}},  // level 10
}};

template <size_t N>
const LevelDesign* pick(const std::array<LevelDesign, N>& world, int level) {
    if (level < 1 || level > static_cast<int>(N)) return nullptr;
    return &world[static_cast<size_t>(level - 1)];
}

}  // namespace

const LevelDesign* levelDesign(int world, int level) {
    switch (world) {
        case world::Level1:
            return pick(kWorld0, level);
        case world::Level2:
            return pick(kWorld1, level);
        case world::Unselected:
            return pick(kWorld2, level);
        default:
            return nullptr;
    }
}

int levelReward(int world, int level) {
    if (!levelDesign(world, level)) return 0;
    // First level and the rise per level, by world.
    static constexpr int kFirst[] = {250, 1000, 2000};
    static constexpr int kRise[] = {125, 200, 300};
    return kFirst[world] + kRise[world] * (level - 1);
}

int levelCoinWorth(int world, int level, int coins) {
    if (coins <= 0) return 0;
    return std::max(1, (levelReward(world, level) + coins - 1) / coins);
}

std::optional<StarTargets> starTargets(int world, int level) {
    const LevelDesign* d = levelDesign(world, level);
    if (!d) return std::nullopt;
    return d->stars;
}

}  // namespace yokus
