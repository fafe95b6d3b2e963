#pragma once

#include <string>

#include "platform/engine.h"

namespace yokus {

// What the vehicle last asked the fuel display to show; the screen controller's fuel bar and
// low-fuel warning show it where the scene has them.
struct FuelGauge : engine::EngineSystem {
    static FuelGauge& of(engine::Engine& engine);
    float fill = 0;
    std::string count;
    bool oldBar = false;  // the bar of worlds 5 and 6 rather than the distance roads' one
    bool warning = false;
    int cansPicked = 0;  // fuel cans picked up since the program started
};

}  // namespace yokus
