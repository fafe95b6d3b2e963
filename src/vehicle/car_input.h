#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/single_instance.h"
#include "vehicle/drive_input.h"

namespace yokus {

class CarController;

// The two pedals on "_GazFiren": pressing sets a flag, releasing clears it and resets the
// vehicle, and every physics step the held pedals become the vehicle's command. The horizontal
// axis (arrow keys, A/D, a gamepad's d-pad or stick) works the pedals too.
//
// A press of a pedal (a finger, or the driving bot inside a physics step) counts at once; the
// keys count from the next step. The command of a step is settled at its start (`take`), which
// is what a recording keeps and a replay hands back, with what the bot changed inside the step.
class CarInput : public engine::SingleInstance<CarInput> {
  public:
    static constexpr float kWait = 0.3f;
    static constexpr float kAxisPedal = 0.3f;  // how far the axis must lean to press a pedal

    engine::Handle<CarController> carController;
    engine::Handle<engine::SceneObject> GasButton, BrakeButton;
    bool _gas = false, _fren = false;
    bool birazbekle = true;

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void visitReferences(engine::CloneMap& map) override;

    void Gas();
    void GasUp();
    void Brake();
    void BrakeUp();
    void ReleaseGasBrake() {}

    // The command the pedals and the axis ask for now, and the command a step starts with.
    DriveInput wanted() const;
    void take(const DriveInput& in);
    // The pedals as they are now (inside a step, after the bot's press).
    DriveInput held() const { return {_gas, _fren, axis_}; }
    // The horizontal axis of the current step.
    float stepAxis() const { return axis_; }

    // The start routine: waits a little, then takes the current vehicle controller. The garage
    // starts it again after it has placed a vehicle.
    engine::Routine BirazBekle();

  private:
    void releaseController();
    void want(bool gas, bool brake, bool atOnce);
    bool keyGas_ = false, keyBrake_ = false;
    bool wantGas_ = false, wantBrake_ = false;
    float axis_ = 0;
};

}  // namespace yokus
