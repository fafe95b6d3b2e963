/*
 * Plays the opening and closing animations of menu panels. Closing takes two calls:
 * playPanelClosing only starts the animation, and the panel stays active until
 * hidePanelAfterClosing has run.
 */
#include "ui/panel_animation.h"

#include "platform/core/animation.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace yokus {

namespace {

// A panel without children is animated itself. The animator is added once and reused, but its
// controller is set at each call because opening and closing use different ones.
void play(engine::Engine& e, engine::SceneObject& panel, const char* controller,
          const char* state) {
    engine::SceneObject& window = panel.childCount() > 0 ? *panel.child(0) : panel;
    auto* animator = window.getComponent<engine::Animator>();
    if (!animator) animator = &window.addComponent<engine::Animator>();
    animator->setController(engine::AnimationController::load(e.resources(), controller));
    animator->play(state);
}

}  // namespace

void openPanelAnimated(engine::Engine& e, engine::SceneObject& panel) {
    panel.setActive(true);
    play(e, panel, "Animasyon/OyverEkrani", "Oyver");
}

void playPanelClosing(engine::Engine& e, engine::SceneObject& panel) {
    play(e, panel, "Animasyon/OyverEkraniKapat", "OyverKapat");
}

engine::Routine hidePanelAfterClosing(engine::Handle<engine::SceneObject> panel) {
    co_await engine::WaitSeconds{0.3f};
    // The panel may be gone after the wait, so the handle is checked again here.
    if (panel) panel->setActive(false);
}

}  // namespace yokus
