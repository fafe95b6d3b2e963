#pragma once

#include <SDL.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/core/input_bindings.h"

namespace engine {
class Engine;
}

namespace yokus {

// The game's own action beside the engine's "Back", "Right" and "Left": pausing a run.
inline constexpr std::string_view kPauseAction = "Pause";

// The controls a player can rebind: the engine action, the language key of its name.
struct RebindableAction {
    std::string_view action;
    std::string_view nameKey;
};
// Gas ("Right"), brake ("Left"), pause and back, in the order the settings list them.
const std::array<RebindableAction, 4>& rebindableActions();

// The binding an action has before the player changes it.
engine::Binding defaultBinding(std::string_view action);

// Puts the stored bindings (or the defaults) into the input. A stored binding that does not read
// is logged and the default is used; the stored text stays as it was.
void loadBindings(engine::Engine& e);
// Gives the action one key (or one gamepad button) in place of its keys (buttons), takes that key
// (button) from any other rebindable action that had it, and stores every binding that changed.
void rebindKey(engine::Engine& e, std::string_view action, SDL_Keycode key);
void rebindButton(engine::Engine& e, std::string_view action, SDL_GameControllerButton button);
// Every rebindable action back to its default, stored.
void resetBindings(engine::Engine& e);

}  // namespace yokus
