/*
 * Runs the garage: it places the selected vehicle, changes its tires, sells vehicles, tires and
 * upgrades for coins and redraws the lists. What is owned, selected and upgraded lives in the
 * settings, and a purchase follows one path: pay, write the key, then redraw from the stored
 * values. Placing comes before starting, because starting works on the vehicle placed last.
 * Vehicles and tires can also be loaded outside the garage state, and loading then leaves the
 * lists alone.
 */
#include "economy/garage_controller.h"

#include "core/game_manager.h"
#include "core/panel_helpers.h"
#include "core/run_events.h"
#include "core/settings_keys.h"
#include "economy/coin_controller.h"
#include "economy/economy_notices.h"
#include "economy/upgrade_text.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphics.h"
#include "services/analytics.h"
#include "ui/ayarlar.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"
#include "ui/purchase_confirm.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_input.h"
#include "vehicle/vehicle_data.h"

namespace yokus {

// For a tire number outside the list, or when this controller is not the instance, the question's
// picture is left as it came.
void GarageController::awake() {
    engine::EventChannel::of(engine()).subscribe<TirePictureAsked>(
        handle(), [this](TirePictureAsked& q) {
            if (isInstance() && q.tire >= 0 && q.tire < static_cast<int>(Tires.size()))
                q.picture = Tires[q.tire];
        });
}

using engine::SceneObject;

namespace {

constexpr engine::Color kOpenTab{5 / 255.0f, 19 / 255.0f, 32 / 255.0f, 1};
constexpr engine::Color kClosedTab{160 / 255.0f, 155 / 255.0f, 161 / 255.0f, 1};

void colour(SceneObject* o, engine::Color c) {
    if (auto* image = o ? o->getComponent<engine::UiImage>() : nullptr) image->setColor(c);
}

// First use: item 0 is owned and selected.
void firstUse(engine::Engine& e, const IntKey& selected, const IntKey& owned) {
    // The unset value doubles as the default, so a missing key reads as unset. Any stored
    // selection, 0 included, ends the method here, and later calls don't write the ownership
    // again.
    if (selected.read(e, keys::kSelectionUnset) != keys::kSelectionUnset) return;
    selected.write(e, 0);
    owned.write(e, 1);
}

bool inGarage() {
    return GameMManager::state() == GameState::Garage;
}

}  // namespace

// The level counts the steps already bought and so is the index of the next price. The table holds
// ten times the price: {1000, 2500} at level 1 gives 250. Level 2 is past the end and gives -1,
// which Upgrade reads as fully upgraded.
int upgradePrice(const std::vector<int>& table, int level) {
    if (level < 0 || level >= static_cast<int>(table.size())) return -1;
    return table[level] / 10;
}

void GarageController::start() {
    // A vehicle that is already placed is kept. LoadTire below runs in either case and also starts
    // the vehicle.
    if (loadOnStart && !selectedVehicle) LoadVehicle();
    LoadTire();
}

// Points into vehiclesMoney, so the result must not be held across a change of that vector. Null
// means an unknown vehicle or kind.
const std::vector<int>* GarageController::upgradeTable(int v, int kind) const {
    if (v < 0 || v >= static_cast<int>(vehiclesMoney.size())) return nullptr;
    const Vehicles& p = vehiclesMoney[v];
    switch (kind) {
        case 0:
            return &p.UpgradeEngine;
        case 1:
            return &p.UpgradeSuspansion;
        case 2:
            return &p.UpgradeTire;
        case 3:
            return &p.UpgradeFuel;
    }
    return nullptr;
}

namespace {
// The numbering must match upgradeTable. Any other kind falls through to fuel, which is why
// callers check the table for null first.
IntKey upgradeKey(int kind, int v) {
    switch (kind) {
        case 0:
            return keys::Vehicle_Upgrade_Engine(v);
        case 1:
            return keys::Vehicle_Upgrade_Suspansion(v);
        case 2:
            return keys::Vehicle_Upgrade_Tire(v);
        default:
            return keys::Vehicle_Upgrade_Fuel(v);
    }
}
}  // namespace

// ---- Placing the vehicle ----

void GarageController::LoadVehicle() {
    engine::Engine& e = engine();
    // Has to come before the selection is read: on first use it stores vehicle 0 as both selected
    // and owned.
    firstUse(e, keys::Vehicle_Selected(), keys::Vehicle_Buy(0));
    int v = keys::Vehicle_Selected().read(e, 0);
    // Both lists are indexed by the same vehicle number, so a vehicle that can be driven in the
    // cargo world needs an entry in each.
    bool trailer = keys::hangidunya().read(e, 0) == world::Cargo;
    const auto& list = trailer ? vehiclesTrailer : vehicles;
    const SceneObject* tpl = v >= 0 && v < static_cast<int>(list.size()) ? list[v].get() : nullptr;
    // Checked before placeVehicle destroys anything, so a number without a template leaves the
    // current vehicle standing.
    if (!tpl) {
        log().error("garage: no vehicle template " + std::to_string(v) +
                    (trailer ? " with a trailer" : ""));
        return;
    }
    placeVehicle(*tpl);
    if (inGarage()) {
        RefreshVehicleList();
        RefreshUpgrades();
    }
    startVehicle();
}

// The old vehicle goes at once, so the next lookup of "Body" finds the new one. The vehicle
// stands on the spawn point unrotated but is not parented to it: its bodies then live in world
// coordinates, as the driving is tuned for, and moving it onto the start point is one move.
void GarageController::placeVehicle(const SceneObject& tpl) {
    engine::Engine& e = engine();
    // Removes every tagged vehicle, not only the one this controller remembers. The handle is
    // tested afterwards because its vehicle may just have gone with them. The template is still
    // needed after this, so it must not be one of the objects removed here.
    for (SceneObject* old : e.findAllWithTag("TempVehicle"))
        e.destroyImmediate(*old);
    if (selectedVehicle) e.destroyImmediate(*selectedVehicle);
    engine::Vec3 at = vehicleSpawnPoint ? vehicleSpawnPoint->position() : engine::Vec3{};
    SceneObject& car = e.instantiate(tpl, at, 0);
    // The tag is what lets the next placement find and remove this vehicle.
    car.setTag("TempVehicle");
    selectedVehicle = car.handle();
}

// The pedals take the new controller a moment later; the controller sets itself up at once.
// The pedals' wait runs on the pedals themselves, so it ends with them.
void GarageController::startVehicle() {
    if (CarInput* input = CarInput::instance) input->startRoutine(input->BirazBekle());
    if (!selectedVehicle) return;
    if (auto* c = selectedVehicle->getComponentInChildren<CarController>()) c->startStep();
}

// Only swaps the model on the spawn point. Unlike LoadVehicle it uses the list without trailers in
// every world, stores no selection and doesn't start the driving controller.
void GarageController::ClickVehicleButton(int VehicleId) {
    if (VehicleId < 0 || VehicleId >= static_cast<int>(vehicles.size()) || !vehicles[VehicleId])
        return;
    placeVehicle(*vehicles[VehicleId]);
}

// Relies on the vehicle's layout: child 1 groups the wheels, and its children 0 and 1 each have a
// sprite renderer at or below them. Parts that are missing are skipped. Only the look changes;
// ownership and selection are not consulted.
void GarageController::ClickTireButton(int TireId) {
    if (!selectedVehicle || TireId < 0 || TireId >= static_cast<int>(Tires.size())) return;
    SceneObject* group = selectedVehicle->child(1);
    if (!group) return;
    auto sprite = engine::Sprite::load(resources(), Tires[TireId]);
    for (int i : {0, 1})
        if (SceneObject* w = group->child(i))
            if (auto* r = w->getComponentInChildren<engine::SpriteRenderer>(true))
                r->sprite = sprite;
}

// Puts no picture on the wheels itself; the tire pictures are handed out when TirePictureAsked
// comes in.
void GarageController::LoadTire() {
    firstUse(engine(), keys::Tire_Selected(), keys::Tire_Buy(0));
    if (inGarage()) RefreshTireList();
    startVehicle();
}

// ---- Buying and selecting ----

bool GarageController::pay(int price) {
    // False means that no coins were taken, and callers then must not record a purchase. With 300
    // coins and a price of 500 the notice says 200.
    CoinController* coins = CoinController::instace;
    if (!coins) return false;
    if (!coins->CanBuy(price)) {
        economy::showNotEnoughMoney(engine(), coins->NeedMoney(price), true);
        return false;
    }
    coins->Purchase(price);
    return true;
}

void GarageController::SelectVehicle(int v) {
    engine::Engine& e = engine();
    if (v < 0 || v >= static_cast<int>(vehiclesMoney.size())) return;
    if (keys::Vehicle_Buy(v).read(e) != 1) {
        // A vehicle is bought only once the player confirms its name and price.
        const int price = vehiclesMoney[v].Buy;
        // Asked before the dialog opens, so the player isn't asked to confirm a price beyond the
        // balance. The callback's pay checks again, because the balance can change while the
        // dialog is open.
        CoinController* coins = CoinController::instace;
        if (coins && !coins->CanBuy(price)) {
            economy::showNotEnoughMoney(e, coins->NeedMoney(price), true);
            return;
        }
        auto data = loadVehicleData(e, v);
        // The answer can come after this controller is gone, so the callback holds a handle and
        // tests it. The price is captured as well, so the player pays the amount that was shown.
        auto me = handle<GarageController>();
        confirmCoinPurchase(e, data ? data->vehicleName : std::to_string(v), price, [me, v, price] {
            // Payment comes first: if it is refused, the vehicle stays unowned. A purchase writes
            // ownership only and leaves Vehicle_Selected as it was, so selecting the new vehicle
            // takes another click.
            if (!me || !me->pay(price)) return;
            keys::Vehicle_Buy(v).write(me->engine(), 1);
            Analystic::Log(me->engine(), "AracSatinAl", std::to_string(v), "");
            me->vehicleChanged();
        });
        return;
    }
    keys::Vehicle_Selected().write(e, v);
    vehicleChanged();
}

// LoadVehicle refreshes the lists only in the garage state and returns early without a template.
// The two calls after it bring the lists up to date in those cases too.
void GarageController::vehicleChanged() {
    LoadVehicle();
    RefreshVehicleList();
    RefreshUpgrades();
}

void GarageController::SelectTire(int t) {
    engine::Engine& e = engine();
    if (t < 0 || t >= static_cast<int>(tiresMoney.size())) return;
    if (keys::Tire_Buy(t).read(e) == 1) {
        keys::Tire_Selected().write(e, t);
        tireChanged(t);
        return;
    }
    // Like a vehicle, a tire is bought only once the player confirms its name and price.
    const int price = tiresMoney[t];
    CoinController* coins = CoinController::instace;
    if (coins && !coins->CanBuy(price)) {
        economy::showNotEnoughMoney(e, coins->NeedMoney(price), true);
        return;
    }
    // Tires are named by number, counted from 1 for the player: without a language object, tire 0
    // is offered as "Tire 1".
    std::string name = DilAyarla::instace ? DilAyarla::instace->g("garage_tire") : "Tire";
    auto me = handle<GarageController>();
    confirmCoinPurchase(e, name + " " + std::to_string(t + 1), price, [me, t, price] {
        if (!me || !me->pay(price)) return;
        keys::Tire_Buy(t).write(me->engine(), 1);
        Analystic::Log(me->engine(), "TekerSatinAl", std::to_string(t), "");
        me->tireChanged(t);
    });
}

// Changes the sprites on the standing vehicle, so unlike vehicleChanged it doesn't need to build a
// new one.
void GarageController::tireChanged(int t) {
    ClickTireButton(t);
    RefreshTireList();
}

void GarageController::Upgrade(int kind) {
    engine::Engine& e = engine();
    // Levels are stored per vehicle and kind, so an upgrade applies to the selected vehicle alone.
    int v = keys::Vehicle_Selected().read(e, 0);
    const std::vector<int>* table = upgradeTable(v, kind);
    if (!table) return;
    IntKey key = upgradeKey(kind, v);
    int level = key.read(e, 0);
    int price = upgradePrice(*table, level);
    if (price < 0) return;  // fully upgraded
    if (!pay(price)) return;
    // A price of 0 or more proves that the level was below the table's size, so the new level is
    // at most that size, which counts as full.
    key.write(e, level + 1);
    RefreshUpgrades();
}

// ---- Tabs ----

void GarageController::ClickMenuButton(int MenuId) {
    // Stored first, because initObjects takes the tab from this key.
    keys::Garage_Menu().write(engine(), MenuId);
    initObjects();
}

void GarageController::initObjects() {
    // Tab 0 is the vehicles; any other number opens the tires.
    bool vehiclesTab = keys::Garage_Menu().read(engine(), 0) == 0;
    colour(vehiclesMenu.get(), vehiclesTab ? kOpenTab : kClosedTab);
    colour(tiresMenu.get(), vehiclesTab ? kClosedTab : kOpenTab);
    show(vehiclesAltMenu.get(), vehiclesTab);
    show(tires.get(), !vehiclesTab);
    // Opening the vehicles tab replaces the standing vehicle with a fresh copy of its template.
    // The tires tab keeps the one that is there.
    if (vehiclesTab) {
        LoadVehicle();
        RefreshVehicleList();
        RefreshUpgrades();
    } else {
        LoadTire();
        RefreshTireList();
    }
}

// ---- Lists ----

// Owned and selected: the marker alone. Owned: the button offers selecting. Otherwise the
// button offers buying and the price tag shows the price.
void GarageController::refreshEntry(SceneObject* entry, int first, bool owned, bool selected,
                                    int price) {
    if (!entry) return;
    // The button, the price tag and the marker must be consecutive children. They begin at child 3
    // in a vehicle entry and at child 1 in a tire entry.
    SceneObject* button = entry->child(first);
    SceneObject* tag = entry->child(first + 1);
    SceneObject* marker = entry->child(first + 2);
    // An item that is selected but not owned doesn't count as chosen and still offers buying.
    bool chosen = owned && selected;
    show(button, !chosen);
    show(tag, !owned);
    show(marker, chosen);
    if (chosen) return;
    if (auto* image = button ? button->getComponent<engine::UiImage>() : nullptr)
        image->setPicture(owned ? selectUi : buyUi);
    SetLabelText(childOf(button, 0), translate(owned ? "garage_select" : "garage_buy"));
    if (!owned) SetLabelText(childOf(tag, 0), Ayarlar::MoneyFormat(price));
}

void GarageController::RefreshVehicleList() {
    engine::Engine& e = engine();
    int selected = keys::Vehicle_Selected().read(e, 0);
    for (int v = 0; v < static_cast<int>(vehiclesUi.size()); ++v) {
        // An entry beyond the price table shows 0, but it can't be bought for that: SelectVehicle
        // ignores numbers outside the table.
        int price = v < static_cast<int>(vehiclesMoney.size()) ? vehiclesMoney[v].Buy : 0;
        refreshEntry(vehiclesUi[v].get(), 3, keys::Vehicle_Buy(v).read(e) == 1, v == selected,
                     price);
    }
}

void GarageController::RefreshTireList() {
    engine::Engine& e = engine();
    int selected = keys::Tire_Selected().read(e, 0);
    for (int t = 0; t < static_cast<int>(tiresUi.size()); ++t) {
        int price = t < static_cast<int>(tiresMoney.size()) ? tiresMoney[t] : 0;
        refreshEntry(tiresUi[t].get(), 1, keys::Tire_Buy(t).read(e) == 1, t == selected, price);
    }
}

void GarageController::RefreshUpgrades() {
    engine::Engine& e = engine();
    if (SceneObject* list = vehiclesAltMenu.get())
        SetTranslatedLabel(list->findDescendant("GelistirmeNotu"), "garage_not_gelistirme");
    if (SceneObject* list = tires.get())
        SetTranslatedLabel(list->findDescendant("LastikNotu"), "garage_not_lastik");
    int v = keys::Vehicle_Selected().read(e, 0);
    auto data = loadVehicleData(e, v);
    // Rows follow the numbering of upgradeTable: engine, suspension, tire, fuel. A row without
    // prices keeps what it shows.
    for (int kind = 0; kind < static_cast<int>(upgradesUi.size()) && kind < 4; ++kind) {
        SceneObject* row = upgradesUi[kind].get();
        const std::vector<int>* table = upgradeTable(v, kind);
        if (!row || !table || table->empty()) continue;
        int steps = static_cast<int>(table->size());
        // A stored level above the table is cut to its size: 7 with 5 steps shows as 5/5, and no
        // price is looked up past the end.
        int level = std::min(upgradeKey(kind, v).read(e, 0), steps);
        bool full = level >= steps;
        // The row is read by child position: 1 holds the price, 2 is the button, 4 the bar, 6 the
        // step count and 7 the description. Reordering the row's children means changing these
        // numbers.
        SceneObject* button = row->child(2);
        SetLabelText(childOf(row->child(1), 0),
                     full ? "-" : Ayarlar::MoneyFormat(upgradePrice(*table, level)));
        SetLabelText(childOf(button, 0), full ? "" : translate("garage_upgrade"));
        setInteractable(button, !full);
        SceneObject* barObject = row->child(4);
        // Both values become floats before the division: level 2 of 5 fills 0.4 of the bar, where
        // whole numbers would give 0.
        if (auto* bar = barObject ? barObject->getComponent<engine::UiImage>() : nullptr)
            bar->setFillAmount(static_cast<float>(level) / static_cast<float>(steps));
        SetLabelText(row->child(6), std::to_string(level) + "/" + std::to_string(steps));
        // Without vehicle data the description keeps its last text, while the rest of the row
        // needs only the settings and the price table.
        if (data) SetLabelText(row->child(7), upgradeText(*data, kind, level, steps, translate));
    }
}

}  // namespace yokus
