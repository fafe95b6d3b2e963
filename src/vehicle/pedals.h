#pragma once

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

class CarInput;

// The two pedals: "_GazFiren" stretched over `canvas`, holding the brake "BrakeButton" in the
// lower left and the gas "GasButton" in the lower right (labels "BrakeText", "GazText"), with
// the pedal input bound to their press and release.
CarInput& buildPedals(engine::SceneObject& canvas);

}  // namespace yokus
