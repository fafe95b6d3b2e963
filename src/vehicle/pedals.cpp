#include "vehicle/pedals.h"

#include <string_view>

#include "platform/ui/ui_builder.h"
#include "ui/controls_panel.h"
#include "vehicle/car_input.h"

namespace yokus {

namespace {

constexpr float kPressedScale = 0.93f;
constexpr engine::Color kPressedTint{0.8f, 0.8f, 0.8f, 1};

// A held pedal sinks in and darkens, whoever holds it (a finger, the keys or the driving bot).
class PedalLook : public engine::Behaviour<PedalLook> {
  public:
    bool gas = true;
    void lateUpdate() override {
        CarInput* in = CarInput::instance;
        bool held = in && (gas ? in->_gas : in->_fren);
        float s = held ? kPressedScale : 1.0f;
        gameObject().setLocalScale({s, s, 1});
        if (auto* image = gameObject().getComponent<engine::UiImage>())
            image->setColor(held ? kPressedTint : engine::Color{1, 1, 1, 1});
    }
};

engine::UiButton& pedal(engine::SceneObject& parent, const char* name, const char* label,
                        const char* picture, engine::Vec2 anchor, engine::Vec2 at) {
    engine::UiButton& b = engine::createButton(parent, name, "", anchor, at, {190, 190}, label);
    if (auto* image = b.gameObject().getComponent<engine::UiImage>()) image->setPicture(picture);
    b.pressedColor = {1, 1, 1, 1};  // the pedal's own pressed look takes over
    if (engine::SceneObject* l = b.gameObject().findChild(label))
        if (auto* text = l->getComponent<engine::UiText>()) {
            text->setColor({1, 1, 1, 1});
            text->setBold(true);
            text->setShadow({0, 0, 0, 0.55f});
        }
    b.gameObject().addComponent<PedalLook>().gas = std::string_view(name) == "GasButton";
    return b;
}

}  // namespace

CarInput& buildPedals(engine::SceneObject& canvas) {
    engine::SceneObject& holder = engine::createStretched(canvas, "_GazFiren");
    auto& input = holder.addComponent<CarInput>();
    // The two buttons in a group of their own, which the level runtime hides and shows; the
    // input keeps running whether they show or not.
    engine::SceneObject& pedals = engine::createStretched(holder, kPedalButtons);
    engine::UiButton& brake =
        pedal(pedals, "BrakeButton", "BrakeText", "Ui/brake", {0, 0}, {130, 130});
    engine::UiButton& gas = pedal(pedals, "GasButton", "GazText", "Ui/gas", {1, 0}, {-130, 130});
    // The keys that work each pedal, over it.
    keyHint(gas.gameObject(), "GazTus", {0, 118}, "Right");
    keyHint(brake.gameObject(), "FrenTus", {0, 118}, "Left");
    input.GasButton = gas.gameObject().handle();
    input.BrakeButton = brake.gameObject().handle();
    auto in = input.handle<CarInput>();
    gas.onPress.add([in] {
        if (in) in->Gas();
    });
    gas.onRelease.add([in] {
        if (in) in->GasUp();
    });
    brake.onPress.add([in] {
        if (in) in->Brake();
    });
    brake.onRelease.add([in] {
        if (in) in->BrakeUp();
    });
    return input;
}

}  // namespace yokus
