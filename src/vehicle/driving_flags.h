#pragma once

#include <iosfwd>

#include "platform/core/engine.h"

namespace yokus {

// The command-line switches for testing and tuning the driving: hold the gas pedal from the
// first frame of a run, and print the vehicle's state once per second of game time.
class DrivingFlags : public engine::EngineSystem {
  public:
    static DrivingFlags& of(engine::Engine& engine);
    explicit DrivingFlags(engine::Engine& engine) : engine_(engine) {}

    bool holdGas = false;
    bool reportVehicle = false;
    std::ostream* reportTo = nullptr;  // standard output unless set

    void endFrame() override;

  private:
    engine::Engine& engine_;
    double nextReport_ = 1;
};

}  // namespace yokus
