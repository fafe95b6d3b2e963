/*
 * Sets up a garage that can load vehicles without any panel, and uses it to put the selected
 * vehicle at a given place. Vehicle and tire numbers are positions in the lists filled here.
 * Loading elsewhere works by moving the shared spawn point for the length of one call and then
 * putting it back.
 */
#include "economy/garage_scene.h"

#include "economy/garage_controller.h"
#include "platform/core/engine.h"
#include "vehicle/vehicle_data.h"
#include "vehicle/vehicle_scene.h"
#include "vehicle/vehicle_templates.h"

namespace yokus {

GarageController& buildGarageLoader(engine::Engine& e) {
    engine::SceneObject& spawn = e.createObject("VehicleSpawnPoint");
    spawn.setPosition(kVehicleSpawnPoint);
    auto& g = e.createObject("_GarageController").addComponent<GarageController>();
    g.vehicleSpawnPoint = spawn.handle();
    int count = registerVehicleTemplates(e);
    for (int v = 0; v < count; ++v) {
        engine::SceneObject* plain = e.resources().loadTemplate(vehicleTemplatePath(v, false));
        engine::SceneObject* trailer = e.resources().loadTemplate(vehicleTemplatePath(v, true));
        // A template that fails to load still takes its place as an empty handle; skipping it
        // would shift the numbers of all later vehicles.
        g.vehicles.push_back(plain ? plain->handle() : engine::Handle<engine::SceneObject>());
        g.vehiclesTrailer.push_back(trailer ? trailer->handle()
                                            : engine::Handle<engine::SceneObject>());
    }
    if (auto prices = loadGaragePrices(e)) {
        g.vehiclesMoney = prices->vehiclesMoney;
        g.tiresMoney = prices->tiresMoney;
    }
    // The tire count comes from the price list, so without prices there are no tires either.
    for (size_t t = 0; t < g.tiresMoney.size(); ++t)
        g.Tires.push_back("Tires/" + std::to_string(t));
    g.selectUi = "Ui/garage_select";
    g.buyUi = "Ui/button_orange";  // the price tag beside it already shows the coin
    return g;
}

engine::SceneObject* loadVehicleAt(engine::Engine& e, engine::Vec3 at, bool settle) {
    GarageController* g = GarageController::instance;
    if (!g) g = &buildGarageLoader(e);
    // Made right where it starts: a vehicle made elsewhere and moved would start its run from a
    // different physics state.
    engine::SceneObject* spawn = g->vehicleSpawnPoint.get();
    engine::Vec3 home = spawn ? spawn->position() : engine::Vec3{};
    if (spawn) spawn->setPosition(at);
    g->LoadVehicle();
    // Put back before the null check below, so a failed load does not leave the spawn point
    // displaced.
    if (spawn) spawn->setPosition(home);
    engine::SceneObject* car = g->selectedVehicle.get();
    if (!car) return nullptr;
    car->setPosition(at);
    if (settle) settleOnGround(e, *car);
    return car;
}

}  // namespace yokus
