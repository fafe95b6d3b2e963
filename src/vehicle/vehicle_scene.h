#pragma once

#include "platform/core/math.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

class BackgroundController;
class CarInput;
class StartPoint;

// The objects of the vehicle subsystem that every driving scene holds.
struct VehicleSceneObjects {
    engine::SceneObject* camera = nullptr;  // "Main Camera": follow and fixed-focus cameras
    CarInput* input = nullptr;              // on "_GazFiren"
    StartPoint* startPoint = nullptr;       // on "StartPoint"
    BackgroundController* backgrounds = nullptr;
};

// Builds "Main Camera" (camera, follow camera, fixed-focus camera and their controller with its
// focus object "CameraOdak"), the pedals "_GazFiren" on a canvas of their own, "StartPoint" with
// the vehicle templates, and (unless asked not to) the eight backgrounds with their controller.
VehicleSceneObjects buildVehicleSceneObjects(engine::Engine& engine, bool withBackgrounds = true);

// The eight background sets under "Backgrounds": sky, sun or moon, three parallax hill layers,
// drifting clouds. Returns their controller.
BackgroundController& buildBackgrounds(engine::Engine& engine, engine::SceneObject& camera);

// Lowers or raises a placed vehicle so its wheels hang just above the ground under it (looked
// for from a little above its root down to well below), the way a vehicle waits on the start
// line; without ground there it stays where it is.
inline constexpr float kSettleAbove = 15, kSettleBelow = 60, kSettleGap = 0.3f;
void settleOnGround(engine::Engine& engine, engine::SceneObject& vehicle);

}  // namespace yokus
