/*
 * Writes a level's best time on its button. The label is created at the first call, even for a
 * locked level, and found by name afterwards, so a button never gets a second one from here.
 */
#include "ui/level_grid_times.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_graphics.h"
#include "ui/label.h"
#include "ui/run_time_text.h"

namespace yokus {

using engine::SceneObject;

namespace {

constexpr engine::Color kInk{1, 1, 1, 1};
constexpr engine::Color kShadow{0.05f, 0.1f, 0.25f, 0.8f};

SceneObject& timeLabel(SceneObject& button) {
    if (SceneObject* label = button.findChild("EnIyiSure")) return *label;
    SceneObject& label =
        engine::createUiObject(button, "EnIyiSure", {0.5f, 1}, {0, -15}, {104, 26});
    auto& text = engine::addText(label, "", 20, engine::TextAlignment::MiddleCenter, kInk);
    text.setBold(true);
    text.setWrap(false);
    text.setBestFit(true, 12, 20);
    text.setShadow(kShadow, {0, -2});
    text.setRaycastTarget(false);
    return label;
}

}  // namespace

void showGridTime(SceneObject& button, bool open, int hundredths) {
    SceneObject& label = timeLabel(button);
    // Zero or less counts as no time. A hidden label keeps its old text, which is rewritten before
    // it is shown again.
    bool shown = open && hundredths > 0;
    label.setActive(shown);
    if (shown) SetLabelText(&label, formatTime(hundredths));
}

}  // namespace yokus
