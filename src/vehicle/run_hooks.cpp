/*
 * Carries the vehicle's requests to the level, the menus, the road and the garage. Fuel calls
 * first record their values in FuelGauge, an engine system created on first use, and then pass
 * them to the screen controller if there is one, so the last request can be read without menus as
 * well. Receivers are looked up on each call and not kept.
 */
#include "vehicle/run_hooks.h"

#include "economy/garage_controller.h"
#include "level/yol_ciz.h"
#include "objects/run_receivers.h"
#include "platform/engine.h"
#include "platform/material.h"
#include "ui/ui_yonetimi.h"

namespace yokus {

FuelGauge& FuelGauge::of(engine::Engine& engine) {
    if (auto* g = engine.system<FuelGauge>()) return *g;
    return engine.addSystem<FuelGauge>();
}

}  // namespace yokus

namespace yokus::run_hooks {

void failLevel(engine::Engine& engine, std::string_view reason) {
    engine.log().info("vehicle: level failed (" + std::string(reason) + ")");
    // The qualifier is needed: a plain failLevel here would find this function itself and recurse
    // without end.
    yokus::failLevel(engine, reason);
}

// The screen controller's low-fuel warning and fuel bar, when the scene has them.
void showFuelLow(engine::Engine& engine, bool on) {
    FuelGauge::of(engine).warning = on;
    if (UiYonetimi::instance) UiYonetimi::instance->ShowFuelLow(on);
}

void setFuelBar(engine::Engine& engine, bool oldBar, float fill, const std::string& count) {
    FuelGauge& g = FuelGauge::of(engine);
    g.oldBar = oldBar;
    g.fill = fill;
    g.count = count;
    UiYonetimi* ui = UiYonetimi::instance;
    if (!ui) return;
    if (oldBar)
        ui->SetFuelBarOld(fill, count);
    else
        ui->SetFuelBar(fill, count);
}

bool fuelGaugeHidden(engine::Engine&) {
    UiYonetimi* ui = UiYonetimi::instance;
    if (!ui || !ui->benzin) return false;
    // Asks for the state in the hierarchy, so a gauge under a switched-off parent counts as hidden
    // too.
    return !ui->benzin->activeInHierarchy();
}

void setGroundMaterials(engine::Engine& engine, const char* surface, const char* underside) {
    engine::SceneObject* o = engine.find("_YolCiz");
    YolCiz* road = o ? o->getComponent<YolCiz>() : nullptr;
    if (!road) return;
    road->zeminmetaryeli = engine::Material::load(engine.resources(), surface);
    road->zeminaltimetaryeli = engine::Material::load(engine.resources(), underside);
}

// The garage's picture of the tire; without a garage the tire pictures go by number.
std::string tirePicture(engine::Engine&, int tire) {
    // A number outside the list, such as -1 or the list's own size, falls through to the numbered
    // path.
    if (const GarageController* g = GarageController::instance)
        if (tire >= 0 && tire < static_cast<int>(g->Tires.size())) return g->Tires[tire];
    return "Tires/" + std::to_string(tire);
}

}  // namespace yokus::run_hooks
