/*
 * Moves the bindings of the rebindable actions between the input, which the game reads, and the
 * settings store, which keeps them. loadBindings goes from store to input and should run before
 * any rebinding, since rebindKey and rebindButton start from what the input holds. Changes then go
 * through store(), which writes both sides.
 */
#include "ui/key_bindings.h"

#include <algorithm>

#include "core/settings_keys.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/log.h"

namespace yokus {

const std::array<RebindableAction, 4>& rebindableActions() {
    // The position here is the row number in the controls panel. Stored bindings go by action
    // name, so a new order does not mix them up.
    static const std::array<RebindableAction, 4> all = {{{"Right", "tus_gaz"},
                                                         {"Left", "tus_fren"},
                                                         {kPauseAction, "tus_durdur"},
                                                         {"Back", "tus_geri"}}};
    return all;
}

// A gamepad drives with its face buttons too: A the gas, X the brake, B back.
engine::Binding defaultBinding(std::string_view action) {
    if (action == kPauseAction) return {{SDLK_p, SDLK_PAUSE}, {SDL_CONTROLLER_BUTTON_START}};
    engine::Binding b = engine::Input::builtInBinding(action);
    // These buttons are added behind the built-in ones, which keep working.
    if (action == "Right") b.buttons.push_back(SDL_CONTROLLER_BUTTON_A);
    if (action == "Left") b.buttons.push_back(SDL_CONTROLLER_BUTTON_X);
    if (action == "Back") b.buttons.push_back(SDL_CONTROLLER_BUTTON_B);
    return b;
}

namespace {

void store(engine::Engine& e, std::string_view action, const engine::Binding& b) {
    engine::Input::of(e).bind(action, b);
    keys::TusAtamasi(action).write(e, engine::bindingText(b));
}

}  // namespace

void loadBindings(engine::Engine& e) {
    engine::Input& in = engine::Input::of(e);
    for (const RebindableAction& a : rebindableActions()) {
        engine::Binding b = defaultBinding(a.action);
        TextKey key = keys::TusAtamasi(a.action);
        if (key.exists(e)) {
            std::string text = key.read(e);
            // A stored binding replaces the default as a whole; the two are not merged.
            if (auto stored = engine::parseBinding(text))
                b = *stored;
            else
                e.log().error("Key binding of " + std::string(a.action) +
                              " does not read, using the default: " + text);
        }
        in.bind(a.action, b);
    }
}

void rebindKey(engine::Engine& e, std::string_view action, SDL_Keycode key) {
    engine::Input& in = engine::Input::of(e);
    for (const RebindableAction& a : rebindableActions()) {
        engine::Binding b = in.binding(a.action);
        // If "Right" has → and D and "Left" has A, giving D to "Left" leaves "Right" with → and
        // "Left" with D alone; actions without D are not stored again. Gamepad buttons stay as
        // they were in every case.
        if (a.action == action)
            b.keys = {key};
        else if (b.hasKey(key))
            std::erase(b.keys, key);
        else
            continue;
        store(e, a.action, b);
    }
}

void rebindButton(engine::Engine& e, std::string_view action, SDL_GameControllerButton button) {
    engine::Input& in = engine::Input::of(e);
    for (const RebindableAction& a : rebindableActions()) {
        engine::Binding b = in.binding(a.action);
        // The action itself is tested first, so choosing a button it already has keeps that button
        // and drops its others.
        if (a.action == action)
            b.buttons = {button};
        else if (b.hasButton(button))
            std::erase(b.buttons, button);
        else
            continue;
        store(e, a.action, b);
    }
}

void resetBindings(engine::Engine& e) {
    for (const RebindableAction& a : rebindableActions())
        store(e, a.action, defaultBinding(a.action));
}

}  // namespace yokus
