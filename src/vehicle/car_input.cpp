#include "vehicle/car_input.h"

#include "level/game_manager.h"
#include "platform/clone_map.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "vehicle/car_controller.h"
#include "vehicle/driving_flags.h"

namespace yokus {

void CarInput::onDestroy() {
    if (instance == this) instance = nullptr;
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

void CarInput::showLabel(engine::Handle<engine::SceneObject>& button, const char* label, bool on) {
    engine::SceneObject* l = button ? button->findDescendant(label) : nullptr;
    if (!l) l = find(label);
    if (l) l->setActive(on);
}

void CarInput::releaseController() {
    if (!carController) return;
    carController->GasBrakeRelease();
    carController->motorBosta = true;
}

void CarInput::Gas() {
    _gas = true;
    showLabel(GasButton, "GazText", false);
}

void CarInput::GasUp() {
    _gas = false;
    releaseController();
    showLabel(GasButton, "GazText", true);
}

void CarInput::Brake() {
    _fren = true;
    showLabel(BrakeButton, "BrakeText", false);
}

void CarInput::BrakeUp() {
    _fren = false;
    releaseController();
    showLabel(BrakeButton, "BrakeText", true);
}

// The horizontal axis works the pedals too: right arrow, D, the d-pad or the stick to the right
// is the gas, to the left the brake.
void CarInput::update() {
    bool paused = engine().time().paused();  // a screen over the game lets go of the pedals
    if (!_gas && !paused && GameMManager::playing() && DrivingFlags::of(engine()).holdGas) Gas();
    float h = engine::Input::of(engine()).axisRaw("Horizontal");
    bool gas = h > kAxisPedal;
    bool brake = h < -kAxisPedal;
    if (gas != keyGas_) gas ? Gas() : GasUp();
    if (brake != keyBrake_) brake ? Brake() : BrakeUp();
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
