/*
 * Puts the garage and both coin game panels on one canvas and opens one of them by name. Opening
 * activates the panel first and then brings its surroundings in line: game state, vehicle view and
 * tab contents for the garage, translated labels for all. It ends by announcing the coin balance,
 * so the display agrees with the store. A helper behaviour can put the opening off until its first
 * update.
 */
#include "economy/economy_panels.h"

#include <initializer_list>
#include <utility>

#include "core/game_manager.h"
#include "economy/coin_controller.h"
#include "economy/coin_games.h"
#include "economy/economy_notices.h"
#include "economy/garage_controller.h"
#include "economy/garage_scene.h"
#include "platform/ui/ui_builder.h"
#include "ui/label.h"
#include "vehicle/smooth_follow_2d.h"

namespace yokus {

engine::SceneObject& buildEconomyPanels(engine::Engine& engine) {
    engine::SceneObject& canvas = engine::createCanvas(engine, "EkonomiPanelleri", 15);
    buildGaragePanel(engine, canvas);
    buildCarkPanel(engine, canvas);
    buildSlotPanel(engine, canvas);
    return canvas;
}

namespace {

void translateLabels(engine::Engine& e,
                     std::initializer_list<std::pair<const char*, const char*>> l) {
    for (auto [name, key] : l)
        SetTranslatedLabel(e, name, key);
}

class OpenPanelAtStart : public engine::Behaviour<OpenPanelAtStart> {
  public:
    explicit OpenPanelAtStart(std::string name) : name_(std::move(name)) {}
    void update() override {
        if (!openEconomyPanel(engine(), name_))
            log().error("--open-panel: the scene has no panel " + name_);
        // Destroyed whether or not the panel was found, so there is one attempt and at most one
        // error in the log.
        engine().destroy(gameObject());
    }

  private:
    std::string name_;
};

}  // namespace

bool openEconomyPanel(engine::Engine& e, std::string_view name) {
    engine::SceneObject* panel = economy::findIncludingHidden(e, name);
    if (!panel) return false;
    panel->setActive(true);
    if (name == "Garage") {
        if (engine::SceneObject* objects = economy::findIncludingHidden(e, "GarageObjects"))
            objects->setActive(true);
        // LoadVehicle and LoadTire, reached through initObjects below, read this state to decide
        // whether to refresh their lists, so it has to be set before that call.
        if (GameMManager::instance) GameMManager::instance->gameState = GameState::Garage;
        // The garage's view of the vehicle, as the menu sets it.
        if (SabitKameraOdakla::instance) SabitKameraOdakla::instance->position = {0.3f, -0.5f, -9};
        if (GarageController* g = GarageController::instance) {
            g->objeType = ObjeType::Vehicles;
            // The tab comes from the stored Garage_Menu key and not from objeType, so the garage
            // can open on the tires.
            g->initObjects();
        }
        translateLabels(e, {{"VehiclesText", "garage_vehicles"},
                            {"TiresText", "garage_tires"},
                            {"GeriText", "pause_geri"}});
    } else {
        // One list serves every panel but the garage. Only the title's key depends on the name:
        // "Cark" gets "cark_baslik", anything else "slot_baslik".
        translateLabels(e, {{"SlotBaslikText", name == "Cark" ? "cark_baslik" : "slot_baslik"},
                            {"SlotSpinText", "slot_cevir"},
                            {"SlotBetText", "slot_bahis"},
                            {"SlotRewardText", "slot_odul"}});
    }
    if (CoinController::instace) CoinController::instace->announce();
    return true;
}

// The helper keeps its own copy of the name, because the caller's string may be gone when the
// update runs.
void openEconomyPanelAtFirstFrame(engine::Engine& e, std::string name) {
    e.createObject("_OpenPanel").addComponent<OpenPanelAtStart>(std::move(name));
}

}  // namespace yokus
