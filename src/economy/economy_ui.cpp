/*
 * Small builders that give the economy's panels one look on top of the engine's UI calls. Each
 * creates its object under the given parent, sets its colours, picture and text style, and returns
 * it for the caller to fill or hook up. Texts start empty. Decorative parts are taken out of
 * raycasting, so they don't catch clicks meant for what lies below them.
 */
#include "economy/economy_ui.h"

namespace yokus::economy_ui {

using engine::SceneObject;
using engine::Vec2;

// The frame is created first so that it is drawn behind the face. A face of 420 x 470 with a
// border of 6 gets a frame of 432 x 482. As the two are siblings, hiding or moving the returned
// face leaves the frame where it is.
SceneObject& card(SceneObject& parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size,
                  float border, engine::Color face) {
    // The frame is a sibling behind the face, so the face's own children keep their places.
    SceneObject& frame = engine::createUiObject(parent, name + "Cerceve", anchor, at,
                                                size + Vec2{2 * border, 2 * border});
    engine::addImage(frame, kFrame).setRaycastTarget(false);
    // The name is moved only here, after the frame's name has been built from it.
    SceneObject& inner = engine::createUiObject(parent, std::move(name), anchor, at, size);
    engine::addImage(inner, face);
    return inner;
}

SceneObject& label(SceneObject& parent, std::string name, Vec2 at, Vec2 size, int fontSize,
                   engine::Color color, engine::TextAlignment align) {
    SceneObject& o = engine::createUiObject(parent, std::move(name), kCentre, at, size);
    auto& t = engine::addText(o, "", fontSize, align, color);
    t.setBold(true);
    t.setRaycastTarget(false);
    return o;
}

SceneObject& picture(SceneObject& parent, std::string name, std::string path, Vec2 at, Vec2 size) {
    SceneObject& o = engine::createUiObject(parent, std::move(name), kCentre, at, size);
    auto& img = engine::addImage(o, kWhite, std::move(path));
    // The size is a box the picture is fitted into. A caller who wants it stretched turns this off
    // again, as the wheel's ribbon does.
    img.setPreserveAspect(true);
    img.setRaycastTarget(false);
    return o;
}

engine::UiButton& button(SceneObject& parent, std::string name, std::string labelName,
                         std::string pic, Vec2 anchor, Vec2 at, Vec2 size, int fontSize) {
    // The caption is left empty, and the label gets the caller's name so that a translation can
    // find it later.
    engine::UiButton& b =
        engine::createButton(parent, std::move(name), "", anchor, at, size, std::move(labelName));
    SceneObject& o = b.gameObject();
    o.getComponent<engine::UiImage>()->setPicture(std::move(pic));
    if (auto* t = o.child(0)->getComponent<engine::UiText>()) {
        t->setFontSize(fontSize);
        t->setBold(true);
        t->setColor(kWhite);
        t->setRaycastTarget(false);
    }
    return b;
}

SceneObject& priceTag(SceneObject& parent, std::string name, Vec2 at, Vec2 size) {
    SceneObject& tag = engine::createUiObject(parent, std::move(name), kCentre, at, size);
    engine::addImage(tag, kWhite, "Ui/price_tag").setRaycastTarget(false);
    // The tag's coin sits at its left end; the amount fills the rest.
    SceneObject& amount = engine::createStretched(tag, "Fiyat");
    // The left inset and the font follow the tag's height: a tag 50 high keeps 45 free for the
    // coin and writes the amount at size 25.
    amount.getComponent<engine::RectTransform>()->setOffsets({size.y * 0.9f, 0}, {-8, 0});
    auto& t = engine::addText(amount, "", static_cast<int>(size.y * 0.5f),
                              engine::TextAlignment::MiddleCenter, kWhite);
    t.setBold(true);
    t.setRaycastTarget(false);
    return tag;
}

}  // namespace yokus::economy_ui
