#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

// A run on one of the player's own roads (world 7), on "_OzelLevel" of the main scene: it times
// the run in physics steps, keeps the best time of a stored level when the finish is reached, and
// during an editor play-test (level 0) shows the play-test bar, whose buttons (and the back key)
// return to the editor, and lets the driving bot take the pedals.
class CustomRun : public engine::Behaviour<CustomRun> {
  public:
    static CustomRun* of(engine::Engine& engine);

    // The play-test bar ("TestCubugu"), set by the scene.
    engine::Handle<engine::SceneObject> testBar;

    // A custom run starts: the clock goes back to 0.
    void begin();
    // The run reached the finish: the time is kept as the level's best if it beats it, and
    // shown on the result panel.
    void completed();
    // Hundredths of a second of the run so far.
    int hundredths() const;

    void fixedUpdate() override;
    void update() override;
    void visitReferences(engine::CloneMap& map) override;

    // The play-test bar's buttons.
    void BackToEditor();
    void ToggleBot();

    // Whether the run on screen is an editor play-test.
    static bool playTesting(engine::Engine& engine);
    // Whether the run is one of the player's own levels (play-test included).
    static bool custom(engine::Engine& engine);

  private:
    int steps_ = 0;
};

// "_OzelLevel" with its play-test bar on `canvas`.
CustomRun& buildCustomRun(engine::Engine& engine, engine::SceneObject& canvas);

// Starts level `level` of world 7 once the main scene's own first-frame steps ran.
void playCustomLevelAtFirstFrame(engine::Engine& engine, int level);

}  // namespace yokus
