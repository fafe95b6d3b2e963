// The level worlds' own rules: stars from a run's time and coins, the coins' worth rising
// through each world, and the ground a finish flag's pole reaches.
#include <gtest/gtest.h>

#include "core/settings_keys.h"
#include "level/finish_flag.h"
#include "level/level_catalogue.h"
#include "level/level_design.h"
#include "objects/score_item.h"
#include "runtime_scene.h"

using namespace yokus;
using engine::Vec2;

namespace {

TEST(Stars, OneForFinishingAndOneForEachTargetMet) {
    const StarTargets t{30, 12};
    struct Case {
        float seconds;
        int coins, stars;
    } cases[] = {{45, 3, 1}, {30, 3, 2}, {29.9f, 0, 2}, {45, 12, 2}, {30, 12, 3}, {10, 40, 3}};
    for (Case c : cases)
        EXPECT_EQ(starsEarned(t, c.seconds, c.coins), c.stars) << c.seconds << " s, " << c.coins;
}

TEST(Stars, TheBestIsKeptAndLevelsWithoutTargetsKeepNothing) {
    level_test::LevelScene s;
    const StarTargets t = *starTargets(0, 3);
    EXPECT_EQ(keepStars(s.engine(), 0, 3, t.seconds, t.coins), 3);
    EXPECT_EQ(keepStars(s.engine(), 0, 3, t.seconds + 60, 0), 1) << "the run's own stars";
    EXPECT_EQ(keys::LevelStars(0, 3).read(s.engine()), 3) << "the best stays";
    EXPECT_EQ(keepStars(s.engine(), world::Cargo, 3, 1, 100), 0);
    EXPECT_FALSE(keys::LevelStars(world::Cargo, 3).exists(s.engine()));
}

// Every level's coins together pay more than the level before them, and never much more
// than the level's reward.
TEST(Rewards, RiseSteadilyThroughEachWorld) {
    for (int world : {0, 1, 2}) {
        int before = 0;
        for (int level = 1; levelDesign(world, level); ++level) {
            level_test::LevelScene s;
            s.play(world, level);
            int coins = s.yol->coinsPlaced;
            ASSERT_GT(coins, 0) << world << ":" << level;
            int paid = coins * levelCoinWorth(world, level, coins);
            EXPECT_GT(paid, before) << world << ":" << level;
            EXPECT_LT(paid, levelReward(world, level) + coins) << world << ":" << level;
            for (auto* item : s.engine().findComponents<ScoreItem>()) {
                if (item->type == ScoreType::Coin) {
                    EXPECT_EQ(item->Score, levelCoinWorth(world, level, coins));
                }
            }
            before = paid;
        }
    }
}

TEST(FinishFlag, GroundUnderAPoint) {
    const std::vector<Vec2> road{{0, 10}, {10, 20}, {20, 20}};
    const std::vector<Vec2> ledge{{5, 40}, {15, 40}};
    const std::vector<GroundLine> lines{{&road, 1.5f}, {&ledge, 1}};
    struct Case {
        Vec2 at;
        std::optional<float> ground;
    } cases[] = {
        {{5, 30}, 16.5f},          // on the slope, under the ledge
        {{5, 45}, 41.0f},          // on the ledge, the road further down
        {{5, 41.5f}, 41.0f},       // set a little into the ground
        {{25, 30}, std::nullopt},  // past the road's end
        {{15, 10}, std::nullopt},  // under everything
    };
    for (const Case& c : cases) {
        std::optional<float> g = groundUnder(lines, c.at);
        EXPECT_EQ(g.has_value(), c.ground.has_value()) << c.at.x << "," << c.at.y;
        if (g && c.ground) {
            EXPECT_FLOAT_EQ(*g, *c.ground);
        }
    }
}

}  // namespace
