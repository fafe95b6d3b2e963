/*
 * Builds the head-up row of a run: dark plates with an icon and a label, a fuel gauge and a
 * distance slider, all on one canvas. The controller is created early because the best-score
 * caption and the fuel gauge hand it handles to their parts. The other groups go back to the
 * caller as plain pointers in InLevelDisplay. Labels start empty, and the plates and gauge, apart
 * from the coin plate, start inactive until other code shows them.
 */
#include "flow/in_level_display.h"

#include "flow/ui_yonetimi.h"
#include "level/distance_slider.h"
#include "platform/ui/ui_builder.h"

namespace yokus {

using engine::SceneObject;
using engine::TextAlignment;
using engine::Vec2;

namespace {

constexpr float kTop = -48;  // the row's centre below the top edge
constexpr engine::Color kGold{1, 0.93f, 0.55f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kPale{0.8f, 0.85f, 1, 1};
constexpr engine::Color kShadow{0, 0, 0, 0.6f};

// `at` is measured from the middle of the parent's left edge. Wrapping is off and best fit is on,
// so a long text shrinks from fontSize down to 12 and stays on one line.
engine::UiText& label(SceneObject& parent, const char* name, Vec2 at, Vec2 size, int fontSize,
                      engine::Color color) {
    SceneObject& o = engine::createUiObject(parent, name, {0, 0.5f}, at, size);
    engine::UiText& t = engine::addText(o, "", fontSize, TextAlignment::MiddleLeft, color);
    t.setBold(true);
    t.setWrap(false);
    t.setBestFit(true, 12, fontSize);
    t.setShadow(kShadow);
    return t;
}

// Takes no raycasts, so a picture over the game doesn't catch touches meant for what lies beneath.
void picture(SceneObject& parent, const char* name, const char* path, Vec2 anchor, Vec2 at,
             Vec2 size) {
    SceneObject& o = engine::createUiObject(parent, name, anchor, at, size);
    engine::addImage(o, {1, 1, 1, 1}, path).setRaycastTarget(false);
}

// A dark plate at `x` from the left edge (or the right edge when negative) with an icon at
// its left end and a label beside it.
SceneObject& plate(SceneObject& canvas, const char* name, float x, float width, const char* icon,
                   const char* labelName, engine::Color color = kWhite,
                   const char* iconName = "Ikon") {
    // The sign of x picks the edge, and the same x is then the offset of the plate's centre from
    // it. The coin plate with x -140 and width 240 lies 20 to 260 units in from the right edge;
    // zero counts as left.
    Vec2 anchor{x < 0 ? 1.0f : 0.0f, 1};
    SceneObject& o = engine::createUiObject(canvas, name, anchor, {x, kTop}, {width, 70});
    auto& back = engine::addImage(o, {1, 1, 1, 1}, "Ui/panel_dark");
    back.setSliceBorder(40);
    back.setRaycastTarget(false);
    picture(o, iconName, icon, {0, 0.5f}, {40, 0}, {54, 54});
    // The icon covers 13 to 67, the text begins at 76 and 14 units stay free at the right. A width
    // of 240 leaves 150 for the text, centred at 151 and ending at 226.
    float textWidth = width - 90;
    label(o, labelName, {76 + textWidth / 2, 0}, {textWidth, 56}, 34, color);
    return o;
}

// Builds the gauge at the top centre and gives the controller handles to the four parts it works
// with.
void fuelBar(SceneObject& canvas, UiYonetimi& controller) {
    SceneObject& gauge = engine::createUiObject(canvas, "Benzin", {0.5f, 1}, {0, kTop}, {420, 70});
    auto& back = engine::addImage(gauge, {1, 1, 1, 1}, "Ui/panel_dark");
    back.setSliceBorder(40);
    back.setRaycastTarget(false);
    picture(gauge, "Ikon", "Ui/icon_fuel", {0, 0.5f}, {40, 0}, {54, 54});
    picture(gauge, "BenzinCerceve", "Ui/fuelbar_back", {0, 0.5f}, {76 + 160, 0}, {320, 44});
    // Shares the frame's centre at 236 and is 12 units smaller both ways, which leaves a rim of 6
    // all round. Move or resize the two together.
    SceneObject& fill = engine::createUiObject(gauge, "BenzinBar", {0, 0.5f}, {236, 0}, {308, 32});
    auto& bar = engine::addImage(fill, {1, 1, 1, 1}, "Ui/fuelbar_fill");
    bar.setFillMethod(engine::FillMethod::Horizontal);
    bar.setRaycastTarget(false);
    // The distance to the next can, under the bar.
    SceneObject& next = engine::createUiObject(gauge, "BenzinText", {0.5f, 0}, {0, -14}, {200, 30});
    engine::UiText& t = engine::addText(next, "", 24, TextAlignment::MiddleCenter, kWhite);
    t.setBold(true);
    t.setShadow(kShadow);
    // The low-fuel warning blinks beside the gauge.
    SceneObject& low = engine::createUiObject(gauge, "BenzinAz", {1, 0.5f}, {44, 0}, {64, 64});
    engine::addImage(low, {1, 0.25f, 0.2f, 1}, "Ui/icon_fuel").setRaycastTarget(false);
    // Switched off separately from the gauge, so showing the gauge doesn't bring up the warning
    // with it.
    low.setActive(false);
    gauge.setActive(false);
    controller.benzin = gauge.handle();
    controller.fuelBar = bar.handle<engine::UiImage>();
    controller.fuelText = t.handle<engine::UiText>();
    controller.fuelLow = low.handle();
}

// Returns the object it was given, so a plate can be built, hidden and stored in one expression.
SceneObject& hidden(SceneObject& o) {
    o.setActive(false);
    return o;
}

}  // namespace

InLevelDisplay buildInLevelDisplay(engine::Engine& e) {
    SceneObject& canvas = engine::createCanvas(e, "OyunIciEkran", 20);
    // The returned plate is dropped: it stays visible and has no member in InLevelDisplay.
    plate(canvas, "CoinSayac", -140, 240, "Ui/icon_coin", "CoinText", kGold);
    InLevelDisplay d;
    d.controller = &e.createObject("_UiYonetimi").addComponent<UiYonetimi>();
    // Level (20 to 200) and score (20 to 220) occupy the same strip, as do lives (250 to 410) and
    // distance (230 to 490), so only one of each pair is readable at a time.
    d.level = &hidden(plate(canvas, "_LevelIcon", 110, 180, "Ui/icon_level", "LevelTXT"));
    d.score = &hidden(plate(canvas, "_SkorIcon", 120, 200, "Ui/icon_score", "SkorTXT", kGold));
    // The best under the plate: its caption, then the value.
    label(*d.score, "BestTXT", {106 + 50, -50}, {100, 28}, 22, kPale);
    // Spans 20 to 100 and is aligned right, ending 6 units before the value at 106. Both are
    // children of the score plate, so they show and hide with it.
    engine::UiText& caption = label(*d.score, "BestBaslik", {20 + 40, -50}, {80, 28}, 18, kPale);
    caption.setAlignment(TextAlignment::MiddleRight);
    d.controller->bestCaption = caption.handle<engine::UiText>();
    d.lives = &hidden(plate(canvas, "_CanIcon", 330, 160, "Ui/icon_lives", "CanTXT"));
    d.distance = &hidden(plate(canvas, "_MesafeIcon", 360, 260, "Ui/icon_distance", "MesafeTXT"));
    // The icon gets its own name in place of the default "Ikon", so it can be found apart from the
    // other plates' icons.
    d.cargo = &hidden(plate(canvas, "_MalzemeIcon", 590, 170, "Ui/icon_cargo", "MalzemeTXT", kWhite,
                            "MalzemeIcon"));
    d.target = &hidden(plate(canvas, "_HedefIcon", 790, 200, "Ui/icon_target", "MalzemeHedef"));
    // Needs d.controller, so it must come after the controller's creation.
    fuelBar(canvas, *d.controller);
    d.distanceSlider = &buildDistanceSlider(canvas);
    return d;
}

}  // namespace yokus
