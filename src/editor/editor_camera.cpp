/*
 * Moves the camera over the play plane at z = 0 and keeps it on the negative side, so its distance
 * from the plane is the zoom. Pointer events come through the listener that start() adds and
 * onDestroy() removes, and the wheel is read in update(). Drags turn pixels into world steps with
 * unitsPerPixel(), while zoom() and frame() hold the distance between kNearest and kFarthest.
 */
#include "editor/editor_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"

namespace yokus {

using engine::PointerEvent;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kMargin = 1.15f;
constexpr float kDegrees = 3.14159265f / 180;
}  // namespace

void EditorCamera::start() {
    listener_ = engine::Input::of(engine()).addPointerListener(
        [this](const PointerEvent& e) { onPointer(static_cast<int>(e.phase), e.position); });
}

void EditorCamera::onDestroy() {
    if (listener_) engine::Input::of(engine()).removeListener(listener_);
    listener_ = 0;
}

void EditorCamera::update() {
    float turn = engine::Input::of(engine()).wheel();
    if (turn != 0) zoom(std::pow(wheelStep, -turn));
}

float EditorCamera::unitsPerPixel() const {
    auto* cam = gameObject().getComponent<engine::Camera>();
    if (!cam) return 0;
    float pixels = cam->pixelSize().y;
    // Half the visible height at the plane: at z = -100 with a 60 degree view it is 57.7, so 1000
    // pixels give about 0.115 units each.
    float half = std::fabs(gameObject().position().z) * std::tan(cam->fieldOfView * kDegrees / 2);
    return pixels > 0 ? 2 * half / pixels : 0;
}

void EditorCamera::onPointer(int phase, Vec2 at) {
    switch (static_cast<PointerEvent::Phase>(phase)) {
        case PointerEvent::Phase::Down:
            // Only a press on the road itself pans: panels keep their presses.
            dragging_ = engine::UiSystem::of(engine()).graphicAt(at) == nullptr;
            last_ = at;
            break;
        case PointerEvent::Phase::Move:
            if (dragging_) {
                float k = unitsPerPixel();
                // The camera goes against the pointer in x so that the road follows it; y keeps
                // its sign because screen y grows downwards.
                gameObject().translate(Vec3(-(at.x - last_.x) * k, (at.y - last_.y) * k, 0));
                last_ = at;
            }
            break;
        default:
            dragging_ = false;
            break;
    }
}

void EditorCamera::zoom(float factor) {
    Vec3 p = gameObject().position();
    float distance = std::clamp(std::fabs(p.z) * factor, kNearest, kFarthest);
    gameObject().setPosition(Vec3(p.x, p.y, -distance));
}

void EditorCamera::frame(Vec2 min, Vec2 max) {
    auto* cam = gameObject().getComponent<engine::Camera>();
    if (!cam) return;
    float t = std::tan(cam->fieldOfView * kDegrees / 2), aspect = cam->aspect();
    Vec2 share = viewTo - viewFrom, centre = (viewFrom + viewTo) * 0.5f;
    float w = std::max(max.x - min.x, 1.0f) * kMargin, h = std::max(max.y - min.y, 1.0f) * kMargin;
    // Each term is the distance at which the box fills its share of the view, and the larger one
    // fits both. With t 0.5, aspect 2 and a 100 by 20 box, the width needs 115 / 0.94 = 122 and
    // the height 23 / 0.56 = 41, so 122 is taken.
    float distance = std::max(w / (2 * share.x * aspect * t), h / (2 * share.y * t));
    distance = std::clamp(distance, kNearest, kFarthest);
    float halfH = distance * t, halfW = halfH * aspect;
    Vec2 mid = (min + max) * 0.5f;
    // The box's middle appears at the middle of the view part of the screen.
    float x = mid.x - (centre.x - 0.5f) * 2 * halfW;
    float y = mid.y + (centre.y - 0.5f) * 2 * halfH;
    gameObject().setPosition(Vec3(x, y, -distance));
}

}  // namespace yokus
