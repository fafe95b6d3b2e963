#include "vehicle/pedals.h"

#include "platform/ui_builder.h"
#include "vehicle/car_input.h"

namespace yokus {

namespace {

engine::UiButton& pedal(engine::SceneObject& parent, const char* name, const char* label,
                        const char* picture, engine::Vec2 anchor, engine::Vec2 at) {
    engine::UiButton& b = engine::createButton(parent, name, "", anchor, at, {190, 190}, label);
    if (auto* image = b.gameObject().getComponent<engine::UiImage>()) image->setPicture(picture);
    return b;
}

}  // namespace

CarInput& buildPedals(engine::SceneObject& canvas) {
    engine::SceneObject& pedals = engine::createStretched(canvas, "_GazFiren");
    auto& input = pedals.addComponent<CarInput>();
    engine::UiButton& brake =
        pedal(pedals, "BrakeButton", "BrakeText", "Ui/brake", {0, 0}, {130, 130});
    engine::UiButton& gas = pedal(pedals, "GasButton", "GazText", "Ui/gas", {1, 0}, {-130, 130});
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
