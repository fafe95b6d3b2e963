#pragma once

#include <functional>

#include "platform/core/engine.h"

namespace yokus {

// The driver's command as the vehicle takes it in one physics step: the two pedals and the
// horizontal axis (keys, d-pad, stick), which also turns the vehicle in the air.
struct DriveInput {
    bool gas = false;
    bool brake = false;
    float axis = 0;  // -1 (left) .. 1 (right)
    bool operator==(const DriveInput&) const = default;
};

// Hands each physics step its command at the step's start, before any component's step: from
// the pedals (CarInput), or from a source that replaces them (a replay). A sink is told every
// step's command (a recording). Both stay empty outside a recorded or replayed run.
class DriveInputs : public engine::EngineSystem {
  public:
    static DriveInputs& of(engine::Engine& engine);

    std::function<DriveInput()> source;
    std::function<void(const DriveInput&)> sink;
    // Told the pedals as each step's components left them (the driving bot presses inside a
    // step).
    std::function<void(const DriveInput&)> afterStep;

    void beginPhysicsStep() override;
    void physicsStep(float dt) override;
};

}  // namespace yokus
