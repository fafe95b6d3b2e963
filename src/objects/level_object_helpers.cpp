/*
 * Two small behaviours that act on their own object, one checking the vehicle's distance every
 * frame, the other waiting for a touch.
 */
#include "objects/level_object_helpers.h"

#include "objects/vehicle_lookup.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_body.h"

namespace yokus {

void SabitKutulariSil::update() {
    engine::SceneObject* body = currentVehicleBody(engine()).get();
    // An object at x 100 goes once the body passes 130.
    if (body && body->position().x > gameObject().position().x + 30) engine().destroy(gameObject());
}

void DinamikYap::onCollisionEnter(const engine::Contact&) {
    if (auto* body = gameObject().getComponent<engine::RigidBody>())
        body->setBodyType(engine::BodyType::Dynamic);
}

}  // namespace yokus
