#include "vehicle/run_hooks.h"

#include "level/level_end.h"
#include "level/yol_ciz.h"
#include "platform/engine.h"
#include "platform/material.h"

namespace yokus::run_hooks {

void failLevel(engine::Engine& engine, std::string_view reason) {
    engine.log().info("vehicle: level failed (" + std::string(reason) + ")");
    if (LevelEnd* end = LevelEnd::find(engine)) end->levelfailedgetir(reason);
}

void showFuelLow(engine::Engine& engine, bool on) {
    // The menus' low-fuel warning is connected here when it exists.
    (void)engine;
    (void)on;
}

void setFuelBar(engine::Engine& engine, bool oldBar, float fill, const std::string& count) {
    // The menus' fuel bar is connected here when it exists.
    (void)engine;
    (void)oldBar;
    (void)fill;
    (void)count;
}

void setGroundMaterials(engine::Engine& engine, const char* surface, const char* underside) {
    engine::SceneObject* o = engine.find("_YolCiz");
    YolCiz* road = o ? o->getComponent<YolCiz>() : nullptr;
    if (!road) return;
    road->zeminmetaryeli = engine::Material::load(engine.resources(), surface);
    road->zeminaltimetaryeli = engine::Material::load(engine.resources(), underside);
}

std::string tirePicture(engine::Engine&, int tire) {
    return "Tires/" + std::to_string(tire);
}

}  // namespace yokus::run_hooks
