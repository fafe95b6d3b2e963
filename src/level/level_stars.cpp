/*
 * Rates a finished level with stars, keeps the best rating in the settings and shows it on the
 * completion panel. keepStars gets its count from starsEarned, while buildStarRow and showStars
 * share just the row's name, by which the row is found again.
 */
#include "level/level_stars.h"

#include <string>

#include "core/settings_keys.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_graphics.h"

namespace yokus {

using engine::SceneObject;

namespace {

constexpr const char* kRowName = "LevelYildizlari";
constexpr engine::Color kLit{1, 1, 1, 1};
constexpr engine::Color kUnlit{0.2f, 0.22f, 0.3f, 0.55f};

}  // namespace

int starsEarned(const StarTargets& t, float seconds, int coins) {
    // Both limits are inclusive: with targets of 60 seconds and 20 coins, a run of 60 seconds with
    // 19 coins earns 1 + 1 + 0 = 2.
    return 1 + (seconds <= t.seconds ? 1 : 0) + (coins >= t.coins ? 1 : 0);
}

int keepStars(engine::Engine& e, int world, int level, float seconds, int coins) {
    std::optional<StarTargets> t = starTargets(world, level);
    if (!t) return 0;
    int stars = starsEarned(*t, seconds, coins);
    IntKey best = keys::LevelStars(world, level);
    // The stored best can only rise; the caller still gets the stars of this run.
    if (stars > best.read(e, 0)) best.write(e, stars);
    return stars;
}

void buildStarRow(SceneObject& window) {
    // Over the window's top edge, above the title ribbon; the middle star a little higher.
    SceneObject& row = engine::createUiObject(window, kRowName, {0.5f, 1}, {0, 56}, {300, 90});
    for (int i = 0; i < 3; ++i) {
        float size = i == 1 ? 96 : 78;
        SceneObject& star =
            engine::createUiObject(row, "Yildiz" + std::to_string(i + 1), {0.5f, 0.5f},
                                   {(i - 1) * 92.0f, i == 1 ? 10.0f : 0}, {size, size});
        // Ignoring raycasts keeps the stars from catching presses.
        engine::addImage(star, kUnlit, "Ui/icon_star").setRaycastTarget(false);
    }
}

void showStars(SceneObject* panel, int stars) {
    SceneObject* row = panel ? panel->findDescendant(kRowName) : nullptr;
    if (!row) return;
    // Zero stars hides the whole row; with 2, children 0 and 1 are lit and child 2 is not.
    row->setActive(stars > 0);
    for (int i = 0; i < row->childCount(); ++i)
        if (auto* image = row->child(i)->getComponent<engine::UiImage>())
            image->setColor(i < stars ? kLit : kUnlit);
}

}  // namespace yokus
