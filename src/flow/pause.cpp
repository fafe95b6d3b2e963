// The pause panel: opening it shows the panel and freezes the game once the opening has been
// seen; resume, retry and back all let time run again.
#include "flow/pause.h"

#include "core/settings_keys.h"
#include "level/level_end.h"
#include "platform/core/animation.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/routine.h"
#include "platform/ui/ui_graphics.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"

namespace yokus {

namespace pause_panel {

// Without a language component each label is set to an empty string, so no older text stays on the
// panel.
void label(engine::SceneObject* panel, const DilAyarla* dil) {
    if (!panel) return;
    static constexpr std::pair<const char*, const char*> labels[] = {
        {"PauseBaslik", "pause_baslik"},
        {"PanelText", "pause_panel"},
        {"KapatText", "pause_geri"},
        {"ResumeText", "pause_resume"},
        {"RetryText", "pause_retry"}};
    for (auto [name, key] : labels)
        SetLabelText(panel->findDescendant(name), dil ? dil->g(key) : std::string());
}

engine::Routine freezeAfterOpening(engine::Engine& e) {
    co_await engine::WaitSeconds{0.4f};
    e.time().setTimeScale(0);
}

void delayedAd(engine::Engine& e) {
    if (!keys::adsOn(e)) return;
    if (LevelEnd* end = LevelEnd::of(e)) end->UzaktanReklamGoster();
}

// Needed before the scene loads again, since the time scale and the stored keys are what the new
// run starts from. Only a distance world has its level put back to 1; in other worlds the stored
// level stays, so the same one can be repeated.
void prepareRetry(engine::Engine& e) {
    e.time().setTimeScale(1);
    int world = keys::hangidunya().read(e);
    if (world::isDistanceWorld(world)) {
        keys::hangidunya().write(e, world);
        keys::hangilevel(world).write(e, 1);
        keys::Anasayfami().write(e, values::hayir);
    }
    delayedAd(e);
}

void retry(engine::Engine& e) {
    prepareRetry(e);
    e.loadScene(e.activeScene());
}

void exit(engine::Engine& e) {
    e.time().setTimeScale(1);
    delayedAd(e);
    e.loadScene("DunyaSec");
}

}  // namespace pause_panel

void Pause::start() {
    // If the object or its component is absent, dil stays empty and Pausing shows the panel with
    // blank labels.
    if (engine::SceneObject* o = engine().find("_CokluDil"))
        if (auto* d = o->getComponent<DilAyarla>()) dil = d->handle<DilAyarla>();
}

// A handle added to this class belongs here too, so that cloning can treat it like the others.
void Pause::visitReferences(engine::CloneMap& map) {
    map(dil);
    map(PauseMen);
    map(loadingText);
}

void Pause::Pausing() {
    engine::SceneObject* panel = PauseMen.get();
    if (!panel) return;
    panel->setActive(true);
    pause_panel::label(panel, dil.get());
    // The animation plays on the panel's first child, the window, and on the panel itself only if
    // it has no children.
    engine::SceneObject& window = panel->childCount() > 0 ? *panel->child(0) : *panel;
    auto* animator = window.getComponent<engine::Animator>();
    if (!animator) animator = &window.addComponent<engine::Animator>();
    animator->setController(
        engine::AnimationController::load(resources(), "Animasyon/OyverEkrani"));
    animator->play("Oyver");
    // Drops a freeze still pending from an earlier press, so that at most one is waiting and
    // freeze_ names the one Resume has to stop.
    stopRoutine(freeze_);
    freeze_ = startRoutine(pause_panel::freezeAfterOpening(engine()));
}

// The pending freeze is stopped first; otherwise a quick resume would be followed by time stopping
// again.
void Pause::Resume() {
    stopRoutine(freeze_);
    freeze_ = 0;
    engine().time().setTimeScale(1);
    if (PauseMen) PauseMen->setActive(false);
}

void Pause::Retry() {
    pause_panel::retry(engine());
}

void Pause::Exit() {
    pause_panel::exit(engine());
}

}  // namespace yokus
