#pragma once

#include <optional>

#include "level/run_recording.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace yokus {

// The ghost of the best run: in a level (or distance world) with a kept best run, a translucent
// copy of the vehicle's pictures drives along where the best run was at the same moment of the
// run. It is only drawn (no body, no collider) and fades while it overlaps the player's vehicle;
// it fades away when the best run has ended, and when the run it drives along with has.
// The setting "GhostShown" switches it off; `forceNext` shows it in the next run whatever the
// setting says (the result panel's offer to race a new best).
class GhostCar : public engine::Behaviour<GhostCar> {
  public:
    static constexpr float kAlpha = 0.45f;
    static constexpr float kFadeOut = 0.5f;  // seconds it takes to fade away at an end
    bool forceNext = false;

    void lateUpdate() override;

    bool shown() const { return static_cast<bool>(root_); }
    // The recording it follows in the current run, if any.
    const RunRecording* following() const { return best_ ? &*best_ : nullptr; }
    engine::SceneObject* ghostBody() const { return body_.get(); }
    float alpha() const { return alpha_; }

  private:
    void startRun();
    void build();
    void place();
    void fadeTo(float alpha);

    int run_ = 0;
    bool wanted_ = false;
    std::optional<RunRecording> best_;
    engine::Handle<engine::SceneObject> root_, body_, rear_, front_;
    float alpha_ = kAlpha;
    float done_ = 0;  // seconds since the best run, or this run, ended
};

}  // namespace yokus
