#include "objects/vehicle_lookup.h"

#include "platform/core/engine.h"

namespace yokus {

engine::Handle<engine::SceneObject> currentVehicleBody(engine::Engine& engine) {
    // The vehicle controller lives on the chassis, which carries the name "Body".
    if (engine::SceneObject* body = engine.find("Body")) return body->handle();
    return {};
}

}  // namespace yokus
