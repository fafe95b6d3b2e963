#include "vehicle/vehicle_data.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"

namespace yokus {

namespace {

using nlohmann::json;

float number(const json& j, const char* key, std::string& error) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) {
        if (error.empty()) error = std::string("missing number '") + key + "'";
        return 0;
    }
    return it->get<float>();
}

void optionalNumber(const json& j, const char* key, float& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number())
        out = it->get<float>();
    else if (error.empty())
        error = std::string("'") + key + "' must be a number";
}

// An upgrade table: a non-empty array of whole numbers (the value formula divides by its length).
std::vector<int> table(const json& j, const char* key, std::string& error) {
    auto it = j.find(key);
    std::vector<int> out;
    if (it != j.end() && it->is_array())
        for (const json& e : *it)
            if (e.is_number_integer()) out.push_back(e.get<int>());
    if (out.empty() || it->size() != out.size()) {
        if (error.empty())
            error = std::string("'") + key + "' must be a non-empty list of whole numbers";
        return std::vector<int>(10);
    }
    return out;
}

template <class T>
std::shared_ptr<T> loadRecord(engine::Resources& r, const std::string& path,
                              std::optional<T> (*parse)(std::string_view, std::string&)) {
    auto text = r.readText(path, {".json"});
    if (!text) return nullptr;  // reported by the resources
    std::string error;
    auto parsed = parse(*text, error);
    if (!parsed) {
        r.reportMissing(path + " (" + error + ")", "valid record");
        return nullptr;
    }
    return std::make_shared<T>(std::move(*parsed));
}

}  // namespace

std::optional<VehicleData> parseVehicleData(std::string_view text, std::string& error) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    VehicleData d;
    if (auto it = j.find("vehicleName"); it != j.end() && it->is_string())
        d.vehicleName = it->get<std::string>();
    d.vehicleEngineMin = number(j, "vehicleEngineMin", error);
    d.vehicleEngineMax = number(j, "vehicleEngineMax", error);
    d.vehicleSuspansionMin = number(j, "vehicleSuspansionMin", error);
    d.vehicleSuspansionMax = number(j, "vehicleSuspansionMax", error);
    d.vehicleTireMin = number(j, "vehicleTireMin", error);
    d.vehicleTireMax = number(j, "vehicleTireMax", error);
    d.vehicleFuelMin = number(j, "vehicleFuelMin", error);
    d.vehicleFuelMax = number(j, "vehicleFuelMax", error);
    optionalNumber(j, "vehicleTorqueMin", d.vehicleTorqueMin, error);
    optionalNumber(j, "vehicleTorqueMax", d.vehicleTorqueMax, error);
    optionalNumber(j, "vehicleBrakeTorque", d.vehicleBrakeTorque, error);
    optionalNumber(j, "vehicleReverse", d.vehicleReverse, error);
    if (error.empty() && (d.vehicleTorqueMin <= 0 || d.vehicleTorqueMax <= 0 ||
                          d.vehicleBrakeTorque <= 0 || d.vehicleReverse <= 0))
        error = "torques and the reverse fraction must be positive";
    if (!error.empty()) return std::nullopt;
    return d;
}

std::optional<GaragePrices> parseGaragePrices(std::string_view text, std::string& error) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("vehicles") ||
        !j["vehicles"].is_array() || !j.contains("tires") || !j["tires"].is_array()) {
        error = "expected an object with the lists 'vehicles' and 'tires'";
        return std::nullopt;
    }
    GaragePrices g;
    for (const json& v : j["vehicles"]) {
        if (!v.is_object()) {
            error = "a vehicle price record is not an object";
            return std::nullopt;
        }
        Vehicles p;
        p.Buy = static_cast<int>(number(v, "Buy", error));
        p.UpgradeEngine = table(v, "UpgradeEngine", error);
        p.UpgradeFuel = table(v, "UpgradeFuel", error);
        p.UpgradeTire = table(v, "UpgradeTire", error);
        p.UpgradeSuspansion = table(v, "UpgradeSuspansion", error);
        g.vehiclesMoney.push_back(std::move(p));
    }
    for (const json& t : j["tires"]) {
        if (!t.is_number_integer()) {
            error = "a tire price is not a whole number";
            return std::nullopt;
        }
        g.tiresMoney.push_back(t.get<int>());
    }
    if (!error.empty()) return std::nullopt;
    return g;
}

void registerVehicleDataLoaders(engine::Resources& resources) {
    resources.registerLoader<VehicleData>([](engine::Resources& r, const std::string& path) {
        return loadRecord<VehicleData>(r, path, &parseVehicleData);
    });
    resources.registerLoader<GaragePrices>([](engine::Resources& r, const std::string& path) {
        return loadRecord<GaragePrices>(r, path, &parseGaragePrices);
    });
}

namespace {
// Loaders are registered on use (a cheap table entry) so no scene needs set-up code.
void ensureLoaders(engine::Engine& engine) {
    registerVehicleDataLoaders(engine.resources());
}
}  // namespace

std::shared_ptr<VehicleData> loadVehicleData(engine::Engine& engine, int vehicle) {
    ensureLoaders(engine);
    return engine.resources().load<VehicleData>("VehicleData/" + std::to_string(vehicle));
}

std::shared_ptr<GaragePrices> loadGaragePrices(engine::Engine& engine) {
    ensureLoaders(engine);
    return engine.resources().load<GaragePrices>("Data/garage");
}

float attributeValue(float min, float max, int level, int steps, bool levelMode) {
    if (steps < 1) steps = 1;
    if (levelMode) level = steps;
    return min + (max - min) * static_cast<float>(level) / static_cast<float>(steps);
}

}  // namespace yokus
