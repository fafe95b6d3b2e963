/*
 * Settles each physics step's command at its start, gives it to the pedals and the sink, then
 * reports the pedals again after the step.
 */
#include "vehicle/drive_input.h"

#include "vehicle/car_input.h"

namespace yokus {

DriveInputs& DriveInputs::of(engine::Engine& engine) {
    if (auto* d = engine.system<DriveInputs>()) return *d;
    return engine.addSystem<DriveInputs>();
}

void DriveInputs::beginPhysicsStep() {
    CarInput* pedals = CarInput::instance;
    // The choice falls through in order: the source, then the pedals, then a neutral command.
    DriveInput in = source ? source() : pedals ? pedals->wanted() : DriveInput{};
    if (pedals) pedals->take(in);
    if (sink) sink(in);
}

void DriveInputs::physicsStep(float) {
    if (afterStep && CarInput::instance) afterStep(CarInput::instance->held());
}

}  // namespace yokus
