#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Engine;
class SceneObject;
class UiText;
}  // namespace engine

namespace yokus {

class DilAyarla;
class UiYonetimi;

// The pause panel for scenes that carry it without the screen controller: the same panel, its
// labels read through the scene's own language component.
class Pause : public engine::Behaviour<Pause> {
  public:
    engine::Handle<DilAyarla> dil;                 // "_CokluDil", found at the first frame
    engine::Handle<engine::SceneObject> PauseMen;  // the pause panel
    std::string menuLevelName = "MainMenu";        // not consulted
    engine::Handle<engine::UiText> loadingText;    // not consulted

    void start() override;
    void visitReferences(engine::CloneMap& map) override;

    // Shows the panel; the game freezes once its opening has been seen.
    void Pausing();
    void Resume();
    void Retry();
    void Exit();

  private:
    engine::RoutineId freeze_ = 0;
};

// What both pause panels share.
namespace pause_panel {

// The panel's labels in the language of `dil` (none without one).
void label(engine::SceneObject* panel, const DilAyarla* dil);
// Waits until the panel's opening has been seen, then stops game time.
engine::Routine freezeAfterOpening(engine::Engine& engine);
// The level runtime's delayed ad (or the one-time review request), when ads are on.
void delayedAd(engine::Engine& engine);
// Before a run starts again: time runs, a distance world starts from its first stretch, and
// the delayed ad is asked for.
void prepareRetry(engine::Engine& engine);
// Starts the run again by reloading the scene.
void retry(engine::Engine& engine);
// Leaves for the world select.
void exit(engine::Engine& engine);

}  // namespace pause_panel

// The pause button in the top right corner, left of the coin counter, and the pause panel
// ("PausePanel": title, text, resume, retry and back buttons), both hidden, bound to the
// controller.
void buildPausePanel(engine::Engine& engine, UiYonetimi& controller);
// The scene's pause button and panel answer to a stand-alone `Pause` on the panel's canvas
// instead of the controller (the world-select scene).
void usePausePanelOfTheScene(engine::Engine& engine, UiYonetimi& controller);

}  // namespace yokus
