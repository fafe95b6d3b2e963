#pragma once

#include <string>
#include <string_view>

#include "platform/engine.h"

namespace yokus {

// What the vehicle last asked the fuel display to show; the screen controller's fuel bar and
// low-fuel warning show it where the scene has them.
struct FuelGauge : engine::EngineSystem {
    static FuelGauge& of(engine::Engine& engine);
    float fill = 0;
    std::string count;
    bool oldBar = false;  // `SetFuelBarOld` (worlds 5 and 6) rather than `SetFuelBar`
    bool warning = false;
    int cansPicked = 0;  // fuel cans picked up since the program started
};

}  // namespace yokus

// The vehicle's calls into the level runtime and the menus. Each looks its receiver up by name
// and skips when it is missing, so the vehicle also drives in scenes without them.
namespace yokus::run_hooks {

// The level fails with the reason (`levelfailedgetir` of the level runtime on "_YolCiz").
void failLevel(engine::Engine& engine, std::string_view reason);
// The low-fuel warning of the menus (`fuelLow`), shown or hidden.
void showFuelLow(engine::Engine& engine, bool on);
// The fuel bar of the menus: `SetFuelBarOld` when `oldBar`, else `SetFuelBar`.
void setFuelBar(engine::Engine& engine, bool oldBar, float fill, const std::string& count);
// True when the scene has the menus' fuel gauge (`benzin`) and it is not on the screen: a run
// whose player sees no fuel does not run out of it.
bool fuelGaugeHidden(engine::Engine& engine);
// The level runtime's ground materials (surface and underside) by resource path.
void setGroundMaterials(engine::Engine& engine, const char* surface, const char* underside);
// The resource path of the garage's tire picture t.
std::string tirePicture(engine::Engine& engine, int tire);

}  // namespace yokus::run_hooks
