#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

// The garage, wheel-of-fortune and slot-machine panels ("Garage", "Cark", "Slot"), hidden, on
// a canvas of their own ("EkonomiPanelleri", above the pedals and below the coin counter).
// Returns the canvas.
engine::SceneObject& buildEconomyPanels(engine::Engine& engine);

// Shows the panel as its menu button would ("Garage": the garage state, the garage objects and
// the tab last opened; "Cark", "Slot": the coin game). False when the scene has no such panel.
bool openEconomyPanel(engine::Engine& engine, std::string_view name);
// The same once the scene's first frame has run (for --open-panel).
void openEconomyPanelAtFirstFrame(engine::Engine& engine, std::string name);

}  // namespace yokus
