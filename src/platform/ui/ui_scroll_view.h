#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_scrollbar.h"

namespace engine {

// A window onto a larger content rectangle (a slot reel of pictures, a long list). The content,
// a child of this object, is moved so that the positions choose what shows: vertical 1 shows
// the top of the content and 0 its bottom, horizontal 0 its left and 1 its right. A scroll bar
// given for a direction supplies that position. Add a UiMask to this object to cut the content
// off at the window's edges.
class UiScrollView : public Behaviour<UiScrollView> {
  public:
    void visitReferences(CloneMap& map) override;

    void setContent(RectTransform* content);
    RectTransform* content() const { return content_.get(); }
    void setVerticalScrollbar(UiScrollbar* bar);
    void setHorizontalScrollbar(UiScrollbar* bar);

    float verticalPosition() const;
    float horizontalPosition() const;
    void setVerticalPosition(float v);
    void setHorizontalPosition(float v);

    // Moves the content for a window of the given rectangle (in this object's frame).
    void placeContent(const Rect& window) const;

  private:
    Handle<RectTransform> content_;
    Handle<UiScrollbar> vertical_, horizontal_;
    float verticalPosition_ = 1, horizontalPosition_ = 0;
};

}  // namespace engine
