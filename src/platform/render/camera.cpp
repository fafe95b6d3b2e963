/*
 * Converts points between world, viewport and screen for a camera that looks straight along z; its
 * object's rotation plays no part. The two viewport conversions hold the arithmetic, built on
 * halfHeightAt and aspect, and the pixel versions scale by pixelSize.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/video_system.h"

namespace engine {

Camera* Camera::main(Engine& engine) {
    // A disabled camera on that object is passed over in favour of the general search.
    if (SceneObject* o = engine.find("Main Camera"))
        if (auto* c = o->getComponent<Camera>(); c && c->enabled()) return c;
    return engine.findComponent<Camera>();
}

Vec2 Camera::pixelSize() const {
    if (auto* v = engine().system<VideoSystem>()) return v->drawableSize();
    return {VideoSystem::kDefaultWidth, VideoSystem::kDefaultHeight};
}

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    Vec2 s = pixelSize();
    return s.y > 0 ? s.x / s.y : 16.0f / 9.0f;
}

float Camera::halfHeightAt(float distance) const {
    if (orthographic) return orthographicSize;
    // With a field of view of 60 and eyeBehind 0, distance 10 gives 10 * tan(30 degrees), about
    // 5.77.
    return (distance + eyeBehind) * std::tan(fieldOfView * 0.5f * kDegToRad);
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    Vec3 eye = gameObject().position();
    float d = world.z - eye.z;
    float hh = halfHeightAt(d);
    // At the eye itself the view has no height to divide by, so the point is put in the centre.
    if (std::abs(hh) < 1e-9f) return {0.5f, 0.5f, d};
    float hw = hh * aspect();
    return {0.5f + (world.x - eye.x) / (2 * hw), 0.5f + (world.y - eye.y) / (2 * hh), d};
}

Vec3 Camera::viewportToWorldPoint(Vec3 v) const {
    Vec3 eye = gameObject().position();
    float hh = halfHeightAt(v.z);
    float hw = hh * aspect();
    return {eye.x + (v.x - 0.5f) * 2 * hw, eye.y + (v.y - 0.5f) * 2 * hh, eye.z + v.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec3 v = worldToViewportPoint(world);
    Vec2 s = pixelSize();
    return {v.x * s.x, v.y * s.y, v.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    Vec2 s = pixelSize();
    return viewportToWorldPoint({screen.x / s.x, screen.y / s.y, screen.z});
}

Vec3 Camera::worldToPixel(Vec3 world) const {
    Vec3 v = worldToViewportPoint(world);
    Vec2 s = pixelSize();
    // Viewport y grows upwards and pixel rows grow downwards, hence 1 - y.
    return {v.x * s.x, (1 - v.y) * s.y, v.z};
}

}  // namespace engine
