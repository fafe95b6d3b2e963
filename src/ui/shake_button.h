#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace yokus {

// A button that draws the eye: it rests for 2 s, then shakes for 2 s (two shakes of 1 s each,
// fading out) and starts over. A fixed button shakes around wherever it is and is never put
// back; any other returns to the place it had at creation.
class ShakeButton : public engine::Behaviour<ShakeButton> {
  public:
    bool isFixed = false;

    void awake() override;
    void lateUpdate() override;

  private:
    engine::Vec2 position() const;
    void place(engine::Vec2 p);

    engine::Vec2 start_{};
    float _timer = 0;
    float shakeLeft_ = 0;  // seconds of the running shake
    engine::Vec2 shakeCentre_{};
};

}  // namespace yokus
