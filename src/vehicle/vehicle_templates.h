#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "vehicle/trailer_build.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

// How a vehicle is put together: the committed description "VehicleTemplates/N" (JSON). All
// positions are in world units relative to the body's centre (the centre of its picture).
struct VehicleBuild {
    std::string name;
    std::string bodyPicture, cagePicture, trailerPicture;
    engine::Vec2 bodyPictureSize{3, 1.5f};
    float bodyMass = 16;
    engine::Vec2 centerOfMass;
    engine::Vec2 colliderSize{2.8f, 0.5f}, colliderOffset;
    float angularDrag = 0.05f;
    float chassisFriction = 1.5f;
    bool arabaonunebaskiyap = false;
    engine::Vec2 seat;
    engine::Vec2 driverBodySize{0.45f, 0.6f};
    float headRadius = 0.28f;
    engine::Vec2 headOffset{0, 0.48f};
    engine::Vec2 rearWheel{-1, -0.5f}, frontWheel{1, -0.5f};
    float wheelRadius = 0.45f, wheelMass = 4;
    float suspensionFrequency = 2;
    engine::Vec2 hitch{-1.5f, -0.3f};
    float trailerMass = 4;
    TrailerBuild trailer;  // the box and wheel of the cargo trailer
    // How far below the vehicle root the wheels' lowest points sit. The start point stands about
    // eleven units above a road's flat start: five units down, a placed vehicle lands within
    // half a second, and a start that rises a little still leaves the wheels above the ground.
    float mountDepth = 5;
};

// Parses a description; a number outside its field's range refuses it whole, `error` naming
// `where`, the field and the value.
std::optional<VehicleBuild> parseVehicleBuild(std::string_view json, std::string& error,
                                              const std::string& where = "vehicle description");

// The resource path of vehicle v's template, the plain one or the one with a cargo trailer.
std::string vehicleTemplatePath(int vehicle, bool trailer);
// Registers the templates of every described vehicle (0, 1, ... while a description exists).
// Returns the number of vehicles.
int registerVehicleTemplates(engine::Engine& engine);
// Builds a vehicle template from its description.
engine::SceneObject& buildVehicleTemplate(engine::Engine& engine, const VehicleBuild& build,
                                          bool trailer, std::string name);

}  // namespace yokus
