// The screen controller's pause panel: the pause button (or the back key during a run) opens
// it, and resume, retry and back leave it with time running again.
#include "core/game_manager.h"
#include "flow/pause.h"
#include "flow/ui_yonetimi.h"
#include "level/custom_run.h"
#include "level/level_end.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "ui/dil_ayarla.h"
#include "ui/key_bindings.h"

namespace yokus {

void UiYonetimi::OpenPausePanel() {
    engine::SceneObject* panel = pausePanel.get();
    if (!panel) return;
    openPanel(panel);
    pause_panel::label(panel, DilAyarla::instace);
    stopRoutine(pauseFreeze_);
    pauseFreeze_ = startRoutine(pause_panel::freezeAfterOpening(engine()));
}

void UiYonetimi::Resume() {
    stopRoutine(pauseFreeze_);
    pauseFreeze_ = 0;
    engine().time().setTimeScale(1);
    if (pausePanel) pausePanel->setActive(false);
}

// The main scene would come back on its first menu if reloaded, so with the menus the run
// starts again in place, as the result panels' retry does.
void UiYonetimi::Retry() {
    if (!hasMenus()) {
        pause_panel::retry(engine());
        return;
    }
    pause_panel::prepareRetry(engine());
    stopRoutine(pauseFreeze_);
    if (pausePanel) pausePanel->setActive(false);
    RetryButton();
}

// Leaving cancels the pending freeze, like resume and retry. With the menus the run is left in
// place, the way the result panels' back button leaves it: its display goes and the list it was
// started from (a world's level grid, the distance worlds) shows again.
void UiYonetimi::Exit() {
    stopRoutine(pauseFreeze_);
    pauseFreeze_ = 0;
    if (backFromCustomRun()) return;
    if (!hasMenus()) {
        pause_panel::exit(engine());
        return;
    }
    engine::Engine& e = engine();
    e.time().setTimeScale(1);
    pause_panel::delayedAd(e);
    if (pausePanel) pausePanel->setActive(false);
    LevelFailedBackButton();
}

void UiYonetimi::pauseKeys() {
    engine::Engine& e = engine();
    // A run that has ended shows its result panel instead of the pause button.
    LevelEnd* end = LevelEnd::of(e);
    if (pauseButton && pauseButton->activeSelf() && end && end->oyundurdumu)
        pauseButton->setActive(false);
    if (!pausePanel || CustomRun::playTesting(e)) return;
    engine::Input& in = engine::Input::of(e);
    bool running = GameMManager::playing() && pauseButton && pauseButton->activeInHierarchy();
    // A run pauses when the player turns to another window.
    if (in.focusLost() && running && !pausePanel->activeSelf()) OpenPausePanel();
    // The pause key pauses a run and resumes it from the panel (the back key taps the pause and
    // resume buttons themselves).
    if (!in.actionDown(kPauseAction)) return;
    if (pausePanel->activeSelf())
        Resume();
    else if (running)
        OpenPausePanel();
}

}  // namespace yokus
