/*
 * Keeps the driving switches in an engine system created on first request, and at the end of a
 * frame prints the vehicle's state when the next second of game time is reached.
 */
#include "vehicle/driving_flags.h"

#include <cstdio>
#include <iostream>

#include "platform/physics/physics.h"
#include "vehicle/car_controller.h"

namespace yokus {

DrivingFlags& DrivingFlags::of(engine::Engine& engine) {
    if (auto* f = engine.system<DrivingFlags>()) return *f;
    return engine.addSystem<DrivingFlags>(engine);
}

// "vehicle x=X y=Y angle=A speed=V" once per second of game time while a vehicle exists.
void DrivingFlags::endFrame() {
    if (!reportVehicle) return;
    double now = engine_.time().time();
    if (now + 1e-9 < nextReport_) return;
    // Steps past every second already reached, so a long frame gives one line: at time 3.4 a value
    // of 2 becomes 4. Seconds without a vehicle are used up too, not printed later.
    while (nextReport_ <= now + 1e-9)
        nextReport_ += 1;
    CarController* car = CarController::instance;
    engine::RigidBody* body = car ? car->body() : nullptr;
    if (!body) return;
    char line[160];
    std::snprintf(line, sizeof line, "vehicle x=%.2f y=%.2f angle=%.1f speed=%.2f\n",
                  body->position().x, body->position().y, engine::wrapAngle(body->rotation()),
                  car->speed);
    (reportTo ? *reportTo : std::cout) << line << std::flush;
}

}  // namespace yokus
