#pragma once

#include <memory>

#include "platform/core/handle.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_selectable.h"

namespace engine {

// A scroll bar: a value from 0 to 1 that moves a handle along the bar. Pressing on the handle
// drags it; pressing elsewhere on the bar brings the handle's centre to the pointer, then drags.
// `handleSize` is the handle's share of the bar's length. onValueChanged runs on every change,
// by the pointer or by code (setValueWithoutNotify does not call it).
class UiScrollbar : public UiSelectable {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;

    std::unique_ptr<Component> clone() const override;
    void visitReferences(CloneMap& map) override;
    void awake() override { placeHandle(); }

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float handleSize() const { return handleSize_; }
    void setHandleSize(float s);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);
    // The handle's rectangle, a child of the bar; its anchors follow the value.
    void setHandleRect(RectTransform* handle);
    RectTransform* handleRect() const { return handle_.get(); }

  protected:
    void pressed(const PointerEvent& e, Vec2 local, bool first) override;
    void dragged(const PointerEvent& e, Vec2 local) override;

  private:
    float along(Vec2 local) const;  // 0..1 along the bar in its direction
    void placeHandle();

    float value_ = 0;
    float handleSize_ = 0.2f;
    Direction direction_ = Direction::LeftToRight;
    Handle<RectTransform> handle_;
    float grab_ = 0;
};

}  // namespace engine
