/*
 * Copies the two driving switches into the DrivingFlags belonging to the given engine, replacing
 * their previous values.
 */
#include "app/driving_options.h"

#include "app/game_options.h"
#include "vehicle/driving_flags.h"

namespace yokus {

void applyDrivingOptions(engine::Engine& engine, const GameOptions& options) {
    auto& flags = DrivingFlags::of(engine);
    flags.holdGas = options.holdGas;
    flags.reportVehicle = options.reportVehicle;
}

}  // namespace yokus
