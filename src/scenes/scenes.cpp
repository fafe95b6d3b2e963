#include "scenes/scenes.h"

#include "level/run_result_extras.h"
#include "ui/leaderboard_panel.h"

#include "core/run_events.h"
#include "distance/distance_scene.h"
#include "distance/way_creator.h"
#include "economy/economy_notices.h"
#include "economy/economy_panels.h"
#include "editor/editor_scene.h"
#include "flow/grid_board.h"
#include "flow/in_level_display.h"
#include "flow/menu_panels.h"
#include "flow/pause.h"
#include "flow/ui_yonetimi.h"
#include "level/custom_run.h"
#include "level/level_end.h"
#include "level/level_end_ui.h"
#include "level/level_scene.h"
#include "level/yol_ciz.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_system.h"
#include "scenes/desktop_controls.h"
#include "scenes/stored_choices.h"
#include "services/service_content.h"
#include "services/service_objects.h"
#include "services/shop_panels.h"
#include "ui/loading_screen.h"
#include "ui/purchase_confirm.h"
#include "ui/ses_yoneticisi.h"
#include "ui/settings_loader.h"
#include "ui/settings_panel.h"
#include "vehicle/pedals.h"
#include "vehicle/vehicle_scene.h"

namespace yokus {

namespace {

using Ref = engine::Handle<engine::SceneObject>;
using engine::SceneObject;

// Panels wait hidden, so they are looked for among hidden objects too.
Ref named(engine::Engine& e, const char* name) {
    engine::SceneObject* o = economy::findIncludingHidden(e, name);
    return o ? o->handle() : Ref();
}

void onClick(engine::Engine& e, const char* button, std::function<void()> f) {
    if (engine::SceneObject* o = economy::findIncludingHidden(e, button))
        if (auto* b = o->getComponent<engine::UiButton>()) b->onClick.add(std::move(f));
}

// The menus take over what the shop, the coin games and the distance mode ask of them. The links
// outlive the scene, so they go through the controller of the scene that is running.
void linkMenus(engine::Engine& e, WayCreator& distance, UiYonetimi& ui) {
    // The menus' notice always comes with its labels in the current language.
    auto notEnough = [](int missing) {
        if (UiYonetimi* u = UiYonetimi::instance) u->NotEnoughMoney(missing);
    };
    engine::EventChannel::of(e).subscribe<NotEnoughMoneyAsked>(ui.handle(),
                                                               [notEnough](NotEnoughMoneyAsked& q) {
                                                                   notEnough(q.missing);
                                                                   q.shown = true;
                                                               });
    distance.menuCalls.notEnoughMoney = notEnough;
    distance.menuCalls.reopenWorldList = [] {
        if (UiYonetimi* u = UiYonetimi::instance) u->ShowDistanceWorlds();
    };
    auto& m = distance.menu;
    m.fuelGauge = ui.benzin;
    m.backdrop = ui.background;
    m.pauseButton = ui.pauseButton;
    m.levelGrid = ui.Leveller;
    m.worldButtons = ui.Dunyalar;
    m.distanceWorldList = ui.single2SelectPanel;
    m.levelWorldList = ui.singleSelectPanel;
    m.distanceDisplay = ui.mesafe;
    m.finishCounter = ui.bitisSay;
}

// The rewarded-video offers of the three result panels.
void linkRewardButtons(UiYonetimi& ui) {
    LevelEnd* end = LevelEnd::of(ui.engine());
    if (!end) return;
    auto offer = [](const Ref& panel, int child) {
        SceneObject* b = rewardButton(panel.get(), child);
        return b ? b->handle() : Ref();
    };
    ui.rewardButton1 = offer(end->levelbitti, kCompletionRewardChild);
    ui.rewardButton2 = offer(end->levelfailed, kFailureRewardChild);
    ui.rewardButton3 = offer(end->levelFailedEndless, kFailureRewardChild);
}

// The main scene: the road and its runs behind the menus, which hand every run over to the
// level runtime (or the distance mode) in the same scene.
UiYonetimi& buildMainScene(engine::Engine& e) {
    checkStoredChoices(e);
    buildVehicleSceneObjects(e);
    YolCiz& road = buildLevelRuntime(e);
    WayCreator& distance = buildDistanceMode(e, road);
    InLevelDisplay display = buildInLevelDisplay(e);
    road.gazfiren = named(e, kPedalButtons);
    road._LevelIcon = display.level->handle();
    road._SkorIcon = display.score->handle();
    road._CanIcon = display.lives->handle();
    road._MesafeIcon = display.distance->handle();
    road._MalzemeIcon = display.cargo->handle();
    road._HedefIcon = display.target->handle();
    buildEconomyPanels(e);
    buildSoundManager(e);
    buildSettingsPanel(e);
    buildServiceObjects(e);
    buildLeaderboards(e);
    e.createObject("_SettingsLoader").addComponent<SettingsLoader>().distanceSlider =
        display.distanceSlider->handle();

    UiYonetimi& ui = *display.controller;
    buildMenus(e, ui);
    buildPausePanel(e, ui);
    buildPurchaseConfirm(e);
    ui.finish = road.finishOwner;
    ui.background = named(e, "Backgrounds");
    ui.levelFailedEndless = road.levelFailedEndless;
    ui.mesafe = named(e, "MesafeGosterge");
    ui.garage = named(e, "Garage");
    ui.garageObjects = named(e, "GarageObjects");
    onClick(e, "GarageGeriButton", [&ui] { ui.CloseGarage(); });
    onClick(e, "CarkKapatButon", [&ui] { ui.CarkKapat(); });
    onClick(e, "SlotKapatButon", [&ui] { ui.SlotKapat(); });
    onClick(e, "ShopButton", [&e] { OpenShopPanel(e); });
    onClick(e, "ReklamYokButton", [&e] {
        if (auto* p = e.findComponent<MagazaPanelleri>()) p->ReklamYokAc();
    });
    // Panels of other parts of the game join when the scene has them.
    for (auto [ref, name] :
         {std::pair{&ui.pauseButton, "PauseButton"}, std::pair{&ui.pausePanel, "PausePanel"},
          std::pair{&ui.shopPanel, "ShopPanel"}, std::pair{&ui.ayarlar, "AyarlarPanel"},
          std::pair{&ui.slot, "Slot"}, std::pair{&ui.cark, "Cark"},
          std::pair{&ui.reklamyok, "ReklamYok"}, std::pair{&ui.oyver, "OyverMenu"}})
        if (!*ref) *ref = named(e, name);
    linkMenus(e, distance, ui);
    linkRewardButtons(ui);
    buildRunResultExtras(e);
    buildGridBoardButton(e, ui);
    buildCustomRun(e, engine::createCanvas(e, "TestCanvas", 40));
    setUpDesktopControls(e);
    return ui;
}

// The world-select scene: the main scene opening on its own screen of every world, where the
// run's pause panel is the stand-alone one.
void buildWorldSelectScene(engine::Engine& e) {
    UiYonetimi& ui = buildMainScene(e);
    if (SceneObject* canvas = e.find("Menuler")) menu_parts::buildWorldSelect(*canvas, ui);
    usePausePanelOfTheScene(e, ui);
}

}  // namespace

void registerScenes(engine::Engine& engine) {
    giveServiceContent(engine);
    // The start scene: the loading text, then the main scene.
    engine.registerScene("LoadFirst", buildLoadingScene);
    engine.registerScene("Level0", [](engine::Engine& e) { buildMainScene(e); });
    // The first-menu and world-select scenes are the main scene opening on another screen
    // (the screen controller tells them apart by the scene's name).
    engine.registerScene("IlkMenu", [](engine::Engine& e) { buildMainScene(e); });
    engine.registerScene("DunyaSec", buildWorldSelectScene);
    // The level editor, a designer's tool of its own (`yokus --editor`).
    engine.registerScene("LevelOlusturucu", [](engine::Engine& e) {
        engine::UiSystem::of(e).setBackButtons({});  // its fields take Escape
        buildLevelOlusturucu(e);
    });
}

}  // namespace yokus
