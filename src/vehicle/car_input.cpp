#include "vehicle/car_input.h"

#include "core/game_manager.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "vehicle/car_controller.h"
#include "vehicle/driving_flags.h"

namespace yokus {

void CarInput::awake() {
    DriveInputs::of(engine());
}

void CarInput::visitReferences(engine::CloneMap& map) {
    map(carController);
    map(GasButton);
    map(BrakeButton);
}

void CarInput::start() {
    startRoutine(BirazBekle());
}

engine::Routine CarInput::BirazBekle() {
    co_await engine::WaitSeconds{kWait};
    birazbekle = false;
    carController = CarController::instance ? CarController::instance->handle<CarController>()
                                            : engine::Handle<CarController>();
}

void CarInput::releaseController() {
    if (!carController) return;
    carController->GasBrakeRelease();
    carController->motorBosta = true;
}

DriveInput CarInput::wanted() const {
    return {wantGas_, wantBrake_, engine::Input::of(engine()).axis("Horizontal")};
}

void CarInput::take(const DriveInput& in) {
    if ((_gas && !in.gas) || (_fren && !in.brake)) releaseController();
    _gas = in.gas;
    _fren = in.brake;
    axis_ = in.axis;
}

// A replay's command replaces the player's: the pedals then only show themselves pressed.
void CarInput::want(bool gas, bool brake, bool atOnce) {
    wantGas_ = gas;
    wantBrake_ = brake;
    if (atOnce && !DriveInputs::of(engine()).source) take({gas, brake, axis_});
}

// A held pedal keeps its label: the pedal's own look shows the press, and the label names the key
// that works it.
void CarInput::Gas() {
    want(true, wantBrake_, true);
}

void CarInput::GasUp() {
    want(false, wantBrake_, true);
}

void CarInput::Brake() {
    want(wantGas_, true, true);
}

void CarInput::BrakeUp() {
    want(wantGas_, false, true);
}

// The horizontal axis works the pedals too: right arrow, D, the d-pad or the stick to the right
// is the gas, to the left the brake.
void CarInput::update() {
    bool paused = engine().time().paused();  // a screen over the game lets go of the pedals
    if (!wantGas_ && !paused && GameMManager::playing() && DrivingFlags::of(engine()).holdGas)
        want(true, wantBrake_, false);
    float h = engine::Input::of(engine()).axisRaw("Horizontal");
    bool gas = h > kAxisPedal;
    bool brake = h < -kAxisPedal;
    if (gas != keyGas_) want(gas, wantBrake_, false);
    if (brake != keyBrake_) want(wantGas_, brake, false);
    keyGas_ = gas;
    keyBrake_ = brake;
}

void CarInput::fixedUpdate() {
    if (!carController && CarController::instance)
        carController = CarController::instance->handle<CarController>();
    if (birazbekle || !carController) return;
    if (_gas) {
        carController->HoriTemp = _fren ? -1.0f : 1.0f;
        carController->motorBosta = false;
    } else if (_fren) {
        carController->HoriTemp = -1;
        carController->motorBosta = false;
    }
}

}  // namespace yokus
