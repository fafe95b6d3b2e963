#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/input_bindings.h"
#include "platform/core/math.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

// A text that shows the keys of an action as the player has bound them ("→ (Pad A)"), after the
// translation of `captionKey` and ": " when one is given; it follows every rebinding.
class KeyHint : public engine::Behaviour<KeyHint> {
  public:
    std::string action;
    std::string captionKey;
    void lateUpdate() override;

  private:
    // What the text was made from: it is made again only when the binding or language changes.
    engine::Binding shownBinding_;
    std::string shownLanguage_;
    bool shown_ = false;
};

// The controls panel ("TuslarPanel"), opened from the settings panel's "TuslarButon": a row per
// rebindable action with its keyboard keys ("TusKlavye0" ..) and gamepad buttons ("TusKol0" ..).
// A press on one waits for the next key (or gamepad button), which becomes the action's; the
// back key cancels the wait ("TusIptalButton"). "TusSifirlaButton" puts every default back,
// "KapatButon" closes the panel.
class TusAtama : public engine::Behaviour<TusAtama> {
  public:
    engine::Handle<engine::SceneObject> panel;
    engine::Handle<engine::SceneObject> band;  // the settings' band that opens the panel

    void Ac();
    void Kapat();
    // Waits for a key (pad: a gamepad button) for the action in row `row`.
    void Bekle(int row, bool pad);
    void Iptal();
    void Sifirla();
    bool waiting() const { return waitRow_ >= 0; }

    // Labels the settings' band.
    void start() override;
    void update() override;

  private:
    void relabel();
    int waitRow_ = -1;
    bool waitPad_ = false;
};

// The panel on its own canvas over the settings, hidden, and the settings' band that opens it.
TusAtama& buildControlsPanel(engine::Engine& e, engine::SceneObject& settingsWindow);
// A key hint text `name` at `at` under `parent` (centred, white with a shadow, shrinking to fit).
engine::SceneObject& keyHint(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                             const char* action, const char* captionKey = "");

}  // namespace yokus
