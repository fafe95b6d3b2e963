// The wheel-of-fortune panel: the wheel on the left with its pointer at the top, the stake, the
// prize and the spin button on a card to the right, the title ribbon above.
#include <cmath>

#include "economy/cark_controller.h"
#include "economy/coin_games.h"
#include "economy/economy_ui.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;
namespace ui = economy_ui;

namespace {

constexpr int kSlots = 24;
constexpr float kSlotAngle = 360.0f / kSlots;
constexpr float kWheelSize = 540;
// The wheel's colliders stand far from every road, where nothing else moves.
constexpr engine::Vec3 kPhysicsPlace{-600, 600, 0};
constexpr float kPhysicsRadius = 5;

// Slot i sits i slot-widths clockwise from the top; its label reads outwards along its middle.
void slotLabels(SceneObject& wheel, CarkController& c) {
    for (int i = 0; i < kSlots; ++i) {
        SceneObject& slot = engine::createUiObject(wheel, "Dilim" + std::to_string(i), ui::kCentre,
                                                   {}, {kWheelSize, kWheelSize});
        slot.setLocalRotation(-kSlotAngle * static_cast<float>(i));
        bool dark = i % 2 == 0;  // even slots are the dark ones of the picture
        ui::label(slot, "Deger", {0, kWheelSize * 0.36f}, {96, 30}, dark ? 20 : 21,
                  dark ? ui::kWhite : ui::kInk);
        c.carkObjects.push_back(slot.handle());
    }
}

// The colliders: one box per slot around the rim of a turning disc, and the pointer's trigger
// over its top, which stays where it is.
void wheelPhysics(engine::Engine& e, CarkController& c) {
    SceneObject& holder = e.createObject("CarkFizik");
    holder.setPosition(kPhysicsPlace);
    SceneObject& disc = e.createObject("CarkDilimleri", &holder);
    const float width = 2 * kPhysicsRadius * std::tan(kSlotAngle * 3.14159265f / 360);
    for (int i = 0; i < kSlots; ++i) {
        SceneObject& slot = e.createObject(std::to_string(i), &disc);
        slot.setTag("CarkSlot");
        slot.setLocalRotation(-kSlotAngle * static_cast<float>(i));
        slot.addComponent<engine::BoxCollider>(Vec2{width, 1}, Vec2{0, kPhysicsRadius});
    }
    SceneObject& pointer = e.createObject("CarkIbre", &holder);
    pointer.setLocalPosition({0, kPhysicsRadius, 0});
    auto& body = pointer.addComponent<engine::RigidBody>();
    body.setGravityScale(0);
    pointer.addComponent<engine::CircleCollider>(0.05f).setTrigger(true);
    pointer.addComponent<CarkTrigger>();
    holder.setActive(false);
    c.fizik = holder.handle();
}

}  // namespace

CarkController& buildCarkPanel(engine::Engine& e, SceneObject& canvas) {
    SceneObject& panel = engine::createStretched(canvas, "Cark");
    engine::addImage(panel, {0.03f, 0.06f, 0.12f, 0.72f});
    auto& c = panel.addComponent<CarkController>();

    SceneObject& ribbon = ui::picture(panel, "Serit", "Ui/ribbon", {0, 316}, {620, 84});
    ribbon.getComponent<engine::UiImage>()->setPreserveAspect(false);
    ui::label(ribbon, "SlotBaslikText", {0, 4}, {560, 60}, 36, ui::kWhite);

    SceneObject& wheel =
        ui::picture(panel, "CarkResmi", "Ui/cark", {-250, -28}, {kWheelSize, kWheelSize});
    slotLabels(wheel, c);
    c.cark = wheel.handle();
    ui::picture(panel, "CarkIbresi", "Ui/cark_pointer", {-250, -28 + kWheelSize / 2 - 6}, {60, 96});
    wheelPhysics(e, c);

    CoinGameControls controls = buildCoinGameControls(panel, "Cark", {330, -28});
    c.bahisMiktari = controls.stake->handle<engine::UiText>();
    c.odul = controls.prize->handle<engine::UiText>();
    c.spinButton = controls.spin->gameObject().handle();
    controls.raise->onClick.add([&c] { c.bahismiktarartir(); });
    controls.lower->onClick.add([&c] { c.bahismiktarazalt(); });
    controls.spin->onClick.add([&c] { c.carkicevir(); });
    controls.stake->setText("100");
    controls.prize->setText("0");  // no spin yet
    panel.setActive(false);
    return c;
}

}  // namespace yokus
