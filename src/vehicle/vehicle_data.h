#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Resources;
}  // namespace engine

namespace yokus {

// The tuning record of one vehicle: the range of each upgradeable attribute. Loaded by path
// "VehicleData/" + the vehicle number (a JSON file with these field names).
struct VehicleData {
    std::string vehicleName;
    float vehicleEngineMin = 0, vehicleEngineMax = 0;          // wheel-motor speed, degrees/s
    float vehicleSuspansionMin = 0, vehicleSuspansionMax = 0;  // feeds the damping ratio
    float vehicleTireMin = 0, vehicleTireMax = 0;              // feeds the wheel friction
    float vehicleFuelMin = 0, vehicleFuelMax = 0;
    // How the motors pull, optional (a record without them drives with the plain torque): the
    // largest motor torque per wheel, raised with the engine like the motor speed; the torque
    // that holds the wheels while braking and reversing; reverse motor speed as a fraction of
    // the engine value; the engine's power per wheel (torque times the wheel's spin in radians
    // per second), raised with the engine, above which a turning wheel gets less than the full
    // torque (0: no such limit).
    float vehicleTorqueMin = 750, vehicleTorqueMax = 750;
    float vehiclePowerMin = 0, vehiclePowerMax = 0;
    float vehicleBrakeTorque = 750;
    float vehicleReverse = 1;
};

// The garage's prices of one vehicle. Entry k of an upgrade table is ten times the price of
// going from level k to k + 1; the length of a table is the number of levels.
struct Vehicles {
    int Buy = 0;
    std::vector<int> UpgradeEngine = std::vector<int>(10);
    std::vector<int> UpgradeFuel = std::vector<int>(10);
    std::vector<int> UpgradeTire = std::vector<int>(10);
    std::vector<int> UpgradeSuspansion = std::vector<int>(10);
};

// Every price of the garage: "Data/garage" (JSON).
struct GaragePrices {
    std::vector<Vehicles> vehiclesMoney;
    std::vector<int> tiresMoney;
};

// Parses the records; on bad input the result is empty and `error` says why. A number outside
// its field's range is replaced by a safe value with one line in `warnings`, naming `where`.
std::optional<VehicleData> parseVehicleData(std::string_view json, std::string& error,
                                            std::vector<std::string>* warnings = nullptr,
                                            const std::string& where = "vehicle record");
std::optional<GaragePrices> parseGaragePrices(std::string_view json, std::string& error,
                                              std::vector<std::string>* warnings = nullptr,
                                              const std::string& where = "garage prices");

// Registers the loaders of both record kinds with the resources (done once per engine).
void registerVehicleDataLoaders(engine::Resources& resources);

// The record of vehicle v, or null (logged once) when it is missing or broken.
std::shared_ptr<VehicleData> loadVehicleData(engine::Engine& engine, int vehicle);
// The garage's prices, or null (logged once) when missing or broken.
std::shared_ptr<GaragePrices> loadGaragePrices(engine::Engine& engine);

// The value of an attribute between its minimum and maximum: level `level` of `steps`. The
// level mode runs every vehicle at its maximum.
float attributeValue(float min, float max, int level, int steps, bool levelMode);

}  // namespace yokus
