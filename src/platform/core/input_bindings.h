#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The keys and gamepad buttons of one named action ("Back", the two ends of the horizontal axis,
// whatever the game names). Any one of them held holds the action.
struct Binding {
    std::vector<SDL_Keycode> keys;
    std::vector<SDL_GameControllerButton> buttons;
    bool operator==(const Binding&) const = default;

    bool hasKey(SDL_Keycode k) const;
    bool hasButton(SDL_GameControllerButton b) const;
};

// A binding as text, for the settings store and for the screen: the keys by their SDL names
// separated by ",", then "|" and the gamepad buttons by SDL's names ("Right,D|dpright").
std::string bindingText(const Binding& b);
// Reads bindingText's form back; nothing (and no partial binding) when any name is unknown or
// the text holds neither keys nor buttons.
std::optional<Binding> parseBinding(std::string_view text);

// How a player reads a key or a button beside a control: "→", "D", "Esc", "Ⓐ"... SDL's own name
// where there is no shorter one.
std::string keyLabel(SDL_Keycode k);
std::string buttonLabel(SDL_GameControllerButton b);
// The first key, and the first gamepad button in brackets when there is one: "→ (Ⓐ)"; empty
// for an empty binding.
std::string bindingLabel(const Binding& b);

}  // namespace engine
