#pragma once

#include <string_view>

namespace engine {
class Collider;
class Engine;
}  // namespace engine

namespace yokus {

// Whether a collider is one of the vehicle's five: "Vucut", "Kafa", "Collider", "Drive_Wheel",
// "Wheel_1".
bool isVehiclePart(const engine::Collider* collider);

// The calls pickups and finish areas make into the rest of the game; each skips quietly when
// its receiver is missing.
void failLevel(engine::Engine& engine, std::string_view reason);
void completeLevel(engine::Engine& engine);
// A full tank for the current vehicle.
void refillFuel(engine::Engine& engine);
// One more life for the run, with the lives display refreshed.
void addLife(engine::Engine& engine);
// The coin balance changed: the coin counter on screen shows it (`UpdateCoinText` of the screen
// controller).
void refreshCoinText(engine::Engine& engine);
// Sound effects are on ("uyeses" is "acik").
bool soundEffectsOn(engine::Engine& engine);

}  // namespace yokus
