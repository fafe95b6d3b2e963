/*
 * Sets up the start scene and moves on to the main one. buildLoadingScene creates the language
 * object, the picture and the text under fixed names, and the two components find them by those
 * names at run time.
 */
#include "ui/loading_screen.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"
#include "ui/ses_yoneticisi.h"

namespace yokus {

using engine::SceneObject;

void Yukleniyor::start() {
    engine::Engine& e = engine();
    // Without the language component the text is left empty and the main scene is loaded all the
    // same.
    if (SceneObject* o = e.find("_CokluDil"))
        if (auto* language = o->getComponent<DilAyarla>()) dil = language->handle<DilAyarla>();
    SceneObject* label = e.find("YukleniyorText");
    if (dil)
        SetLabelText(label, dil->g("oyun_yukleniyor"));
    else
        SetLabelText(label, "");
    e.loadScene("Level0");
}

// The first picture stays for 0.3 s. After that the wait is 1.3 times the current frame: at a
// steady 0.02 s it is 0.026, then 0.006, then -0.014, so the picture changes on every second
// frame.
void oynat::update() {
    timeLeft -= time().deltaTime();
    if (timeLeft >= 0) return;
    // The number is also the picture's name; the scene starts with "0", so the first change shows
    // "1".
    resimadi = (resimadi + 1) % 3;
    if (SceneObject* picture = find("ResimObjesi"))
        if (auto* image = picture->getComponent<engine::UiImage>())
            image->setPicture(std::to_string(resimadi));
    timeLeft = 1.3f * time().deltaTime();
}

void buildLoadingScene(engine::Engine& e) {
    e.createObject("_CokluDil").addComponent<DilAyarla>();
    buildSoundManager(e);
    SceneObject& canvas = engine::createCanvas(e, "YukleniyorEkrani");
    engine::addImage(engine::createStretched(canvas, "Arkaplan"), {1, 1, 1, 1},
                     "Backgrounds/0/sky");
    SceneObject& picture =
        engine::createUiObject(canvas, "ResimObjesi", {0.5f, 0.5f}, {0, 40}, {384, 240});
    engine::addImage(picture, {1, 1, 1, 1}, "0").setPreserveAspect(true);
    picture.addComponent<oynat>();
    SceneObject& text =
        engine::createUiObject(canvas, "YukleniyorText", {0.5f, 0.5f}, {0, -130}, {600, 70});
    auto& label =
        engine::addText(text, "", 44, engine::TextAlignment::MiddleCenter, {1, 0.99f, 0.96f, 1});
    label.setBold(true);
    label.setShadow({0, 0, 0, 0.45f});
    canvas.addComponent<Yukleniyor>();
}

}  // namespace yokus
