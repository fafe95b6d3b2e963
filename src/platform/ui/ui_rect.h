#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// A 2D affine map: p' = (a x + c y + tx, b x + d y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const;  // this after o
    Affine2 inverse() const;  // all zero when the map is singular (scaled to nothing)
    float determinant() const { return a * d - b * c; }
    static Affine2 translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 rotation(float degrees);
};

// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

// Where an interface element sits inside its parent's rectangle, in canvas units (1280x720 at
// the reference resolution; y up). The anchors are fractions of the parent's rectangle; with
// both anchors at one point the element has `size` and sits `anchoredPosition` from that point
// (measured to its pivot). With anchors apart, the element stretches and `size` is how much
// larger it is than the anchored area. The object's own local position, rotation and scale
// apply on top, about the pivot (so a pop-in animation scales and a shake moves the element).
// An object under a canvas without a RectTransform fills its parent's rectangle.
class RectTransform : public Behaviour<RectTransform> {
  public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 size() const { return size_; }
    RectTransform& setAnchors(Vec2 min, Vec2 max);
    RectTransform& setAnchor(Vec2 both) { return setAnchors(both, both); }
    RectTransform& setPivot(Vec2 p);
    RectTransform& setAnchoredPosition(Vec2 p);
    RectTransform& setSize(Vec2 s);
    // The distances of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const {
        return anchoredPosition_ - Vec2{size_.x * pivot_.x, size_.y * pivot_.y};
    }
    Vec2 offsetMax() const;
    RectTransform& setOffsets(Vec2 min, Vec2 max);
    // Fills the parent, inset by the given margin on every side.
    RectTransform& stretch(float inset = 0);

    // From the last layout of the interface (the last drawn frame, press, or UiSystem::layout()):
    // the rectangle in the element's own frame (origin at the pivot), and the map from that frame
    // to screen pixels (y down).
    Rect rect() const { return rect_; }
    const Affine2& toScreen() const { return toScreen_; }
    // The rectangle's four corners on the screen, in pixels.
    Vec2 screenCenter() const { return toScreen_.apply(rect_.center()); }

    // Computes the rectangle inside a parent rectangle (in the parent's frame); returns the
    // rectangle's corners in the parent's frame.
    Rect placeIn(const Rect& parent) const;

  private:
    friend class UiSystem;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 size_{100, 100};
    Rect rect_;
    Affine2 toScreen_;
};

// The root of an interface: its rectangle is the whole screen, measured in canvas units scaled
// from the reference resolution. With `keepWhole` (the default) the scale is the smaller of the
// width's and the height's, so the whole reference rectangle fits on any screen and a wider or
// taller screen adds room at the sides or above and below; without it `match` blends between
// following the width (0) and the height (1). Canvases draw after the world, in the order of
// `sortingOrder`, then creation.
class Canvas : public Behaviour<Canvas> {
  public:
    Vec2 referenceResolution{1280, 720};
    bool keepWhole = true;
    float match = 0.5f;
    int sortingOrder = 0;

    void awake() override;
    // Canvas units to pixels for a screen of the given size.
    float scaleFor(Vec2 screenPixels) const;
};

// Children of this object are drawn and hit only inside its rectangle (axis-aligned).
class UiMask : public Behaviour<UiMask> {};

// Settings for an object and everything below it: an alpha that multiplies every colour (a
// panel fading in), and whether its graphics take the pointer.
class UiGroup : public Behaviour<UiGroup> {
  public:
    float alpha = 1;
    bool blocksPointer = true;
};

}  // namespace engine
