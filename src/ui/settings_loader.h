#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace yokus {

// Puts the player's stored display and sound choices into effect when the scene starts: the
// distance bar shown or not, the window, the start marker "Loaded", then (once the frame's own
// set-up has run) the engine and music volumes.
class SettingsLoader : public engine::Behaviour<SettingsLoader> {
  public:
    engine::Handle<engine::SceneObject> distanceSlider;

    void start() override;
    void visitReferences(engine::CloneMap& map) override;

  private:
    engine::Routine load();
};

}  // namespace yokus
