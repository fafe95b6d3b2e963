// The garage panel: tabs and the back button along the top, the list of the open tab along the
// bottom, the upgrade rows of the selected vehicle on the right; the middle is left clear for
// the vehicle, which stands in the world behind the panel.
#include "economy/economy_ui.h"
#include "economy/garage_controller.h"
#include "economy/garage_scene.h"
#include "platform/core/engine.h"
#include "vehicle/vehicle_data.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;
namespace ui = economy_ui;

namespace {

// Anchors are fractions of the parent: x runs from 0 at the left to 1 at the right, y from 0 at
// the bottom to 1 at the top. Offsets from kTopLeft therefore need a negative y to go down, as in
// the tabs' -52.
const Vec2 kCentre = ui::kCentre, kBottom{0.5f, 0}, kRight{1, 0.5f}, kTopLeft{0, 1};

// The click handler keeps a reference to the garage and copies of the method pointer and the
// value, so the garage has to outlive the button.
void bind(engine::UiButton& b, GarageController& g, void (GarageController::*op)(int), int value) {
    b.onClick.add([&g, op, value] { (g.*op)(value); });
}

// Children: 0 picture well, 1 vehicle picture (shows it on the stand), 2 name, 3 button,
// 4 price tag, 5 selected marker.
SceneObject& vehicleEntry(SceneObject& list, GarageController& g, int v, float x) {
    // The garage finds the parts of an entry by child number, and that number is the order of
    // creation here. A part inserted before the marker would shift the numbers the garage relies
    // on; a new one belongs at the end.
    SceneObject& entry = ui::card(list, "Arac" + std::to_string(v), kCentre, {x, 0}, {268, 196});
    SceneObject& well = engine::createUiObject(entry, "Kuyu", kCentre, {0, 18}, {244, 118});
    engine::addImage(well, {0.62f, 0.82f, 0.95f, 1}).setRaycastTarget(false);
    SceneObject& pic =
        ui::picture(entry, "Resim", "Garage/vehicle" + std::to_string(v), {0, 14}, {210, 112});
    // The picture has to take pointer hits for the button added to it to be clicked; the well
    // behind it gives them up.
    pic.getComponent<engine::UiImage>()->setRaycastTarget(true);
    bind(pic.addComponent<engine::UiButton>(), g, &GarageController::ClickVehicleButton, v);
    auto data = loadVehicleData(g.engine(), v);
    ui::label(entry, "Ad", {-52, 64}, {140, 30}, 20, ui::kFrame, engine::TextAlignment::MiddleLeft)
        .getComponent<engine::UiText>()
        ->setText(data ? data->vehicleName : "");
    // Each entry starts out with the buying picture, whether the vehicle is owned or not:
    // ownership is not looked up while building.
    bind(ui::button(entry, "AracButon" + std::to_string(v), "Text", g.buyUi, kCentre, {0, -66},
                    {232, 50}, 24),
         g, &GarageController::SelectVehicle, v);
    ui::priceTag(entry, "Fiyat", {58, 64}, {134, 40});
    ui::picture(entry, "Secili", "Ui/garage_marker", {0, -66}, {52, 52});
    return entry;
}

// Children: 0 tire picture, 1 button, 2 price tag, 3 selected marker.
SceneObject& tireEntry(SceneObject& list, GarageController& g, int t, float x) {
    SceneObject& entry = ui::card(list, "Teker" + std::to_string(t), kCentre, {x, 0}, {148, 196});
    // Tires is indexed without a check, so t must be below its size; the loop in buildGaragePanel
    // keeps to that.
    ui::picture(entry, "Resim", g.Tires[t], {0, 44}, {92, 92});
    bind(ui::button(entry, "TekerButon" + std::to_string(t), "Text", g.buyUi, kCentre, {0, -70},
                    {132, 46}, 20),
         g, &GarageController::SelectTire, t);
    ui::priceTag(entry, "Fiyat", {0, -24}, {132, 38});
    ui::picture(entry, "Secili", "Ui/garage_marker", {0, -50}, {64, 64});
    return entry;
}

// Children: 0 icon, 1 price tag, 2 button, 3 bar frame, 4 bar fill, 5 level well, 6 level label,
// 7 what it changes (the figure now and after the next level).
SceneObject& upgradeRow(SceneObject& column, GarageController& g, int kind, float y) {
    // Both tables are indexed by the same number that is bound to Upgrade, so their order has to
    // stay engine, suspension, tire grip, fuel. A kind outside 0..3 would read past them.
    static const char* const kIcons[] = {"Ui/icon_upgrade_engine", "Ui/icon_upgrade_suspension",
                                         "Ui/icon_upgrade_tire", "Ui/icon_upgrade_fuel"};
    static const char* const kNames[] = {"Motor", "Suspansiyon", "Lastik", "Yakit"};
    SceneObject& row =
        ui::card(column, std::string("Gelistir") + kNames[kind], kCentre, {0, y}, {392, 88});
    ui::picture(row, "Simge", kIcons[kind], {-152, 0}, {70, 70});
    ui::priceTag(row, "Fiyat", {-26, -22}, {136, 40});
    bind(ui::button(row, "GelistirButon" + std::to_string(kind), "Text", "Ui/button_green", kCentre,
                    {118, -22}, {136, 42}, 20),
         g, &GarageController::Upgrade, kind);
    ui::picture(row, "Cubuk", "Ui/upgradebar_back", {10, 7}, {212, 14})
        .getComponent<engine::UiImage>()
        ->setPreserveAspect(false);
    // The fill is 206 x 9 on a frame of 212 x 14 with the same centre, which leaves a rim of 3
    // units at the sides and 2.5 above and below.
    SceneObject& fill = ui::picture(row, "Dolgu", "Ui/upgradebar_fill", {10, 7}, {206, 9});
    auto* bar = fill.getComponent<engine::UiImage>();
    // Aspect is released so that the picture stretches to the bar's size. The level is then shown
    // by the fill amount alone, and the row starts empty at 0.
    bar->setPreserveAspect(false);
    bar->setFillMethod(engine::FillMethod::Horizontal, 0);
    bar->setFillAmount(0);
    // Only the label after this well carries the level text; the well takes number 5 so that the
    // label lands on 6.
    SceneObject& well = engine::createUiObject(row, "SeviyeArka", kCentre, {150, 7}, {64, 24});
    engine::addImage(well, ui::kFrame).setRaycastTarget(false);
    ui::label(row, "Seviye", {150, 7}, {64, 24}, 18, ui::kWhite);
    SceneObject& what = ui::label(row, "Aciklama", {42, 30}, {300, 26}, 18, ui::kInk,
                                  engine::TextAlignment::MiddleLeft);
    what.getComponent<engine::UiText>()->setBestFit(true, 11, 18);
    return row;
}

// A note under the tabs on a dark plate: where the upgrades count, what the tires change.
void note(SceneObject& panel, const char* name) {
    // The plate is named after the note with "Kutu" added, while the label inside carries the
    // plain name. No text is set here. Long text wraps and shrinks from size 20 down to 12 to stay
    // within 496 x 58.
    SceneObject& plate =
        engine::createUiObject(panel, name + std::string("Kutu"), kTopLeft, {330, -128}, {520, 64});
    engine::addImage(plate, {0.05f, 0.08f, 0.16f, 0.72f}).setRaycastTarget(false);
    SceneObject& text = ui::label(plate, name, {}, {496, 58}, 20, ui::kWhite);
    if (auto* t = text.getComponent<engine::UiText>()) {
        t->setWrap(true);
        t->setBestFit(true, 12, 20);
    }
}

// Tabs are 250 wide, so the offsets 310 and 576 used below leave 576 - 310 - 250 = 16 units
// between the two.
engine::UiButton& tab(SceneObject& panel, const char* name, const char* labelName, float x) {
    engine::UiButton& b =
        ui::button(panel, name, labelName, "Ui/button_grey", kTopLeft, {x, -52}, {250, 66}, 28);
    return b;
}

}  // namespace

// Entries are appended to the garage's lists, and their position there is the vehicle, tire or
// upgrade number. That holds only if the lists are empty on entry, so the panel is to be built
// once per garage.
GarageController& buildGaragePanel(engine::Engine& e, SceneObject& canvas) {
    GarageController* existing = GarageController::instance;
    // The garage must come first: the entry counts and the pictures below are read from what its
    // loader filled in.
    GarageController& g = existing ? *existing : buildGarageLoader(e);

    SceneObject& panel = engine::createStretched(canvas, "Garage");
    // The back button is the menus' to bind (it closes the garage).
    ui::button(panel, "GarageGeriButton", "GeriText", "Ui/button_red", kTopLeft, {92, -52},
               {150, 66}, 26);
    engine::UiButton& vehiclesTab = tab(panel, "VehiclesButton", "VehiclesText", 310);
    engine::UiButton& tiresTab = tab(panel, "TiresButton", "TiresText", 576);
    bind(vehiclesTab, g, &GarageController::ClickMenuButton, 0);
    bind(tiresTab, g, &GarageController::ClickMenuButton, 1);
    g.vehiclesMenu = vehiclesTab.gameObject().handle();
    g.tiresMenu = tiresTab.gameObject().handle();

    SceneObject& vehiclesTabPanel = engine::createStretched(panel, "VehiclesAltMenu");
    SceneObject& list =
        engine::createUiObject(vehiclesTabPanel, "AracListesi", kBottom, {0, 118}, {1200, 200});
    const int vehicleCount = static_cast<int>(g.vehicles.size());
    for (int v = 0; v < vehicleCount; ++v) {
        // Centres the row on the list: three vehicles stand at -284, 0 and 284, and an even count
        // straddles the middle. The step is the card's 268 plus a gap of 16.
        float x = (v - (vehicleCount - 1) / 2.0f) * 284;
        g.vehiclesUi.push_back(vehicleEntry(list, g, v, x).handle());
    }
    note(vehiclesTabPanel, "GelistirmeNotu");
    SceneObject& column =
        engine::createUiObject(vehiclesTabPanel, "Gelistirmeler", kRight, {-212, 56}, {392, 390});
    // The rows stand at 147, 49, -49 and -147, top to bottom. A step of 98 is the row's 88 plus a
    // gap of 10, so the four take 382 of the column's 390.
    for (int kind = 0; kind < 4; ++kind)
        g.upgradesUi.push_back(upgradeRow(column, g, kind, 147 - kind * 98.0f).handle());

    SceneObject& tiresPanel = engine::createStretched(panel, "TiresPanel");
    note(tiresPanel, "LastikNotu");
    SceneObject& tireList =
        engine::createUiObject(tiresPanel, "TekerListesi", kBottom, {0, 118}, {1260, 200});
    const int tireCount = static_cast<int>(g.Tires.size());
    for (int t = 0; t < tireCount; ++t) {
        // Same centring with a step of 148 + 8: four tires stand at -234, -78, 78 and 234. Eight
        // span 1240 of the list's 1260, and a ninth would stick out.
        float x = (t - (tireCount - 1) / 2.0f) * 156;
        g.tiresUi.push_back(tireEntry(tireList, g, t, x).handle());
    }
    // The vehicle tab is the one open at first, in agreement with the garage's initial objeType.
    tiresPanel.setActive(false);

    g.vehiclesAltMenu = vehiclesTabPanel.handle();
    g.tires = tiresPanel.handle();
    e.createObject("GarageObjects").setActive(false);
    // Hiding the whole panel leaves the tabs' own active flags alone, so it opens on the vehicle
    // tab.
    panel.setActive(false);
    return g;
}

}  // namespace yokus
