/*
 * Turns numbered JSON descriptions into vehicle templates. Registration probes for the files and
 * stores two factories for each vehicle, one plain and one with a trailer. When a factory runs, it
 * reads the text, has parseVehicleBuild check it and passes the result to buildVehicleTemplate.
 * Problems arrive by two routes, an error string and the number reader's warnings, and either one
 * refuses the description. The factory then logs the reason and builds a default vehicle instead.
 */
#include "vehicle/vehicle_templates.h"

#include <nlohmann/json.hpp>

#include "platform/core/checked_numbers.h"
#include "platform/core/engine.h"
#include "platform/core/printable.h"

namespace yokus {

namespace {

using nlohmann::json;

// Serves the texts and flags, while numbers go through the FieldReader with its ranges. An absent
// key leaves the default in out.
template <class T>
void readValue(const json& j, const char* key, T& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // The conversion throws on a wrong type before anything is assigned, so out keeps its value
    // and the problem becomes an error message. The first error is kept.
    try {
        out = it->get<T>();
    } catch (const json::exception&) {
        if (error.empty()) error = std::string("'") + key + "' has the wrong type";
    }
}

// A section that is missing or not an object reads as an empty one, so its fields keep their
// defaults. The empty object is static because a reference to it is returned; otherwise the
// reference points into j and is valid only as long as j is.
const json& section(const json& j, const char* key) {
    static const json empty = json::object();
    auto it = j.find(key);
    return it != j.end() && it->is_object() ? *it : empty;
}

}  // namespace

std::optional<VehicleBuild> parseVehicleBuild(std::string_view text, std::string& error,
                                              const std::string& where) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    // Generous bounds: any vehicle a designer might build, nothing the physics cannot hold.
    const engine::Range place{-100, 100}, size{0.01, 100}, mass{1e-3, 1e5}, radius{0.01, 50};
    // Starts from the defaults of VehicleBuild, and each read below passes the current value as
    // its fallback, so a description need only give what differs.
    VehicleBuild b;
    std::vector<std::string> warnings;
    engine::FieldReader read(where, warnings);
    readValue(j, "name", b.name, error);
    b.mountDepth = read.number(j, "mountDepth", b.mountDepth, {0, 100});
    const json& body = section(j, "body");
    read.setSection("body");
    readValue(body, "picture", b.bodyPicture, error);
    readValue(body, "cage", b.cagePicture, error);
    b.bodyPictureSize = read.vec2(body, "pictureSize", b.bodyPictureSize, size);
    b.bodyMass = read.number(body, "mass", b.bodyMass, mass);
    b.centerOfMass = read.vec2(body, "centerOfMass", b.centerOfMass, place);
    b.colliderSize = read.vec2(body, "colliderSize", b.colliderSize, size);
    b.colliderOffset = read.vec2(body, "colliderOffset", b.colliderOffset, place);
    b.angularDrag = read.number(body, "angularDrag", b.angularDrag, {0, 1000});
    b.chassisFriction = read.number(body, "chassisFriction", b.chassisFriction, {0, 100});
    readValue(body, "arabaonunebaskiyap", b.arabaonunebaskiyap, error);
    const json& driver = section(j, "driver");
    read.setSection("driver");
    b.seat = read.vec2(driver, "seat", b.seat, place);
    b.driverBodySize = read.vec2(driver, "bodySize", b.driverBodySize, size);
    b.headRadius = read.number(driver, "headRadius", b.headRadius, radius);
    b.headOffset = read.vec2(driver, "headOffset", b.headOffset, place);
    const json& wheels = section(j, "wheels");
    read.setSection("wheels");
    b.rearWheel = read.vec2(wheels, "rear", b.rearWheel, place);
    b.frontWheel = read.vec2(wheels, "front", b.frontWheel, place);
    b.wheelRadius = read.number(wheels, "radius", b.wheelRadius, radius);
    b.wheelMass = read.number(wheels, "mass", b.wheelMass, mass);
    b.suspensionFrequency =
        read.number(wheels, "suspensionFrequency", b.suspensionFrequency, {0, 1000});
    const json& trailer = section(j, "trailer");
    read.setSection("trailer");
    readValue(trailer, "picture", b.trailerPicture, error);
    b.hitch = read.vec2(trailer, "hitch", b.hitch, place);
    b.trailerMass = read.number(trailer, "mass", b.trailerMass, mass);
    // A vehicle is built whole or not at all: one unusable number refuses the description.
    if (error.empty() && read.anyWarning()) error = read.lastWarning();
    // The trailer is read only while there is no error, so an earlier message cannot be
    // overwritten by a later one.
    if (error.empty()) readTrailerBuild(trailer, b.trailer, error);
    if (!error.empty()) return std::nullopt;
    return b;
}

// Vehicle 3 has "Prefabs/Vehicles/3" and "Prefabs/Vehicles/3Trailer". Registration and lookup both
// take the path from here, so they cannot drift apart.
std::string vehicleTemplatePath(int vehicle, bool trailer) {
    return "Prefabs/Vehicles/" + std::to_string(vehicle) + (trailer ? "Trailer" : "");
}

// Counting stops at the first missing number: with descriptions 0, 1 and 3, two vehicles are
// registered and the last is not reached.
int registerVehicleTemplates(engine::Engine& engine) {
    int count = 0;
    for (;; ++count) {
        std::string path = "VehicleTemplates/" + std::to_string(count);
        if (engine.resources().locate(path, {".json"}).empty()) break;
        for (bool trailer : {false, true}) {
            // The factory copies path, trailer and count because it can run after the loop's
            // variables are gone, and it takes the engine as its argument instead of capturing it.
            engine.resources().registerTemplate(
                vehicleTemplatePath(count, trailer),
                [path, trailer, count](engine::Engine& e) -> engine::SceneObject& {
                    std::string error;
                    std::optional<VehicleBuild> b;
                    // Text that cannot be read leaves b empty, just like a refused description, so
                    // both end in the default vehicle below.
                    if (auto text = e.resources().readText(path, {".json"}))
                        b = parseVehicleBuild(*text, error, path + ".json");
                    if (!b) {
                        e.log().error("vehicle description " + path + " is broken (" +
                                      engine::printable(error) + "); building a plain vehicle");
                        // The factory must return an object, so the defaults stand in. The trailer
                        // choice and the name stay as registered.
                        b = VehicleBuild{};
                    }
                    return buildVehicleTemplate(
                        e, *b, trailer, "Car" + std::to_string(count) + (trailer ? "Trailer" : ""));
                });
        }
    }
    return count;
}

}  // namespace yokus
