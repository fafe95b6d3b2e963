/*
 * Gives vehicle code named, read-only access to stored settings. Each function goes to its key at
 * every call and keeps no copy here.
 */
#pragma once

#include <string>

#include "core/settings_keys.h"

// The stored settings the vehicle reads, with the defaults its readers use.
namespace yokus::vehicle_settings {

// The default is left to the caller, so different readers may fall back to different worlds.
inline int world(engine::Engine& e, int readerDefault) {
    return keys::hangidunya().read(e, readerDefault);
}
inline bool levelMode(engine::Engine& e) {
    return keys::GameType().read(e) == values::SinglePlayer;
}
inline int selectedVehicle(engine::Engine& e) {
    return keys::Vehicle_Selected().read(e, 0);
}

enum class Upgrade { Engine, Suspension, Tire, Fuel };
// Each pair of attribute and vehicle has its own key, and one never stored reads as level 0. The
// return after the switch serves a value outside the enum.
inline int upgradeLevel(engine::Engine& e, Upgrade kind, int vehicle) {
    switch (kind) {
        case Upgrade::Engine:
            return keys::Vehicle_Upgrade_Engine(vehicle).read(e, 0);
        case Upgrade::Suspension:
            return keys::Vehicle_Upgrade_Suspansion(vehicle).read(e, 0);
        case Upgrade::Tire:
            return keys::Vehicle_Upgrade_Tire(vehicle).read(e, 0);
        case Upgrade::Fuel:
            return keys::Vehicle_Upgrade_Fuel(vehicle).read(e, 0);
    }
    return 0;
}

}  // namespace yokus::vehicle_settings
