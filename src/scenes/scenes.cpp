#include "scenes/scenes.h"

#include "level/level_scene.h"
#include "platform/engine.h"
#include "ui/in_level_display.h"
#include "vehicle/vehicle_scene.h"

namespace yokus {

void registerScenes(engine::Engine& engine) {
    // The main scene; its menus and runs are built by the subsystems as they arrive.
    engine.registerScene("Level0", [](engine::Engine& e) {
        buildVehicleSceneObjects(e);
        buildLevelRuntime(e);
        buildInLevelDisplay(e);
    });
}

}  // namespace yokus
