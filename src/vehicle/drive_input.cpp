#include "vehicle/drive_input.h"

#include "vehicle/car_input.h"

namespace yokus {

DriveInputs& DriveInputs::of(engine::Engine& engine) {
    if (auto* d = engine.system<DriveInputs>()) return *d;
    return engine.addSystem<DriveInputs>();
}

void DriveInputs::beginPhysicsStep() {
    CarInput* pedals = CarInput::instance;
    DriveInput before = pedals ? pedals->held() : DriveInput{};
    DriveInput in = source ? source() : pedals ? pedals->wanted() : DriveInput{};
    if (pedals) pedals->take(in);
    if (sink) sink(in, before);
}

}  // namespace yokus
