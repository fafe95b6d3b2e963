#pragma once

#include "platform/core/math.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

class GarageController;

// Where the first menu's vehicle stands: the garage puts the selected vehicle here.
inline constexpr engine::Vec3 kVehicleSpawnPoint{300, 50, 0};

// The garage without its panel, on "_GarageController": the vehicle templates (plain and with a
// trailer), the tire pictures, the prices of "Data/garage" and the spawn point
// "VehicleSpawnPoint". Enough to load vehicles in any scene.
GarageController& buildGarageLoader(engine::Engine& engine);

// The garage panel "Garage" on the given canvas, with its tabs, vehicle and tire lists and
// upgrade rows wired to the garage (built with its loader if the scene has none yet), and the
// world objects "GarageObjects" shown with it. The panel starts hidden; the menus open it and
// bind its back button "GarageGeriButton" (label "GeriText").
GarageController& buildGaragePanel(engine::Engine& engine, engine::SceneObject& canvas);

// Loads the selected vehicle through the scene's garage (a loader is built if there is none),
// moves it to `at` and, with `settle`, lets it hang just above the ground there. Null when the
// vehicle could not be loaded.
engine::SceneObject* loadVehicleAt(engine::Engine& engine, engine::Vec3 at, bool settle = true);

}  // namespace yokus
