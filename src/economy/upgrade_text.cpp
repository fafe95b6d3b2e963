#include "economy/upgrade_text.h"

#include <cmath>
#include <cstdio>

#include "vehicle/car_controller.h"

namespace yokus {

namespace {

// The figure the vehicle drives with at a level: the motor speed in turns a minute, the damping
// and grip as the wheels get them (the minimum is the base the upgrade adds to), the tank in
// seconds of fuel.
std::string figure(const VehicleData& d, int kind, int level, int steps) {
    char out[32];
    switch (kind) {
        case 0: {
            float v = attributeValue(d.vehicleEngineMin, d.vehicleEngineMax, level, steps, false);
            std::snprintf(out, sizeof out, "%d", static_cast<int>(std::lround(v / 6)));
            break;
        }
        case 1: {
            float v =
                attributeValue(d.vehicleSuspansionMin, d.vehicleSuspansionMax, level, steps, false);
            std::snprintf(out, sizeof out, "%.2f", d.vehicleSuspansionMin + v);
            break;
        }
        case 2: {
            float v = attributeValue(d.vehicleTireMin, d.vehicleTireMax, level, steps, false);
            std::snprintf(out, sizeof out, "%.1f", d.vehicleTireMin + v);
            break;
        }
        default: {
            float v = attributeValue(d.vehicleFuelMin, d.vehicleFuelMax, level, steps, false);
            std::snprintf(out, sizeof out, "%d", CarController::tankSizeFor(v));
            break;
        }
    }
    return out;
}

}  // namespace

std::string upgradeText(const VehicleData& data, int kind, int level, int steps,
                        std::string (*tr)(std::string_view)) {
    static const char* const kNames[] = {"garage_up_motor", "garage_up_suspansiyon",
                                         "garage_up_lastik", "garage_up_yakit"};
    static const char* const kUnits[] = {"garage_up_motor_birim", "", "", "garage_up_yakit_birim"};
    if (kind < 0 || kind > 3) return "";
    std::string unit = *kUnits[kind] ? " " + tr(kUnits[kind]) : "";
    std::string text = tr(kNames[kind]) + ": " + figure(data, kind, level, steps);
    if (level >= steps) return text + unit + " (" + tr("garage_up_tam") + ")";
    return text + " → " + figure(data, kind, level + 1, steps) + unit;
}

}  // namespace yokus
