// Fuzz target of the vehicle records and the garage's prices: whatever the text, a record that is
// accepted holds only values the game can drive with, and every warning can be printed.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "vehicle/vehicle_data.h"

using fuzz_check::inside;
using fuzz_check::require;

// Gives the same bytes to both parsers in turn. A refusal is a normal outcome, so the value checks
// run only on what was accepted, while the warnings are checked either way.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] const fuzz_check::CpuLimit limit;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<std::string> warnings;
    if (auto d = yokus::parseVehicleData(text, error, &warnings, "VehicleData/0.json")) {
        // The range check also refuses NaN and infinities, so the attribute values below are
        // computed from finite numbers.
        for (float v : {d->vehicleEngineMin, d->vehicleEngineMax, d->vehicleSuspansionMin,
                        d->vehicleSuspansionMax, d->vehicleTireMin, d->vehicleTireMax,
                        d->vehicleFuelMin, d->vehicleFuelMax})
            require(inside(v, 0, 1e6), "tuning inside its range");
        // Both ends are tried, level 0 and level 10, the latter equal to the fourth argument.
        for (int level = 0; level <= 10; ++level)
            require(std::isfinite(yokus::attributeValue(d->vehicleEngineMin, d->vehicleEngineMax,
                                                        level, 10, false)),
                    "finite attribute values");
    }
    for (const std::string& w : warnings)
        require(fuzz_check::printableText(w), "printable warnings");
    // Both parsers share these two variables; without the clearing, the last loop could blame the
    // garage prices for a warning about the vehicle record.
    error.clear();
    warnings.clear();
    if (auto g = yokus::parseGaragePrices(text, error, &warnings, "Data/garage.json")) {
        for (const yokus::Vehicles& v : g->vehiclesMoney) {
            require(v.Buy >= 0, "prices not negative");
            // The list holds pointers so that the four tables are walked in place and not copied.
            for (const auto* t :
                 {&v.UpgradeEngine, &v.UpgradeFuel, &v.UpgradeTire, &v.UpgradeSuspansion}) {
                // Needed on its own, since the price loop below would pass an empty table without
                // checking anything.
                require(!t->empty(), "an upgrade table has levels");
                for (int p : *t)
                    require(p >= 0 && p <= 200000000, "upgrade prices inside their range");
            }
        }
        for (int t : g->tiresMoney)
            require(t >= 0, "tire prices not negative");
    }
    for (const std::string& w : warnings)
        require(fuzz_check::printableText(w), "printable warnings");
    return 0;
}
