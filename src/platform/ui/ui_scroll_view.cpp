/*
 * Slides a content rectangle behind a window according to two positions. A linked scroll bar holds
 * the position for its direction, and the view's own field does so when there is none; getters and
 * setters choose the same way, so nothing has to be kept in step between the two.
 */
#include "platform/ui/ui_scroll_view.h"

#include <algorithm>

#include "platform/core/clone_map.h"

namespace engine {

void UiScrollView::visitReferences(CloneMap& map) {
    map(content_);
    map(vertical_);
    map(horizontal_);
}

void UiScrollView::setContent(RectTransform* c) {
    content_ = c ? c->handle<RectTransform>() : Handle<RectTransform>();
}

void UiScrollView::setVerticalScrollbar(UiScrollbar* bar) {
    vertical_ = bar ? bar->handle<UiScrollbar>() : Handle<UiScrollbar>();
}

void UiScrollView::setHorizontalScrollbar(UiScrollbar* bar) {
    horizontal_ = bar ? bar->handle<UiScrollbar>() : Handle<UiScrollbar>();
}

float UiScrollView::verticalPosition() const {
    return vertical_ ? vertical_->value() : verticalPosition_;
}

float UiScrollView::horizontalPosition() const {
    return horizontal_ ? horizontal_->value() : horizontalPosition_;
}

void UiScrollView::setVerticalPosition(float v) {
    if (vertical_)
        vertical_->setValue(v);
    else
        verticalPosition_ = clamp01(v);
}

void UiScrollView::setHorizontalPosition(float v) {
    if (horizontal_)
        horizontal_->setValue(v);
    else
        horizontalPosition_ = clamp01(v);
}

void UiScrollView::placeContent(const Rect& window) const {
    RectTransform* c = content_.get();
    if (!c) return;
    Rect placed = c->placeIn(window);
    // Content no larger than the window has no extra room and stays at the top left at every
    // position.
    Vec2 extra{std::max(0.0f, placed.size().x - window.size().x),
               std::max(0.0f, placed.size().y - window.size().y)};
    float top = window.max.y + (1 - verticalPosition()) * extra.y;
    float left = window.min.x - horizontalPosition() * extra.x;
    // Only the remaining difference is added, so repeated calls do not drift. Content 300 high in
    // a window from 0 to 100 at vertical 0.5 gets its top at 100 + 0.5 * 200 = 200.
    c->setAnchoredPosition(c->anchoredPosition() + Vec2{left - placed.min.x, top - placed.max.y});
}

}  // namespace engine
