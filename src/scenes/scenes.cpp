#include "scenes/scenes.h"

#include "distance/distance_scene.h"
#include "distance/way_creator.h"
#include "economy/economy_panels.h"
#include "editor/editor_scene.h"
#include "level/level_scene.h"
#include "level/yol_ciz.h"
#include "platform/engine.h"
#include "ui/in_level_display.h"
#include "ui/loading_screen.h"
#include "ui/ses_yoneticisi.h"
#include "ui/settings_panel.h"
#include "ui/ui_yonetimi.h"
#include "vehicle/vehicle_scene.h"

namespace yokus {

void registerScenes(engine::Engine& engine) {
    // The main scene; its menus and runs are built by the subsystems as they arrive.
    engine.registerScene("Level0", [](engine::Engine& e) {
        buildVehicleSceneObjects(e);
        YolCiz& road = buildLevelRuntime(e);
        WayCreator& distance = buildDistanceMode(e, road);
        InLevelDisplay display = buildInLevelDisplay(e);
        distance.menu.fuelGauge = display.controller->benzin;
        road._LevelIcon = display.level->handle();
        road._SkorIcon = display.score->handle();
        road._CanIcon = display.lives->handle();
        road._MesafeIcon = display.distance->handle();
        road._MalzemeIcon = display.cargo->handle();
        road._HedefIcon = display.target->handle();
        buildEconomyPanels(e);
        buildSoundManager(e);
        buildSettingsPanel(e);
    });
    // The start scene: the loading text, then the main scene.
    engine.registerScene("LoadFirst", buildLoadingScene);
    // The level editor, a designer's tool of its own (`yokus --editor`).
    engine.registerScene("LevelOlusturucu", [](engine::Engine& e) { buildLevelOlusturucu(e); });
}

}  // namespace yokus
