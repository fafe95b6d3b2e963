/*
 * Builds the full-screen screens that the local services lay over the game, and the labels,
 * buttons and windows on them. createServiceOverlay makes the canvas; the other helpers hang
 * centred children on the parent they are given. The canvas carries a component that holds the
 * game's time while it is enabled and gives the hold back when it is disabled or destroyed.
 */
#include "platform/services/service_overlay.h"

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/services/service_content.h"
#include "platform/ui/ui_builder.h"

namespace engine {

namespace {

constexpr int kOverlayOrder = 1000;  // above every panel of the game

// A full-screen screen of a service pauses the game for as long as it is up, as a phone does
// to a game under an ad: no game time, no game input, and whatever the fingers held (the
// pedals) is let go.
class ServiceScreenPause : public Behaviour<ServiceScreenPause> {
  public:
    void onEnable() override {
        // A second enable keeps the hold already taken; taking another would overwrite its id, and
        // the first could then not be released.
        if (id_) return;
        id_ = engine().time().holdPause(gameObject().name());
        Input::of(engine()).releasePointersNextFrame();
    }
    void onDisable() override { release(); }
    void onDestroy() override { release(); }

  private:
    void release() {
        if (id_) engine().time().releasePause(id_);
        id_ = 0;
    }
    // 0 means no hold. release() resets it, so a disable followed by a destroy gives the hold back
    // once.
    int id_ = 0;
};

}  // namespace

SceneObject& createServiceOverlay(Engine& engine, const std::string& name, Color backdrop) {
    SceneObject& canvas = createCanvas(engine, name, kOverlayOrder);
    canvas.keepOnSceneLoad();
    addImage(createStretched(canvas, "Backdrop"), backdrop);
    canvas.addComponent<ServiceScreenPause>();
    return canvas;
}

const char* serviceText(Engine& engine, const char* turkish, const char* english) {
    return engine.application().interfaceLanguage() == "tr" ? turkish : english;
}

// The result refers into `text`, so it lasts only as long as the ServiceText passed in.
const std::string& serviceText(Engine& engine, const ServiceText& text) {
    return engine.application().interfaceLanguage() == "tr" ? text.turkish : text.english;
}

UiText& overlayLabel(SceneObject& parent, const std::string& name, const std::string& text, Vec2 at,
                     Vec2 size, int fontSize, Color color) {
    SceneObject& o = createUiObject(parent, name, {0.5f, 0.5f}, at, size);
    UiText& t = addText(o, text, fontSize, TextAlignment::MiddleCenter, color);
    t.setWrap(true);
    return t;
}

UiButton& overlayButton(SceneObject& parent, const std::string& name, const std::string& text,
                        Vec2 at, Vec2 size, const std::string& picture) {
    UiButton& b = createButton(parent, name, text, {0.5f, 0.5f}, at, size, name + "Text");
    if (auto* image = b.gameObject().getComponent<UiImage>()) image->setPicture(picture);
    // createButton gives a button one child, its label, so child(0) is the text; another child
    // added before it would break this lookup.
    if (auto* label = b.gameObject().child(0)->getComponent<UiText>()) {
        label->setColor({1, 1, 1, 1});
        label->setBold(true);
        label->setFontSize(26);
    }
    return b;
}

SceneObject& overlayWindow(SceneObject& overlay, Vec2 size) {
    // The shadow is 2 units larger on each side and moved 6 right and 8 down, so it reaches 8
    // units past the window's right edge and 10 past its bottom, while its left and top edges stay
    // behind the window.
    SceneObject& shadow =
        createUiObject(overlay, "Shadow", {0.5f, 0.5f}, {6, -8}, {size.x + 4, size.y + 4});
    addImage(shadow, {0, 0, 0, 0.35f});
    SceneObject& window = createUiObject(overlay, "Window", {0.5f, 0.5f}, {}, size);
    addImage(window, {0.98f, 0.98f, 0.97f, 1});
    return window;
}

}  // namespace engine
