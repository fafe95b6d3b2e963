#include "vehicle/run_hooks.h"

#include "platform/engine.h"

namespace yokus::run_hooks {

void failLevel(engine::Engine& engine, std::string_view reason) {
    engine.log().info("vehicle: level failed (" + std::string(reason) + ")");
    // The level runtime's failure operation is connected here when it exists.
    (void)engine.find("_YolCiz");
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
    // The level runtime's materials are connected here when it exists.
    (void)engine;
    (void)surface;
    (void)underside;
}

std::string tirePicture(engine::Engine&, int tire) {
    return "Tires/" + std::to_string(tire);
}

}  // namespace yokus::run_hooks
