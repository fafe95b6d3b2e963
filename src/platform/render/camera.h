#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// The view into the world: a perspective camera looking along +z at the play plane (z = 0)
// from its object's position (normally at a negative z). Its distance from the plane zooms:
// the visible height at distance d is 2 (d + eyeBehind) tan(fieldOfView / 2). Screen points are
// pixels from the lower left corner of the screen with z the distance in front of the camera;
// viewport points are the same as fractions of the screen (0..1).
class Camera : public Behaviour<Camera> {
  public:
    float fieldOfView = 60;  // vertical, degrees
    // How far behind its object the perspective's eye stands: a long lens from farther away, so
    // that moving the camera nearer or farther zooms less. Distances stay measured from the
    // object (clipping, the z of viewport points).
    float eyeBehind = 0;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float nearClip = 0.3f;
    float farClip = 1000;
    // Orthographic cameras ignore distance: orthographicSize is half the visible height.
    bool orthographic = false;
    float orthographicSize = 5;
    // Among several enabled cameras, lower depth draws first.
    int depth = 0;

    // The camera that draws the world: the one on "Main Camera", else the first enabled one.
    static Camera* main(Engine& engine);

    // Width / height. Follows the screen unless set.
    float aspect() const;
    void setAspect(float aspect) { aspect_ = aspect; }
    void resetAspect() { aspect_ = 0; }
    // Size of the screen in pixels (the video system's drawable size).
    Vec2 pixelSize() const;

    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // Half the visible height in world units at a distance in front of the camera.
    float halfHeightAt(float distance) const;
    // Pixel position on the render output (origin top left, y down) and distance in front.
    Vec3 worldToPixel(Vec3 world) const;

  private:
    float aspect_ = 0;
};

}  // namespace engine
