#pragma once

// The small pieces the editor's screens are made of, in one look: cream windows, orange action
// buttons, grey +/- buttons, labelled fields.
#include <functional>
#include <string>

#include "platform/ui/ui_builder.h"

namespace yokus::editor_ui {

inline constexpr engine::Color kWindow{0.97f, 0.94f, 0.86f, 0.94f};
inline constexpr engine::Color kWindowEdge{0.16f, 0.36f, 0.62f, 1};
inline constexpr engine::Color kTitle{0.55f, 0.2f, 0.1f, 1};
inline constexpr engine::Color kInk{0.2f, 0.2f, 0.2f, 1};
inline constexpr engine::Color kAction{0.95f, 0.62f, 0.18f, 1};
inline constexpr engine::Color kConfirm{0.36f, 0.7f, 0.3f, 1};
inline constexpr engine::Color kDanger{0.85f, 0.3f, 0.25f, 1};
inline constexpr engine::Color kStep{0.78f, 0.8f, 0.84f, 1};

// A window: a blue edge around a cream face, anchored at `anchor`, pivot at that same corner.
engine::SceneObject& window(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                            engine::Vec2 position, engine::Vec2 size);
// A heading or a plain label inside a window (anchored at its upper left).
engine::SceneObject& label(engine::SceneObject& parent, std::string name, std::string text,
                           engine::Vec2 at, engine::Vec2 size, int fontSize = 22,
                           engine::TextAlignment align = engine::TextAlignment::MiddleLeft,
                           engine::Color color = kInk);
// A button with a label child, placed from the parent's upper left.
engine::UiButton& button(engine::SceneObject& parent, std::string name, std::string text,
                         engine::Vec2 at, engine::Vec2 size, engine::Color color,
                         std::function<void()> onClick, int fontSize = 20);
// A text field placed from the parent's upper left.
engine::UiInputField& field(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                            engine::Vec2 size, std::string placeholder = {});

}  // namespace yokus::editor_ui
