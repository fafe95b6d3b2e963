#pragma once

// The pieces the game's panels are made of: a dimmed backdrop with a framed window, a title on a
// ribbon, labels, rows of a name and a value, and buttons with an icon and a shadowed label.
#include "platform/core/math.h"

namespace engine {
class SceneObject;
class UiButton;
}  // namespace engine

namespace yokus::panel_parts {

// Button faces by colour.
inline constexpr const char* kOrange = "Ui/button_orange";
inline constexpr const char* kBlue = "Ui/button_blue";
inline constexpr const char* kGreen = "Ui/button_green";
inline constexpr const char* kRed = "Ui/button_red";

// A screen-filling dimmed backdrop `name`, hidden, whose first child "Pencere" is the framed
// window of the given size in the middle.
engine::SceneObject& backdrop(engine::SceneObject& canvas, const char* name, engine::Vec2 window);

// The title: a ribbon across the window's top edge whose label (a child) is set through `name`.
engine::SceneObject& title(engine::SceneObject& window, const char* name);

// A centred label.
engine::SceneObject& label(engine::SceneObject& window, const char* name, engine::Vec2 at, int size,
                           bool bold = false);

// One row of a name and a value: the name ends just left of the window's middle, the value
// starts just right of it.
void row(engine::SceneObject& window, const char* nameLabel, const char* valueLabel, float y);

// A coin amount: the coin picture, then the amount, roughly centred together.
engine::SceneObject& coinAmount(engine::SceneObject& window, const char* name, float y);

// A button with a face picture, an icon on its left (none for null) and its label `labelName`;
// it clicks when pressed while sound is on.
engine::UiButton& button(engine::SceneObject& window, const char* name, const char* labelName,
                         engine::Vec2 at, engine::Vec2 size, const char* face,
                         const char* icon = nullptr);

// The rewarded-video button: a play icon, the caption "RewardVideoText" and, on its right, the
// offer "RewardCoinText" (the coins or the skip), so it reads even while no video is ready.
engine::UiButton& videoButton(engine::SceneObject& window, engine::Vec2 at);

}  // namespace yokus::panel_parts
