/*
 * Passes requests from pickups and finish areas on to the level end, the vehicle controller and
 * the screen controller. Each receiver is looked up at the moment of the call and tested for null,
 * so nothing here holds a pointer that could outlive a level.
 */
#include "objects/run_receivers.h"

#include "core/settings_keys.h"
#include "level/level_end.h"
#include "platform/engine.h"
#include "platform/names.h"
#include "platform/physics.h"
#include "ui/ui_yonetimi.h"
#include "vehicle/car_controller.h"
#include "vehicle/run_hooks.h"

namespace yokus {

bool isVehiclePart(const engine::Collider* collider) {
    // The object is checked before its name is read, so a collider without one is simply no
    // vehicle part.
    if (!collider || !collider->object()) return false;
    std::string_view name = engine::baseName(collider->gameObject().name());
    for (std::string_view part : {"Vucut", "Kafa", "Collider", "Drive_Wheel", "Wheel_1"})
        if (name == part) return true;
    return false;
}

void failLevel(engine::Engine& engine, std::string_view reason) {
    if (LevelEnd* runtime = LevelEnd::of(engine)) runtime->levelfailedgetir(reason);
}

void completeLevel(engine::Engine& engine) {
    if (LevelEnd* runtime = LevelEnd::of(engine)) runtime->levelbittigetir();
}

void refillFuel(engine::Engine& engine) {
    engine.log().info("fuel refilled");
    // The can is counted even when there is no vehicle to fill.
    FuelGauge::of(engine).cansPicked += 1;
    if (CarController::instance) CarController::instance->SetFullFuel();
}

void addLife(engine::Engine& engine) {
    if (LevelEnd* runtime = LevelEnd::of(engine)) runtime->addLife();
}

void refreshCoinText(engine::Engine&) {
    if (UiYonetimi::instance) UiYonetimi::instance->UpdateCoinText();
}

bool soundEffectsOn(engine::Engine& engine) {
    return keys::uyeses().read(engine) == values::acik;
}

}  // namespace yokus
