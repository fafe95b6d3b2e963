#include "scenes/scenes.h"

#include "platform/engine.h"

namespace yokus {

void registerScenes(engine::Engine& engine) {
    // The main scene; its menus and runs are built by the subsystems as they arrive.
    engine.registerScene("Level0", [](engine::Engine&) {});
}

}  // namespace yokus
