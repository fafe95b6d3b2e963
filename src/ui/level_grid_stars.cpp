/*
 * Shows up to three lit stars on a level button. showGridStars gets the row from starRow, which
 * looks for it by name and builds it only when it is missing, so repeated calls on one button
 * update the same row.
 */
#include "ui/level_grid_stars.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_graphics.h"

namespace yokus {

using engine::SceneObject;

namespace {

constexpr engine::Color kLit{1, 1, 1, 1};
constexpr engine::Color kUnlit{0.1f, 0.12f, 0.2f, 0.5f};

SceneObject& starRow(SceneObject& button) {
    if (SceneObject* row = button.findChild("Yildizlar")) return *row;
    SceneObject& row = engine::createUiObject(button, "Yildizlar", {0.5f, 0}, {0, 4}, {96, 30});
    // The offsets are -30, 0 and 30, which centres the middle star.
    for (int i = 0; i < 3; ++i) {
        SceneObject& star = engine::createUiObject(row, "Yildiz" + std::to_string(i + 1),
                                                   {0.5f, 0.5f}, {(i - 1) * 30.0f, 0}, {30, 30});
        engine::addImage(star, kUnlit, "Ui/icon_star").setRaycastTarget(false);
    }
    return row;
}

}  // namespace

void showGridStars(SceneObject& button, bool open, int stars) {
    SceneObject& row = starRow(button);
    row.setActive(open);
    // Stars light from the left: with 2, indexes 0 and 1 are lit and index 2 is dimmed.
    for (int i = 0; i < row.childCount(); ++i)
        if (auto* image = row.child(i)->getComponent<engine::UiImage>())
            image->setColor(i < stars ? kLit : kUnlit);
}

}  // namespace yokus
