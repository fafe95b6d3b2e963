/*
 * Shifts a camera in lateUpdate so that a chosen object stands at a set place on the screen. One
 * behaviour follows the object with the target tag, found at the end of a frame after start or
 * later if still missing; the other follows the camera controller's focus object.
 */
#include "vehicle/smooth_follow_2d.h"

#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "vehicle/camera_controller.h"
#include "vehicle/car_controller.h"

namespace yokus {

void placeCameraOver(engine::SceneObject& camera, engine::Vec3 kept, CameraFocusFields& fields) {
    auto* cam = camera.getComponent<engine::Camera>();
    if (!cam) return;
    // The world point now seen at the wanted screen place. Moving the camera by the difference
    // brings the kept point there: w.x 5 and kept.x 8 move it by 3.
    engine::Vec3 w = cam->viewportToWorldPoint(fields.position);
    // A smoothing step with smoothing time 0 arrives at once.
    camera.setPosition(camera.position() + (kept - w));
    fields.velocity = {};
}

void SmoothFollow2D::visitReferences(engine::CloneMap& map) {
    map(target);
}

void SmoothFollow2D::start() {
    startRoutine(takeTargetAtEndOfFrame());
}

engine::Routine SmoothFollow2D::takeTargetAtEndOfFrame() {
    co_await engine::WaitEndOfFrame{};
    if (engine::SceneObject* t = engine().findWithTag(targetTag)) target = t->handle();
}

void SmoothFollow2D::lateUpdate() {
    if (!target && CarController::instance)
        if (engine::SceneObject* t = engine().findWithTag(targetTag)) target = t->handle();
    if (target) placeCameraOver(gameObject(), target->position(), *this);
}

void SabitKameraOdakla::lateUpdate() {
    auto* cc = CameraController::instance;
    if (cc && cc->cameraOdak) placeCameraOver(gameObject(), cc->cameraOdak->position(), *this);
}

}  // namespace yokus
