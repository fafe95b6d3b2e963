#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/core/single_instance.h"

namespace yokus {

// What both camera behaviours share: where the kept object should appear (x and y as screen
// fractions from the lower left, z as its distance in front of the camera) and the placement
// that puts it there within the frame.
struct CameraFocusFields {
    engine::Vec3 velocity;
    float startDelay = 0.03f;  // not used by the movement
    std::string targetTag = "Player";
    engine::Vec3 position{0.3f, 0.5f, 20};
};

// Moves `camera` so that the world point `kept` stands at the screen point `fields.position`.
void placeCameraOver(engine::SceneObject& camera, engine::Vec3 kept, CameraFocusFields& fields);

// The follow camera on "Main Camera": keeps the vehicle in view while driving.
class SmoothFollow2D : public engine::Behaviour<SmoothFollow2D>, public CameraFocusFields {
  public:
    engine::Handle<engine::SceneObject> target;

    void start() override;
    void lateUpdate() override;
    void visitReferences(engine::CloneMap& map) override;

  private:
    engine::Routine takeTargetAtEndOfFrame();
};

// The fixed-focus camera: keeps the camera controller's focus object in view (first menu,
// tire rain).
class SabitKameraOdakla : public engine::SingleInstance<SabitKameraOdakla>,
                          public CameraFocusFields {
  public:
    void lateUpdate() override;
};

}  // namespace yokus
