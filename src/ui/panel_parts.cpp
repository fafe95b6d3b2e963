#include "ui/panel_parts.h"

#include "platform/ui/ui_builder.h"
#include "ui/buton_ses.h"

namespace yokus::panel_parts {

using engine::Color;
using engine::SceneObject;
using engine::TextAlignment;
using engine::Vec2;

namespace {

constexpr Color kBackdrop{0.04f, 0.05f, 0.12f, 0.6f};
constexpr Color kInk{0.22f, 0.17f, 0.12f, 1};        // labels on the window's cream face
constexpr Color kValueInk{0.13f, 0.2f, 0.42f, 1};    // amounts, in the frame's blue
constexpr Color kShadow{0, 0, 0, 0.45f};             // under white letters
constexpr float kWindowBorder = 48;                  // the frame's corners in "Ui/panel"
constexpr float kButtonBorder = 36;                  // the round ends of the button faces
constexpr Color kDisabledFace{0.9f, 0.9f, 0.9f, 1};  // an offer that is not ready: solid grey
const Vec2 kCentre{0.5f, 0.5f};

// Bold white letters with a shadow; a long label shrinks to fit, or (`wrap`) breaks onto a
// second line first.
engine::UiText& whiteLabel(SceneObject& o, int size, bool wrap = false) {
    engine::UiText& t = engine::addText(o, "", size, TextAlignment::MiddleCenter, {1, 1, 1, 1});
    t.setBold(true);
    t.setWrap(wrap);
    t.setBestFit(true, 14, size);
    t.setShadow(kShadow);
    return t;
}

void icon(SceneObject& parent, const char* name, const char* picture, Vec2 anchor, Vec2 at,
          float size) {
    SceneObject& o = engine::createUiObject(parent, name, anchor, at, {size, size});
    engine::addImage(o, {1, 1, 1, 1}, picture).setRaycastTarget(false);
}

}  // namespace

SceneObject& backdrop(SceneObject& canvas, const char* name, Vec2 window) {
    SceneObject& panel = engine::createStretched(canvas, name);
    engine::addImage(panel, kBackdrop);
    SceneObject& w = engine::createUiObject(panel, "Pencere", kCentre, {}, window);
    engine::addImage(w, {1, 1, 1, 1}, "Ui/panel").setSliceBorder(kWindowBorder);
    panel.setActive(false);
    return panel;
}

SceneObject& title(SceneObject& window, const char* name) {
    // The ribbon sits across the top edge, so the title stands out from the window.
    SceneObject& ribbon = engine::createUiObject(window, name, {0.5f, 1}, {0, -6}, {600, 112});
    engine::addImage(ribbon, {1, 1, 1, 1}, "Ui/ribbon").setRaycastTarget(false);
    // The ribbon's face spans 52..460 of its 512 pixels and 10..96 of its 110.
    SceneObject& text = engine::createUiObject(ribbon, "BaslikYazi", kCentre, {0, 4}, {440, 76});
    whiteLabel(text, 40);
    return ribbon;
}

SceneObject& label(SceneObject& window, const char* name, Vec2 at, int size, bool bold) {
    SceneObject& o = engine::createUiObject(window, name, kCentre, at, {560, size + 16.0f});
    engine::UiText& t = engine::addText(o, "", size, TextAlignment::MiddleCenter, kInk);
    t.setBold(bold);
    t.setWrap(true);
    return o;
}

void row(SceneObject& window, const char* nameLabel, const char* valueLabel, float y) {
    SceneObject& n = engine::createUiObject(window, nameLabel, kCentre, {-150, y}, {280, 48});
    engine::addText(n, "", 30, TextAlignment::MiddleRight, kInk).setWrap(false);
    SceneObject& v = engine::createUiObject(window, valueLabel, kCentre, {150, y}, {280, 48});
    engine::UiText& t = engine::addText(v, "", 34, TextAlignment::MiddleLeft, kValueInk);
    t.setBold(true);
    t.setWrap(false);
}

SceneObject& coinAmount(SceneObject& window, const char* name, float y) {
    // The amount starts just right of the middle and the coin sits left of it, so the pair
    // stays about centred for the usual three- to five-digit amounts.
    SceneObject& o = engine::createUiObject(window, name, kCentre, {130, y}, {300, 64});
    engine::UiText& t = engine::addText(o, "", 48, TextAlignment::MiddleLeft, kValueInk);
    t.setBold(true);
    t.setWrap(false);
    icon(o, "CoinResmi", "Ui/icon_coin", {0, 0.5f}, {-36, 0}, 60);
    return o;
}

engine::UiButton& button(SceneObject& window, const char* name, const char* labelName, Vec2 at,
                         Vec2 size, const char* face, const char* iconPicture) {
    SceneObject& o = engine::createUiObject(window, name, kCentre, at, size);
    engine::addImage(o, {1, 1, 1, 1}, face).setSliceBorder(kButtonBorder);
    engine::UiButton& b = o.addComponent<engine::UiButton>();
    b.disabledColor = kDisabledFace;
    o.addComponent<ButonSes>();
    float iconSize = size.y * 0.62f;
    float left = iconPicture ? iconSize + 22 : 16;
    SceneObject& text = engine::createStretched(o, labelName);
    // One line that shrinks to fit: a label on two cramped lines reads worse than a smaller one.
    text.getComponent<engine::RectTransform>()->setOffsets({left, 4}, {-14, -4});
    whiteLabel(text, 28, false);
    if (iconPicture) icon(o, "Ikon", iconPicture, {0, 0.5f}, {18 + iconSize / 2, 2}, iconSize);
    return b;
}

engine::UiButton& videoButton(SceneObject& window, Vec2 at) {
    Vec2 size{440, 84};
    SceneObject& o = engine::createUiObject(window, "RewardButton", kCentre, at, size);
    engine::addImage(o, {1, 1, 1, 1}, kGreen).setSliceBorder(kButtonBorder);
    engine::UiButton& b = o.addComponent<engine::UiButton>();
    b.disabledColor = kDisabledFace;
    o.addComponent<ButonSes>();
    icon(o, "Ikon", "Ui/icon_play", {0, 0.5f}, {50, 2}, 56);
    SceneObject& caption = engine::createStretched(o, "RewardVideoText");
    caption.getComponent<engine::RectTransform>()->setOffsets({90, 8}, {-170, -8});
    whiteLabel(caption, 26).setAlignment(TextAlignment::MiddleLeft);
    SceneObject& offer = engine::createStretched(o, "RewardCoinText");
    offer.getComponent<engine::RectTransform>()->setOffsets({280, 8}, {-22, -8});
    whiteLabel(offer, 34).setAlignment(TextAlignment::MiddleRight);
    return b;
}

}  // namespace yokus::panel_parts
