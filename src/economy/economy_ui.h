#pragma once

#include <string>

#include "platform/ui/ui_builder.h"

// The look shared by the garage and the coin games: cream cards in a navy frame, glossy
// buttons from the interface pictures, bold white button labels.
namespace yokus::economy_ui {

inline constexpr engine::Color kCream{0.98f, 0.95f, 0.86f, 1};
inline constexpr engine::Color kFrame{0.16f, 0.27f, 0.47f, 1};
inline constexpr engine::Color kInk{0.22f, 0.18f, 0.14f, 1};
inline constexpr engine::Color kTitle{0.55f, 0.2f, 0.1f, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kGold{1, 0.84f, 0.3f, 1};
inline const engine::Vec2 kCentre{0.5f, 0.5f};

// A card: a cream face of `size` in a navy frame `border` wide (the frame is the face's sibling
// just before it, name + "Cerceve"); children go on the returned face.
engine::SceneObject& card(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                          engine::Vec2 at, engine::Vec2 size, float border = 4,
                          engine::Color face = kCream);
engine::SceneObject& label(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                           engine::Vec2 size, int fontSize, engine::Color color = kInk,
                           engine::TextAlignment align = engine::TextAlignment::MiddleCenter);
engine::SceneObject& picture(engine::SceneObject& parent, std::string name, std::string path,
                             engine::Vec2 at, engine::Vec2 size);
// A button with a picture ("Ui/button_green") and its label as child 0.
engine::UiButton& button(engine::SceneObject& parent, std::string name, std::string labelName,
                         std::string picture, engine::Vec2 anchor, engine::Vec2 at,
                         engine::Vec2 size, int fontSize = 26);
// A price tag picture with its amount as child 0, to the right of the tag's coin.
engine::SceneObject& priceTag(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                              engine::Vec2 size);

}  // namespace yokus::economy_ui
