// The screen controller's menus: the game-type panel with its coin unlocks, the world lists, the
// garage and mini-game panels, and the way back to the first menu.
#include "core/game_manager.h"
#include "core/panel_helpers.h"
#include "core/settings_keys.h"
#include "economy/coin_controller.h"
#include "economy/garage_controller.h"
#include "flow/ui_yonetimi.h"
#include "level/yol_ciz.h"
#include "objects/tire_rain.h"
#include "platform/core/engine.h"
#include "services/analytics.h"
#include "ui/ayarlar.h"
#include "ui/dil_ayarla.h"
#include "ui/purchase_confirm.h"
#include "vehicle/camera_controller.h"
#include "vehicle/smooth_follow_2d.h"

namespace yokus {

using engine::SceneObject;

namespace {

constexpr int32_t kDistanceTypePrice = 5000;

void destroyAirTires(engine::Engine& e) {
    for (SceneObject* tire : e.findAllWithTag("AirTires"))
        e.destroyImmediate(*tire);
}

// The selected vehicle back on its stand in the first menu, through the garage.
void reloadVehicle() {
    if (GarageController::instance) GarageController::instance->LoadVehicle();
}

// The first menu's falling tires, started again (with their set-up when `setUp`).
void menuTires(bool setUp) {
    restartFirstMenuTires(setUp);
}

void setFixedFocusOffset(engine::Vec3 offset) {
    if (SabitKameraOdakla::instance) SabitKameraOdakla::instance->position = offset;
}

}  // namespace

void UiYonetimi::IlkMenu() {
    engine::Engine& e = engine();
    if ((Dunyalar && Dunyalar->activeInHierarchy()) || (dunyaSec && dunyaSec->activeSelf())) {
        keys::Anasayfami().write(e, values::evet);
        e.loadScene("IlkMenu");
        return;
    }
    show(Leveller, false);
    show(Dunyalar, true);
    setKey(singleSelectPanel.get(), "WorldText", "dunyasec_dunyasec");
}

void UiYonetimi::OpenGameTypePanel() {
    engine::Engine& e = engine();
    show(ilkui, false);
    show(ilkuiObjects, false);
    show(gameTypePanel, true);
    // The lock covers of the entries that are still for sale.
    showChild(singlePlayer2Panel.get(), 7, keys::Single_Player2().read(e) != 1);
    // The third entry is coming soon: shown under its cover, with no price, since nothing is
    // behind it to buy.
    showChild(multiPlayerPanel.get(), 5, true);
    showChild(multiPlayerPanel.get(), 6, false);
    SceneObject* panel = gameTypePanel.get();
    static constexpr std::pair<const char*, const char*> labels[] = {
        {"GameTypeText", "selectgame_type"},
        {"SingleText", "selectgame_single"},
        {"SingleWorldText", "selectgame_single_world"},
        {"SingleLevelText", "selectgame_single_level"},
        {"Single2Text", "selectgame_single2"},
        {"Single2WorldText", "selectgame_single2_world"},
        {"Single2LevelText", "selectgame_single2_level"},
        {"GeriText", "pause_geri"},
        {"CokYakindaText", "selectgame_yakinda"}};
    for (auto [label, key] : labels)
        setKey(panel, label, key);
}

void UiYonetimi::CloseGameTypePanel() {
    engine::Engine& e = engine();
    if (CameraController::instance) {
        CameraController::instance->camState = CamState::FirstMenu;
        CameraController::instance->initCamera();
    }
    e.time().setTimeScale(1);
    show(gameTypePanel, false);
    show(ilkui, true);
    show(ilkuiObjects, true);
    showPedals(false);
    // The first-menu road replaces whatever road was left, with the plain (not trailer) vehicle.
    keys::hangidunya().write(e, world::FirstMenu);
    keys::hangilevel(world::FirstMenu).write(e, -1);
    keys::Anasayfami().write(e, values::evet);
    if (YolCiz* yol = YolCiz::instance) {
        ClearWay();
        yol->LevelSec(-1, world::FirstMenu);
    }
    menuTires(false);
    reloadVehicle();
    showChild(finish.get(), 1, true);
    show(finish, false);
    firstMenuLabels();
}

void UiYonetimi::SinglePlayer() {
    engine::Engine& e = engine();
    show(ilkui, false);
    show(ilkuiObjects, false);
    show(gameTypePanel, false);
    show(single2SelectPanel, false);
    show(singleSelectPanel, true);
    show(Leveller, false);
    show(Dunyalar, true);
    SceneObject* panel = singleSelectPanel.get();
    setKey(panel, "WorldText", "dunyasec_dunyasec");
    setKey(panel, "GarageText", "ilkmenu_garage");
    levelWorldCounters(panel);
    distanceBests(panel, true);
    setKey(panel, "GeriText", "pause_geri");
    setKey(panel, "LevellerimText", "ozel_levellerim");
    for (int n = 1; n <= 3; ++n)
        setKey(panel, "Dunya" + std::to_string(n) + "Adi", "dunyasec_dunya" + std::to_string(n));
    for (int n = 1; n <= 6; ++n)
        setKey(panel, "SDunya" + std::to_string(n) + "Adi", "dunyasec2_dunya" + std::to_string(n));
    distanceLocks(panel);
    (void)e;
}

void UiYonetimi::SinglePlayer2() {
    engine::Engine& e = engine();
    if (keys::Single_Player2().read(e) != 0) {
        ShowDistanceWorlds();
        return;
    }
    CoinController* coins = CoinController::instace;
    if (!coins) return;
    if (!coins->CanBuy(kDistanceTypePrice)) {
        NotEnoughMoney(coins->NeedMoney(kDistanceTypePrice));
        return;
    }
    auto me = handle<UiYonetimi>();
    std::string item = DilAyarla::instace ? DilAyarla::instace->g("selectgame_single2") : "";
    confirmCoinPurchase(e, item, kDistanceTypePrice, [me] {
        CoinController* c = CoinController::instace;
        if (!me || !c || !c->CanBuy(kDistanceTypePrice)) return;
        c->Purchase(kDistanceTypePrice);
        keys::Single_Player2().write(me->engine(), 1);
        me->OpenGameTypePanel();
    });
}

void UiYonetimi::ShowDistanceWorlds() {
    show(ilkui, false);
    show(ilkuiObjects, false);
    show(gameTypePanel, false);
    show(single2SelectPanel, true);
    SceneObject* panel = single2SelectPanel.get();
    distanceBests(panel, false);
    for (int n = 1; n <= 6; ++n)
        setKey(panel, "Dunya" + std::to_string(n) + "Adi", "dunyasec2_dunya" + std::to_string(n));
    setKey(panel, "GeriText", "pause_geri");
    setKey(panel, "WorldText", "dunyasec_dunyasec");
    distanceLocks(panel);
}

// The game has no third mode yet: its entry announces it and sells nothing.
void UiYonetimi::MultiPlayer() {}

// The best distances: "m" after each, but none after the tire-rain world's, which counts a score.
void UiYonetimi::distanceBests(SceneObject* panel, bool levelList) {
    engine::Engine& e = engine();
    auto best = [&](const char* button) {
        return Ayarlar::MoneyFormat(keys::WorldBest(values::SinglePlayer2, button).read(e));
    };
    setLabel(panel, levelList ? "SDunya1LevelText" : "Dunya1LevelText", best("Dunya1") + "m");
    setLabel(panel, levelList ? "SDunya2LevelText" : "Dunya2LevelText", best("Dunya2") + "m");
    setLabel(panel, "Dunya3LevelText", best("Dunya3"));
    setLabel(panel, "Dunya0LevelText", best("Dunya0") + "m");
    setLabel(panel, "Dunya5LevelText", best("Dunya5") + "m");
    setLabel(panel, "Dunya6LevelText", best("Dunya6") + "m");
}

// A distance world's button carries the lock cover "Kilit" until it is bought.
void UiYonetimi::distanceLocks(SceneObject* panel) {
    if (!panel) return;
    engine::Engine& e = engine();
    // Stored roads 1 and 2 have the keys of "worlds" 2 and 4.
    static constexpr std::pair<int, const char*> buttons[] = {
        {2, "Yol1"}, {3, "Dunya3"}, {4, "Yol2"}, {5, "Dunya5"}, {6, "Dunya6"}};
    for (auto [n, name] : buttons) {
        SceneObject* button = panel->findDescendant(name);
        SceneObject* cover = button ? button->findChild("Kilit") : nullptr;
        if (cover) cover->setActive(keys::Single_Player2_DunyaActive(n).read(e) != 1);
    }
}

bool UiYonetimi::inLevelList() const {
    return Leveller && Leveller->activeInHierarchy();
}

void UiYonetimi::CloseSinglePlayer() {
    if (inLevelList()) {
        show(Leveller, false);
        show(Dunyalar, true);
        setKey(singleSelectPanel.get(), "WorldText", "dunyasec_dunyasec");
        levelWorldCounters(singleSelectPanel.get());
        return;
    }
    show(singleSelectPanel, false);
    show(gameTypePanel, false);
    show(pauseButton, false);
    CloseGameTypePanel();
    // The first menu's falling tires start again when the scene has them.
    stopAllRoutines();
    menuTires(false);
}

void UiYonetimi::CloseSingle2Player() {
    if (inLevelList()) {
        show(Leveller, false);
        show(Dunyalar, true);
        return;
    }
    show(single2SelectPanel, false);
    show(gameTypePanel, true);
    show(pauseButton, false);
}

void UiYonetimi::OpenGarage() {
    engine::Engine& e = engine();
    if (!garage) return;  // the scene has no garage
    Analystic::Log(e, "OpenGarage");
    show(levelFailedEndless, false);
    CloseSinglePlayer();
    CloseSinglePlayer();
    for (ObjectRef* o : {&singleSelectPanel, &Dunyalar, &Leveller, &ilkui, &ilkuiObjects})
        show(*o, false);
    show(garage, true);
    show(garageObjects, true);
    setFixedFocusOffset({0.3f, -0.5f, -9});
    destroyAirTires(e);
    if (GameMManager::instance) GameMManager::instance->gameState = GameState::Garage;
    if (GarageController* g = GarageController::instance) {
        g->objeType = ObjeType::Vehicles;
        g->initObjects();
    }
    setKey(garage.get(), "VehiclesText", "garage_vehicles");
    setKey(garage.get(), "TiresText", "garage_tires");
    setKey(garage.get(), "GeriText", "pause_geri");
}

void UiYonetimi::CloseGarage() {
    show(garage, false);
    show(garageObjects, false);
    show(ilkui, true);
    show(ilkuiObjects, true);
    setFixedFocusOffset({0.3f, 0.5f, 12.2f});
    // The first menu is the screen again (its tire rain goes on only there).
    if (GameMManager::instance) GameMManager::instance->gameState = GameState::FirstMenu;
    menuTires(true);
    reloadVehicle();
    firstMenuLabels();
}

void UiYonetimi::SlotAc() {
    Analystic::Log(engine(), "SlotAc");
    openCoinGame(slot, "slot_baslik");
}

void UiYonetimi::CarkAc() {
    Analystic::Log(engine(), "CarkAc");
    openCoinGame(cark, "cark_baslik");
}

// A coin game's panel over the first menu, labelled, with the menu's decorations put away.
void UiYonetimi::openCoinGame(ObjectRef& panel, const char* titleKey) {
    if (!panel) return;
    show(panel, true);
    SceneObject* p = panel.get();
    setKey(p, "SlotBaslikText", titleKey);
    setKey(p, "SlotSpinText", "slot_cevir");
    setKey(p, "SlotBetText", "slot_bahis");
    setKey(p, "SlotRewardText", "slot_odul");
    stopAllRoutines();
    stopFirstMenuTires();
    show(ilkuiObjects, false);
    destroyAirTires(engine());
}

void UiYonetimi::SlotKapat() {
    show(slot, false);
    show(ilkuiObjects, true);
    menuTires(true);
}

void UiYonetimi::CarkKapat() {
    show(cark, false);
    show(ilkuiObjects, true);
    menuTires(true);
}

}  // namespace yokus
