#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphics.h"
#include "platform/ui/ui_input_field.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_scrollbar.h"

namespace engine {

// Shorthands for building interface objects in code. Positions and sizes are in canvas units
// (1280x720), measured from the anchor to the pivot (the centre unless set otherwise).

// A top-level object with a Canvas filling the screen.
SceneObject& createCanvas(Engine& engine, std::string name, int sortingOrder = 0);
// An object with a RectTransform anchored at one point of its parent.
SceneObject& createUiObject(SceneObject& parent, std::string name, Vec2 anchor = {0.5f, 0.5f},
                            Vec2 position = {}, Vec2 size = {100, 100});
// An object stretched over its parent (a full-screen panel, a background).
SceneObject& createStretched(SceneObject& parent, std::string name, float inset = 0);
UiImage& addImage(SceneObject& o, Color color = {1, 1, 1, 1}, std::string picture = {});
UiText& addText(SceneObject& o, std::string text, int size = 28,
                TextAlignment alignment = TextAlignment::MiddleCenter,
                Color color = {0.2f, 0.2f, 0.2f, 1});
// A button with an image and a label child named `labelName` that fills it.
UiButton& createButton(SceneObject& parent, std::string name, std::string label, Vec2 anchor,
                       Vec2 position, Vec2 size, std::string labelName = "Text");
// A text field with its text child "Text" and a placeholder child "Placeholder", cut off at
// its edges.
UiInputField& createInputField(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                               Vec2 size, std::string placeholder = {});
// A scroll bar with its handle child "Handle".
UiScrollbar& createScrollbar(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                             Vec2 size, UiScrollbar::Direction direction, float handleSize = 0.2f);

}  // namespace engine
