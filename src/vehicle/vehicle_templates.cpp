#include "vehicle/vehicle_templates.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"

namespace yokus {

namespace {

using nlohmann::json;

void readVec(const json& j, const char* key, engine::Vec2& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        if (error.empty()) error = std::string("'") + key + "' must be [x, y]";
        return;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

template <class T>
void readValue(const json& j, const char* key, T& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return;
    try {
        out = it->get<T>();
    } catch (const json::exception&) {
        if (error.empty()) error = std::string("'") + key + "' has the wrong type";
    }
}

const json& section(const json& j, const char* key) {
    static const json empty = json::object();
    auto it = j.find(key);
    return it != j.end() && it->is_object() ? *it : empty;
}

}  // namespace

std::optional<VehicleBuild> parseVehicleBuild(std::string_view text, std::string& error) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    VehicleBuild b;
    readValue(j, "name", b.name, error);
    readValue(j, "mountDepth", b.mountDepth, error);
    const json& body = section(j, "body");
    readValue(body, "picture", b.bodyPicture, error);
    readValue(body, "cage", b.cagePicture, error);
    readVec(body, "pictureSize", b.bodyPictureSize, error);
    readValue(body, "mass", b.bodyMass, error);
    readVec(body, "centerOfMass", b.centerOfMass, error);
    readVec(body, "colliderSize", b.colliderSize, error);
    readVec(body, "colliderOffset", b.colliderOffset, error);
    readValue(body, "angularDrag", b.angularDrag, error);
    readValue(body, "chassisFriction", b.chassisFriction, error);
    readValue(body, "arabaonunebaskiyap", b.arabaonunebaskiyap, error);
    const json& driver = section(j, "driver");
    readVec(driver, "seat", b.seat, error);
    readVec(driver, "bodySize", b.driverBodySize, error);
    readValue(driver, "headRadius", b.headRadius, error);
    readVec(driver, "headOffset", b.headOffset, error);
    const json& wheels = section(j, "wheels");
    readVec(wheels, "rear", b.rearWheel, error);
    readVec(wheels, "front", b.frontWheel, error);
    readValue(wheels, "radius", b.wheelRadius, error);
    readValue(wheels, "mass", b.wheelMass, error);
    readValue(wheels, "suspensionFrequency", b.suspensionFrequency, error);
    const json& trailer = section(j, "trailer");
    readValue(trailer, "picture", b.trailerPicture, error);
    readVec(trailer, "hitch", b.hitch, error);
    readValue(trailer, "mass", b.trailerMass, error);
    if (error.empty()) readTrailerBuild(trailer, b.trailer, error);
    if (b.bodyMass <= 0 || b.wheelMass <= 0 || b.wheelRadius <= 0 || b.trailerMass <= 0)
        if (error.empty()) error = "masses and the wheel radius must be positive";
    if (!error.empty()) return std::nullopt;
    return b;
}

std::string vehicleTemplatePath(int vehicle, bool trailer) {
    return "Prefabs/Vehicles/" + std::to_string(vehicle) + (trailer ? "Trailer" : "");
}

int registerVehicleTemplates(engine::Engine& engine) {
    int count = 0;
    for (;; ++count) {
        std::string path = "VehicleTemplates/" + std::to_string(count);
        if (engine.resources().locate(path, {".json"}).empty()) break;
        for (bool trailer : {false, true}) {
            engine.resources().registerTemplate(
                vehicleTemplatePath(count, trailer),
                [path, trailer, count](engine::Engine& e) -> engine::SceneObject& {
                    std::string error;
                    std::optional<VehicleBuild> b;
                    if (auto text = e.resources().readText(path, {".json"}))
                        b = parseVehicleBuild(*text, error);
                    if (!b) {
                        e.log().error("vehicle description " + path + " is broken (" + error +
                                      "); building a plain vehicle");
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
