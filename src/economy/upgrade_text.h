#pragma once

#include <string>

#include "vehicle/vehicle_data.h"

namespace yokus {

// What an upgrade row of the garage says it changes, with the figure now and after the next
// level: "Engine speed: 183 → 208 rpm" (kind 0 engine speed, 1 suspension damping, 2 tire grip,
// 3 fuel tank in seconds), or the figure and "top" at the last level. The names and units come
// from the language table through `tr`.
std::string upgradeText(const VehicleData& data, int kind, int level, int steps,
                        std::string (*tr)(std::string_view));

}  // namespace yokus
