#pragma once

#include "platform/core/handle.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

// The object of the current vehicle controller (the chassis "Body"), or empty without a
// vehicle in the scene.
engine::Handle<engine::SceneObject> currentVehicleBody(engine::Engine& engine);

}  // namespace yokus
