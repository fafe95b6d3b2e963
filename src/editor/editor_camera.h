#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace yokus {

// The editor's camera on "Main Camera": the mouse wheel zooms, a drag on the road (not on a
// panel) pans, and frame() puts a whole road into the part of the screen between the panels.
class EditorCamera : public engine::Behaviour<EditorCamera> {
  public:
    static constexpr float kNearest = 10, kFarthest = 1500;
    // The part of the screen the road shows in, as fractions of the screen from its upper left.
    engine::Vec2 viewFrom{0.28f, 0.2f}, viewTo{0.75f, 0.76f};
    float wheelStep = 1.15f;  // zoom factor per wheel notch

    void start() override;
    void onDestroy() override;
    void update() override;

    // Frames the box from `min` to `max` with a margin around it.
    void frame(engine::Vec2 min, engine::Vec2 max);
    // Steps away from (factor > 1) or towards the play plane.
    void zoom(float factor);
    // World units per screen pixel at the play plane.
    float unitsPerPixel() const;

  private:
    void onPointer(int phase, engine::Vec2 at);

    int listener_ = 0;
    bool dragging_ = false;
    engine::Vec2 last_{0, 0};
};

}  // namespace yokus
