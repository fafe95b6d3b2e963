/*
 * Tests saved choices against the data the game can load (vehicle templates, garage prices, level
 * catalogue) and overwrites those that do not fit. A key that was never saved is left alone, so a
 * first start gets no warnings and no new entries. The vehicles are counted first, because both
 * the selected vehicle and the upgrade levels are checked against that count.
 */
#include "scenes/stored_choices.h"

#include <array>
#include <string>
#include <utility>

#include "core/settings_keys.h"
#include "level/level_catalogue.h"
#include "platform/core/engine.h"
#include "platform/core/printable.h"
#include "vehicle/vehicle_data.h"
#include "vehicle/vehicle_templates.h"

namespace yokus {

namespace {

// The world numbers a run or a screen can stand on.
bool knownWorld(int w) {
    constexpr std::array kWorlds{-1000, -1, 0, 1, 2, 3, 4, 5, 6, 50};
    for (int k : kWorlds)
        if (k == w) return true;
    return false;
}

// The message reads the rejected value, so it has to be built before the write replaces it.
void resetInt(engine::Engine& e, const IntKey& key, int fallback, const char* what) {
    e.log().warning("The saved " + std::string(what) + " " + key.text() + " = " +
                    std::to_string(key.read(e, fallback)) + " does not exist; using " +
                    std::to_string(fallback));
    key.write(e, fallback);
}

// The upgrade levels of each vehicle the garage has: 0 up to the length of its price table.
void checkUpgrades(engine::Engine& e, int vehicles) {
    auto prices = loadGaragePrices(e);
    for (int v = 0; v < vehicles; ++v) {
        // Without a price table for this vehicle, the limits below fall back to 10 steps.
        const Vehicles* p = prices && v < static_cast<int>(prices->vehiclesMoney.size())
                                ? &prices->vehiclesMoney[v]
                                : nullptr;
        const std::pair<IntKey, size_t> upgrades[] = {
            {keys::Vehicle_Upgrade_Engine(v), p ? p->UpgradeEngine.size() : 10},
            {keys::Vehicle_Upgrade_Suspansion(v), p ? p->UpgradeSuspansion.size() : 10},
            {keys::Vehicle_Upgrade_Tire(v), p ? p->UpgradeTire.size() : 10},
            {keys::Vehicle_Upgrade_Fuel(v), p ? p->UpgradeFuel.size() : 10},
        };
        for (const auto& [key, steps] : upgrades) {
            int level = key.read(e, 0);
            // A level equal to the number of steps is valid, as it means every step was bought:
            // with 10 prices, 10 stays and 11 goes back to 0.
            if (key.exists(e) && (level < 0 || level > static_cast<int>(steps)))
                resetInt(e, key, 0, "upgrade level");
        }
    }
}

}  // namespace

void checkStoredChoices(engine::Engine& e) {
    int vehicles = 0;
    // Templates are numbered from 0 without gaps; the first missing number ends the count.
    while (!e.resources().locate("VehicleTemplates/" + std::to_string(vehicles), {".json"}).empty())
        ++vehicles;
    if (IntKey k = keys::Vehicle_Selected(); k.exists(e)) {
        int v = k.read(e, 0);
        // With no templates found the upper limit is unknown, so only a negative number is
        // rejected.
        if (v < 0 || (vehicles > 0 && v >= vehicles)) resetInt(e, k, 0, "vehicle");
    }
    checkUpgrades(e, vehicles);
    if (IntKey k = keys::Tire_Selected(); k.exists(e)) {
        auto prices = loadGaragePrices(e);
        int tires = prices ? static_cast<int>(prices->tiresMoney.size()) : 0;
        int t = k.read(e, 0);
        if (t < 0 || (tires > 0 && t >= tires)) resetInt(e, k, 0, "tire");
    }
    if (IntKey k = keys::hangidunya(); k.exists(e) && !knownWorld(k.read(e)))
        resetInt(e, k, k.usualDefault(), "world");
    // A missing level key is skipped; a saved level the catalogue lacks becomes 1, separately for
    // each of these worlds.
    for (int w : {0, 1, 2, 3})
        if (IntKey k = keys::hangilevel(w); k.exists(e) && !levelExists(w, k.read(e, 1)))
            resetInt(e, k, 1, "level");
    if (TextKey k = keys::Ayarlar_Dil(); k.exists(e)) {
        std::string lang = k.read(e);
        if (lang != values::Turkish && lang != values::English) {
            e.log().warning("The saved language " + k.text() + " = \"" + engine::printable(lang) +
                            "\" does not exist; using " + std::string(values::Turkish));
            k.write(e, values::Turkish);
        }
    }
}

}  // namespace yokus
