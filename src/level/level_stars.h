#pragma once

#include <optional>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

// What a level asks for its second and third star: finishing within `seconds`, and picking up
// at least `coins` coins. Finishing at all earns the first.
struct StarTargets {
    float seconds = 0;
    int coins = 0;
};

// The targets of a level of worlds 0, 1 and 2; nothing for any other level.
std::optional<StarTargets> starTargets(int world, int level);

// One to three stars for a completion in `seconds` with `coins` coins picked up.
int starsEarned(const StarTargets& targets, float seconds, int coins);

// A completion of the level: its stars, kept as the level's best when they beat it. 0 for a
// level without targets (nothing is kept).
int keepStars(engine::Engine& engine, int world, int level, float seconds, int coins);

// The completion panel's row of three stars, "LevelYildizlari" on the window's top edge; and
// how many of them shine.
void buildStarRow(engine::SceneObject& window);
void showStars(engine::SceneObject* panel, int stars);

}  // namespace yokus
