#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.h"

namespace engine {
class Engine;
class PhysicsMaterial;
class RigidBody;
class SceneObject;
}  // namespace engine

namespace yokus {

struct VehicleBuild;

// The cargo trailer's box and wheel, from the "trailer" part of a vehicle description. Positions
// are relative to the trailer's centre, which sits `bar` behind the body's hitch.
struct TrailerBuild {
    engine::Vec2 bar{1.42f, -0.29f};  // the tow bar's end, hooked to the hitch
    float bedLength = 2.7f;           // outside, wall to wall
    float bedThickness = 0.16f;
    float bedY = -0.2f;  // the bed plank's centre
    float wallThickness = 0.14f;
    float wallHeight = 1.2f;  // above the bed's top
    // The wheel stands under the middle of the load, so a loaded trailer rides level; its spring
    // is stiff enough to carry a full load without sinking.
    engine::Vec2 wheel{-0.3f, -0.45f};
    float wheelRadius = 0.4f;
    float suspensionFrequency = 3;
    float dampingRatio = 0.5f;

    // The inside of the box: its length and the height of the bed's top.
    float innerLength() const { return bedLength - 2 * wallThickness; }
    float bedTop() const { return bedY + bedThickness / 2; }
};

// Reads the box and wheel values of the "trailer" section; missing values keep their defaults.
// False (and `error` set) when a value is malformed or the box cannot hold anything.
bool readTrailerBuild(const nlohmann::json& section, TrailerBuild& out, std::string& error);

// The trailer of a vehicle template: the box with its walls and picture, the loading point above
// it, the hinge to the body and the wheel on its axle.
void buildTrailer(engine::Engine& engine, engine::SceneObject& group, engine::RigidBody& body,
                  const VehicleBuild& build, std::shared_ptr<engine::PhysicsMaterial> tire);

}  // namespace yokus
