/*
 * Places interface rectangles inside their parents, maps points between frames and computes a
 * canvas's scale. A RectTransform stores its anchors, pivot, position and size; placeIn() derives
 * the actual rectangle from them for whatever parent it is given.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/ui/ui_system.h"

namespace engine {

Affine2 Affine2::operator*(const Affine2& o) const {
    // The product applies `o` first, then this: a shift by 10 times a scale by 2 takes x = 1 to
    // 12.
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::inverse() const {
    float det = a * d - b * c;
    // A frame scaled to nothing has no inverse; the zero matrix sends every point to the origin
    // instead of dividing by zero.
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 Affine2::rotation(float degrees) {
    float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

RectTransform& RectTransform::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    return *this;
}

RectTransform& RectTransform::setPivot(Vec2 p) {
    pivot_ = p;
    return *this;
}

RectTransform& RectTransform::setAnchoredPosition(Vec2 p) {
    anchoredPosition_ = p;
    return *this;
}

RectTransform& RectTransform::setSize(Vec2 s) {
    size_ = s;
    return *this;
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vec2{size_.x * (1 - pivot_.x), size_.y * (1 - pivot_.y)};
}

RectTransform& RectTransform::setOffsets(Vec2 min, Vec2 max) {
    // The size is relative to the anchors and may be negative: stretch(10) stores -20, and in a
    // parent 200 wide the right edge lands at 190. The position depends on the pivot, so set the
    // pivot first.
    size_ = max - min;
    anchoredPosition_ = min + Vec2{size_.x * pivot_.x, size_.y * pivot_.y};
    return *this;
}

RectTransform& RectTransform::stretch(float inset) {
    setAnchors({0, 0}, {1, 1});
    return setOffsets({inset, inset}, {-inset, -inset});
}

Rect RectTransform::placeIn(const Rect& parent) const {
    Vec2 ps = parent.size();
    Vec2 lo = parent.min + Vec2{ps.x * anchorMin_.x, ps.y * anchorMin_.y} + offsetMin();
    Vec2 hi = parent.min + Vec2{ps.x * anchorMax_.x, ps.y * anchorMax_.y} + offsetMax();
    return {lo, hi};
}

void Canvas::awake() {
    UiSystem::of(engine());
}

float Canvas::scaleFor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    if (keepWhole)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // Blending logarithms balances growth against shrinkage: twice the width and half the height
    // at match 0.5 give 1, where a plain average gives 1.25.
    float lw = std::log2(screen.x / referenceResolution.x);
    float lh = std::log2(screen.y / referenceResolution.y);
    return std::exp2(lerp(lw, lh, clamp01(match)));
}

}  // namespace engine
