/*
 * Builds the coin counter of a run, a plate with the picture and the number as its children, and
 * then returns the controller, made on an object of its own.
 */
#include "ui/in_level_display.h"

#include "platform/ui_builder.h"
#include "ui/ui_yonetimi.h"

namespace yokus {

using engine::SceneObject;

UiYonetimi& buildInLevelDisplay(engine::Engine& e) {
    SceneObject& canvas = engine::createCanvas(e, "OyunIciEkran", 20);
    SceneObject& plate =
        engine::createUiObject(canvas, "CoinSayac", {1, 1}, {-140, -48}, {240, 70});
    auto& back = engine::addImage(plate, {1, 1, 1, 1}, "Ui/panel_dark");
    back.setSliceBorder(40);
    // Pictures that take no raycasts do not block presses meant for what lies beneath.
    back.setRaycastTarget(false);
    SceneObject& coin = engine::createUiObject(plate, "CoinResmi", {0, 0.5f}, {40, 0}, {54, 54});
    engine::addImage(coin, {1, 1, 1, 1}, "Ui/icon_coin").setRaycastTarget(false);
    SceneObject& text = engine::createUiObject(plate, "CoinText", {0, 0.5f}, {160, 0}, {160, 60});
    engine::UiText& label =
        engine::addText(text, "0", 36, engine::TextAlignment::MiddleLeft, {1, 0.93f, 0.55f, 1});
    label.setBold(true);
    label.setWrap(false);
    // Long amounts shrink from 36 down to 18 on a single line.
    label.setBestFit(true, 18, 36);
    label.setShadow({0, 0, 0, 0.6f});
    return e.createObject("_UiYonetimi").addComponent<UiYonetimi>();
}

}  // namespace yokus
