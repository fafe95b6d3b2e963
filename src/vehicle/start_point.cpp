/*
 * Puts a vehicle at the start point according to the world setting, then connects the driver input
 * to it. LoadCar picks the template, stores the choice and creates the vehicle; WaitAndLoad hands
 * over its controller after a short wait.
 */
#include "vehicle/start_point.h"

#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_input.h"
#include "vehicle/smooth_follow_2d.h"
#include "vehicle/vehicle_settings.h"

namespace yokus {

namespace settings = vehicle_settings;

void StartPoint::visitReferences(engine::CloneMap& map) {
    for (auto& c : cars)
        map(c);
}

void StartPoint::LoadCar() {
    if (settings::world(engine(), 0) == 4) {
        // Must come before the instantiate below, which reads this position for the new vehicle.
        gameObject().setPosition(engine::Vec3{20, 73, 0});
        if (engine::SceneObject* cam = find("Main Camera")) {
            if (auto* f = cam->getComponent<SmoothFollow2D>()) f->setEnabled(false);
            cam->setPosition(engine::Vec3{42.7f, 70.4f, -48.8f});
        }
    }
    // World 3 takes template 1 and any other world template 0; the stored selection is
    // overwritten, not consulted.
    int s = settings::world(engine(), 0) == 3 ? 1 : 0;
    keys::SelectedCar().write(engine(), s);
    if (s < static_cast<int>(cars.size()) && cars[s]) {
        engine().instantiate(*cars[s], gameObject().position(), gameObject().rotation());
    } else {
        log().error("StartPoint: no vehicle template " + std::to_string(s));
        return;
    }
    startRoutine(WaitAndLoad());
}

engine::Routine StartPoint::WaitAndLoad() {
    co_await engine::WaitSeconds{0.3f};
    engine::SceneObject* body = find("Body");
    auto* car = body ? body->getComponent<CarController>() : nullptr;
    // If either is missing after the wait, the input keeps the controller it had.
    if (CarInput::instance && car) CarInput::instance->carController = car->handle<CarController>();
}

}  // namespace yokus
