#pragma once

namespace engine {
class Engine;
}

namespace yokus {

// The keys of a desktop: the player's bindings, and the buttons the back key taps on every
// screen of the main scene (the first menu's quit button, each panel's back, close or cancel
// button, the pause button of a run and the pause panel's resume).
void setUpDesktopControls(engine::Engine& e);

}  // namespace yokus
