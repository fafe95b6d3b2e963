#pragma once

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

class CarInput;

// The two pedals: "_GazFiren" stretched over `canvas`, holding the brake "BrakeButton" in the
// lower left and the gas "GasButton" in the lower right (labels "BrakeText", "GazText"), with
// the pedal input bound to their press and release. The two buttons stand in the group
// `kPedalButtons`, the pedals a level shows or hides.
CarInput& buildPedals(engine::SceneObject& canvas);

inline constexpr const char* kPedalButtons = "GazFirenDugmeleri";

}  // namespace yokus
