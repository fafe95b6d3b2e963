/*
 * Turns JSON text into vehicle tuning records and garage price lists and offers them through the
 * engine's resources. A load call first registers the loaders and then asks the resources for a
 * path; the loader goes through loadRecord, which reads the text, runs the matching parser and
 * logs its warnings. The parsers need no engine and report through their error and warnings
 * arguments. A refused record is an empty optional there and a null pointer to the caller of a
 * load function. Separately, attributeValue turns a minimum, a maximum and an upgrade level into
 * the value in use.
 */
#include "vehicle/vehicle_data.h"

#include <nlohmann/json.hpp>

#include "platform/core/checked_numbers.h"
#include "platform/core/engine.h"
#include "platform/core/printable.h"

namespace yokus {

namespace {

using nlohmann::json;

// Prices: whole coins a balance can hold (ten times an upgrade entry stays a 32-bit number).
constexpr double kMaxPrice = 2e8;

// An upgrade table: a non-empty array of whole prices (the value formula divides by its length).
std::vector<int> table(const json& j, const char* key, std::string& error) {
    // Unusable entries are skipped while copying, and the size comparison then exposes them: [10,
    // -1, 30] yields two prices out of three and is an error. The emptiness test must come first,
    // since it also covers a missing key or a value that is no array, where asking for the size
    // would make no sense.
    auto it = j.find(key);
    std::vector<int> out;
    if (it != j.end() && it->is_array())
        for (const json& e : *it)
            if (e.is_number_integer() && engine::Range{0, kMaxPrice}.contains(e.get<double>()))
                out.push_back(static_cast<int>(e.get<double>()));
    if (out.empty() || it->size() != out.size()) {
        // The first problem found is the one reported; later ones do not replace it.
        if (error.empty())
            error = std::string("'") + key +
                    "' must be a non-empty list of whole prices from 0 to " +
                    engine::formatNumber(kMaxPrice);
        // Ten zeros stand in so that the caller can carry on. They never reach the game, because
        // parseGaragePrices refuses the whole list once an error is set.
        return std::vector<int>(10);
    }
    return out;
}

// A function pointer carries no default arguments, so loadRecord has to pass all four.
template <class T>
using Parser = std::optional<T> (*)(std::string_view, std::string&, std::vector<std::string>*,
                                    const std::string&);

// The path comes without its extension: the resources try ".json", and the name handed to the
// parser for its messages has it added.
template <class T>
std::shared_ptr<T> loadRecord(engine::Resources& r, engine::Log& log, const std::string& path,
                              Parser<T> parse) {
    auto text = r.readText(path, {".json"});
    if (!text) return nullptr;  // reported by the resources
    std::string error;
    std::vector<std::string> warnings;
    auto parsed = parse(*text, error, &warnings, path + ".json");
    // Warnings are logged before the result is checked, so they also appear for a record that is
    // then refused.
    for (const std::string& w : warnings)
        log.warning(w);
    if (!parsed) {
        r.reportMissing(path + " (" + engine::printable(error) + ")", "valid record");
        return nullptr;
    }
    return std::make_shared<T>(std::move(*parsed));
}

// Each tuning field: its range (generous: any tuning a designer might try) and the value that
// stands in for a missing or unusable one.
struct TuningField {
    const char* key;
    float VehicleData::*member;
    engine::Range range;
    float fallback;
};
// These rows drive both the presence check and the reading in parseVehicleData, so a field added
// here becomes mandatory in every vehicle record.
const TuningField kTuningFields[] = {
    {"vehicleEngineMin", &VehicleData::vehicleEngineMin, {0, 1e5}, 1000},
    {"vehicleEngineMax", &VehicleData::vehicleEngineMax, {0, 1e5}, 1500},
    {"vehicleSuspansionMin", &VehicleData::vehicleSuspansionMin, {0, 100}, 0.25f},
    {"vehicleSuspansionMax", &VehicleData::vehicleSuspansionMax, {0, 100}, 0.5f},
    {"vehicleTireMin", &VehicleData::vehicleTireMin, {0, 100}, 1.5f},
    {"vehicleTireMax", &VehicleData::vehicleTireMax, {0, 100}, 3},
    {"vehicleFuelMin", &VehicleData::vehicleFuelMin, {0, 1e6}, 0},
    {"vehicleFuelMax", &VehicleData::vehicleFuelMax, {0, 1e6}, 1},
};

}  // namespace

std::optional<VehicleData> parseVehicleData(std::string_view text, std::string& error,
                                            std::vector<std::string>* warnings,
                                            const std::string& where) {
    // With exceptions switched off, broken text comes back as a discarded value, which the next
    // test catches.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    VehicleData d;
    // The name is optional: a missing one, or one that is not a string, leaves it empty.
    if (auto it = j.find("vehicleName"); it != j.end() && it->is_string())
        d.vehicleName = it->get<std::string>();
    // A missing or non-numeric tuning field refuses the record before any is read. The fallbacks
    // in the loop further down therefore serve numbers that are present but unusable, such as a
    // vehicleTireMin of 500, which becomes 1.5.
    for (const TuningField& f : kTuningFields) {
        auto it = j.find(f.key);
        if (it == j.end() || !it->is_number()) {
            error = std::string("missing number '") + f.key + "'";
            return std::nullopt;
        }
    }
    // The reader needs a list to write to, so a caller that passed none gets this local one,
    // dropped on return.
    std::vector<std::string> ignored;
    engine::FieldReader read(where, warnings ? *warnings : ignored);
    for (const TuningField& f : kTuningFields)
        d.*f.member = read.number(j, f.key, f.fallback, f.range, true);
    // The motor fields are optional; one given but unusable refuses the record.
    std::vector<std::string> motorProblems;
    // The motor fields have a reader with its own list, so that a tolerated warning about a tuning
    // field does not refuse the record. Each field passes its current value as the fallback and so
    // keeps the default of VehicleData when absent.
    engine::FieldReader motor(where, motorProblems);
    const engine::Range torque{1e-3, 1e6}, reverse{1e-3, 10}, power{0, 1e8};
    d.vehicleTorqueMin = motor.number(j, "vehicleTorqueMin", d.vehicleTorqueMin, torque);
    d.vehicleTorqueMax = motor.number(j, "vehicleTorqueMax", d.vehicleTorqueMax, torque);
    d.vehicleBrakeTorque = motor.number(j, "vehicleBrakeTorque", d.vehicleBrakeTorque, torque);
    d.vehicleReverse = motor.number(j, "vehicleReverse", d.vehicleReverse, reverse);
    d.vehiclePowerMin = motor.number(j, "vehiclePowerMin", d.vehiclePowerMin, power);
    d.vehiclePowerMax = motor.number(j, "vehiclePowerMax", d.vehiclePowerMax, power);
    if (motor.anyWarning()) {
        error = motor.lastWarning();
        return std::nullopt;
    }
    return d;
}

std::optional<GaragePrices> parseGaragePrices(std::string_view text, std::string& error,
                                              std::vector<std::string>* warnings,
                                              const std::string& where) {
    json j = json::parse(text, nullptr, false);
    // The contains tests have to come before the indexing: on a non-const object, operator[] would
    // insert a null under a missing key.
    if (j.is_discarded() || !j.is_object() || !j.contains("vehicles") ||
        !j["vehicles"].is_array() || !j.contains("tires") || !j["tires"].is_array()) {
        error = "expected an object with the lists 'vehicles' and 'tires'";
        return std::nullopt;
    }
    std::vector<std::string> ignored;
    engine::FieldReader read(where, warnings ? *warnings : ignored);
    GaragePrices g;
    for (const json& v : j["vehicles"]) {
        if (!v.is_object()) {
            error = "a vehicle price record is not an object";
            return std::nullopt;
        }
        // A missing price is refused here; otherwise the fallback of 0 would make the vehicle
        // free.
        if (!v.contains("Buy") || !v["Buy"].is_number()) {
            error = "missing number 'Buy'";
            return std::nullopt;
        }
        Vehicles p;
        p.Buy = static_cast<int>(read.number(v, "Buy", 0, {0, kMaxPrice}));
        // The four tables share one error string. A bad table does not end the loop; the check
        // after the tires refuses the list.
        p.UpgradeEngine = table(v, "UpgradeEngine", error);
        p.UpgradeFuel = table(v, "UpgradeFuel", error);
        p.UpgradeTire = table(v, "UpgradeTire", error);
        p.UpgradeSuspansion = table(v, "UpgradeSuspansion", error);
        g.vehiclesMoney.push_back(std::move(p));
    }
    for (const json& t : j["tires"]) {
        // The range is tested on the double before the cast, so an integer too large for an int is
        // refused instead of overflowing. A price of 12.5 fails the integer test.
        if (!t.is_number_integer() || !engine::Range{0, kMaxPrice}.contains(t.get<double>())) {
            error =
                "a tire price is not a whole price from 0 to " + engine::formatNumber(kMaxPrice);
            return std::nullopt;
        }
        g.tiresMoney.push_back(static_cast<int>(t.get<double>()));
    }
    // Catches the errors left by table(), which do not return at once.
    if (!error.empty()) return std::nullopt;
    return g;
}

// The loaders keep a reference to the log, which must therefore outlive them.
void registerVehicleDataLoaders(engine::Resources& resources) {
    engine::Log& log = resources.log();
    resources.registerLoader<VehicleData>([&log](engine::Resources& r, const std::string& path) {
        return loadRecord<VehicleData>(r, log, path, &parseVehicleData);
    });
    resources.registerLoader<GaragePrices>([&log](engine::Resources& r, const std::string& path) {
        return loadRecord<GaragePrices>(r, log, path, &parseGaragePrices);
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
    // Vehicle 2 is read from "VehicleData/2", with the extension added by loadRecord.
    return engine.resources().load<VehicleData>("VehicleData/" + std::to_string(vehicle));
}

std::shared_ptr<GaragePrices> loadGaragePrices(engine::Engine& engine) {
    ensureLoaders(engine);
    return engine.resources().load<GaragePrices>("Data/garage");
}

// Linear between the two ends: 1000 to 1500 at level 3 of 10 gives 1150. Steps below 1 count as 1,
// which avoids a division by zero, and that must happen before level mode copies steps into level.
// The level itself is not limited, so one above steps gives more than max.
float attributeValue(float min, float max, int level, int steps, bool levelMode) {
    if (steps < 1) steps = 1;
    if (levelMode) level = steps;
    return min + (max - min) * static_cast<float>(level) / static_cast<float>(steps);
}

}  // namespace yokus
