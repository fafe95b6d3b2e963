/*
 * Converts bindings to and from stored text, and to short labels for the screen. bindingText and
 * parseBinding share one layout, keys before the bar and buttons after it, and both take their
 * names from SDL, so a change to one needs the same change in the other. Labels go one way:
 * bindingLabel joins what keyLabel and buttonLabel return, and nothing here reads them back.
 */
#include "platform/core/input_bindings.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool Binding::hasKey(SDL_Keycode k) const {
    return std::find(keys.begin(), keys.end(), k) != keys.end();
}

bool Binding::hasButton(SDL_GameControllerButton b) const {
    return std::find(buttons.begin(), buttons.end(), b) != buttons.end();
}

namespace {

// The parts are views into `text`, which must outlive them. Empty text gives no parts, yet empty
// pieces inside it are kept: "A,,D" gives "A", "" and "D".
std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    size_t from = 0;
    while (true) {
        size_t to = text.find(at, from);
        parts.push_back(text.substr(from, to == std::string_view::npos ? to : to - from));
        if (to == std::string_view::npos) return parts;
        from = to + 1;
    }
}

}  // namespace

std::string bindingText(const Binding& b) {
    std::string out;
    for (SDL_Keycode k : b.keys) {
        if (!out.empty()) out += ',';
        out += SDL_GetKeyName(k);
    }
    out += '|';
    // `out` already holds the bar here, so its emptiness can no longer tell the first button from
    // later ones.
    bool first = true;
    for (SDL_GameControllerButton button : b.buttons) {
        if (!first) out += ',';
        first = false;
        const char* name = SDL_GameControllerGetStringForButton(button);
        out += name ? name : "";
    }
    return out;
}

std::optional<Binding> parseBinding(std::string_view text) {
    size_t bar = text.find('|');
    // Without a bar, `bar` is npos and the whole text is taken as keys.
    std::string_view keyPart = text.substr(0, bar);
    std::string_view padPart = bar == std::string_view::npos ? "" : text.substr(bar + 1);
    Binding b;
    for (std::string_view name : split(keyPart, ',')) {
        SDL_Keycode k = SDL_GetKeyFromName(std::string(name).c_str());
        if (k == SDLK_UNKNOWN) return std::nullopt;
        // Repeats are dropped but the order stays, since bindingLabel shows the first entry.
        if (!b.hasKey(k)) b.keys.push_back(k);
    }
    for (std::string_view name : split(padPart, ',')) {
        auto button = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
        if (button == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
        if (!b.hasButton(button)) b.buttons.push_back(button);
    }
    if (b.keys.empty() && b.buttons.empty()) return std::nullopt;
    return b;
}

std::string keyLabel(SDL_Keycode k) {
    switch (k) {
        case SDLK_RIGHT:
            return "→";
        case SDLK_LEFT:
            return "←";
        case SDLK_UP:
            return "↑";
        case SDLK_DOWN:
            return "↓";
        case SDLK_ESCAPE:
            return "Esc";
        case SDLK_RETURN:
            return "Enter";
        case SDLK_AC_BACK:
            return "Back";
        default:
            break;
    }
    const char* name = SDL_GetKeyName(k);
    return name && *name ? name : "?";
}

std::string buttonLabel(SDL_GameControllerButton b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "Pad →";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "Pad ←";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "Pad ↑";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "Pad ↓";
        default:
            break;
    }
    const char* name = SDL_GameControllerGetStringForButton(b);
    std::string label = name ? name : "?";
    // SDL's button names start in lower case: "a" becomes "Pad A" and "leftshoulder" becomes "Pad
    // Leftshoulder". An empty name takes the loop, which then does nothing.
    if (label.size() <= 1)
        for (char& c : label)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    else
        label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    return "Pad " + label;
}

// With a key and a button this gives "→ (Pad A)", with only the button "Pad A".
std::string bindingLabel(const Binding& b) {
    std::string out = b.keys.empty() ? std::string() : keyLabel(b.keys.front());
    if (!b.buttons.empty()) {
        std::string pad = buttonLabel(b.buttons.front());
        out = out.empty() ? pad : out + " (" + pad + ")";
    }
    return out;
}

}  // namespace engine
