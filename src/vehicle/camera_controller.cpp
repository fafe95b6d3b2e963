/*
 * Switches the camera object between two components by camState: SmoothFollow2D to follow,
 * SabitKameraOdakla for a fixed view, never both on. start() applies the state once; after a later
 * change of camState, initCamera must be called again.
 */
#include "vehicle/camera_controller.h"

#include "platform/core/clone_map.h"
#include "vehicle/smooth_follow_2d.h"

namespace yokus {

void CameraController::visitReferences(engine::CloneMap& map) {
    map(cam);
    map(cameraOdak);
}

void CameraController::initCamera() {
    bool follow;
    engine::Vec3 focus;
    switch (camState) {
        case CamState::FirstMenu:
            follow = false, focus = {313, 52, -28.2f};
            break;
        case CamState::ProtectHead:
            follow = false, focus = {27.4f, 64.6f, -28.2f};
            break;
        case CamState::Fall:
            follow = true;
            break;
        default:
            // The remaining states leave both components and the focus untouched.
            return;
    }
    if (cam) {
        if (auto* f = cam->getComponent<SmoothFollow2D>()) f->setEnabled(follow);
        if (auto* s = cam->getComponent<SabitKameraOdakla>()) s->setEnabled(!follow);
    }
    if (!follow && cameraOdak) cameraOdak->setPosition(focus);
}

}  // namespace yokus
