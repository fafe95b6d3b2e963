#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace engine {
class SceneObject;
}

namespace yokus {

// The dropper of the endless fuel world ("_Level5ParcaDus"): the level runtime moves it ahead of
// and above the vehicle and asks for a drop every physics step; a drop waits for its delay, which
// shortens as the run goes on.
class Level5ParcaDus : public engine::Behaviour<Level5ParcaDus> {
  public:
    std::vector<engine::Handle<engine::SceneObject>> malzemeler;
    bool bekle = false;  // a drop is waiting for its delay
    int dnesne = 0;      // the drop counter value used for the last delay

    // Starts one drop unless one is waiting.
    void Olustur();
    void visitReferences(engine::CloneMap& map) override;

    // The wait after the drop with counter value n (below 200).
    static float delayAfter(int n);

  private:
    engine::Routine drop();
};

}  // namespace yokus
