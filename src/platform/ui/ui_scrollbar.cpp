/*
 * Keeps a value from 0 to 1 and shows it through the anchors of a handle. Every setter that
 * affects the handle ends in placeHandle, while the pointer path runs the other way: along turns a
 * point into a fraction of the bar, and dragged turns that into a value for setValue.
 */
#include "platform/ui/ui_scrollbar.h"

#include "platform/core/clone_map.h"
#include "platform/core/scene_object.h"

namespace engine {

std::unique_ptr<Component> UiScrollbar::clone() const {
    return std::make_unique<UiScrollbar>(*this);
}

void UiScrollbar::visitReferences(CloneMap& map) {
    map(handle_);
}

void UiScrollbar::setValue(float v) {
    v = clamp01(v);
    // Compared after clamping, so pushing past an end that is already reached raises no event.
    if (v == value_) return;
    setValueWithoutNotify(v);
    onValueChanged.invoke(value_);
}

void UiScrollbar::setValueWithoutNotify(float v) {
    value_ = clamp01(v);
    placeHandle();
}

void UiScrollbar::setHandleSize(float s) {
    handleSize_ = clamp01(s);
    placeHandle();
}

void UiScrollbar::setDirection(Direction d) {
    direction_ = d;
    placeHandle();
}

void UiScrollbar::setHandleRect(RectTransform* handle) {
    handle_ = handle ? handle->handle<RectTransform>() : Handle<RectTransform>();
    placeHandle();
}

void UiScrollbar::placeHandle() {
    RectTransform* h = handle_.get();
    if (!h) return;
    // The start of the handle travels only over the part the handle leaves free. Size 0.2 and
    // value 0.5 give 0.4 to 0.6, and value 1 gives 0.8 to 1.
    float lo = value_ * (1 - handleSize_), hi = lo + handleSize_;
    switch (direction_) {
        case Direction::LeftToRight:
            h->setAnchors({lo, 0}, {hi, 1});
            break;
        case Direction::RightToLeft:
            h->setAnchors({1 - hi, 0}, {1 - lo, 1});
            break;
        case Direction::BottomToTop:
            h->setAnchors({0, lo}, {1, hi});
            break;
        case Direction::TopToBottom:
            h->setAnchors({0, 1 - hi}, {1, 1 - lo});
            break;
    }
}

float UiScrollbar::along(Vec2 local) const {
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return 0;
    Rect r = rt->rect();
    Vec2 s = r.size();
    // A bar without extent yields 0 here instead of a division by zero.
    float tx = s.x > 0 ? (local.x - r.min.x) / s.x : 0;
    float ty = s.y > 0 ? (local.y - r.min.y) / s.y : 0;
    switch (direction_) {
        case Direction::LeftToRight:
            return tx;
        case Direction::RightToLeft:
            return 1 - tx;
        case Direction::BottomToTop:
            return ty;
        case Direction::TopToBottom:
            return 1 - ty;
    }
    return 0;
}

void UiScrollbar::pressed(const PointerEvent& e, Vec2 local, bool first) {
    if (!first) return;
    float t = along(local);
    float lo = value_ * (1 - handleSize_);
    // On the handle, the offset from its start is kept so that it does not jump. Elsewhere half
    // its size is used: at size 0.2 a press at 0.5 gives (0.5 - 0.1) / 0.8 = 0.5.
    grab_ = (t >= lo && t <= lo + handleSize_) ? t - lo : handleSize_ / 2;
    dragged(e, local);
}

void UiScrollbar::dragged(const PointerEvent&, Vec2 local) {
    // A handle that fills the bar has no travel, and the divisor below would be zero.
    if (handleSize_ >= 1) return;
    setValue((along(local) - grab_) / (1 - handleSize_));
}

}  // namespace engine
