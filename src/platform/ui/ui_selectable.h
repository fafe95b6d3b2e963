#pragma once

#include <cstdint>
#include <set>

#include "platform/core/component.h"
#include "platform/core/input.h"
#include "platform/core/math.h"
#include "platform/ui/ui_event.h"

namespace engine {

// An element that answers the pointer: a button, an input field or a scroll bar. Presses reach
// it through the raycast-target graphics on its object and below it. A non-interactable element
// takes no presses (they stop at it) and shows greyed out
// (its own image in `disabledColor`, its label and icons faded, all without colour). Several
// pointers can hold it at once.
class UiSelectable : public Component {
  public:
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactable_; }
    // Making it non-interactable lets go of every pointer that holds it.
    void setInteractable(bool on);
    bool held() const { return !holders_.empty(); }
    // The tint drawn over the image on this element's own object.
    Color tint() const;

    // Hiding or disabling it lets go of it (release handlers run); destroying it only forgets
    // its pointers, since the handlers may belong to objects that go with it.
    void onDisable() override;

  protected:
    UiSelectable() = default;
    UiSelectable(const UiSelectable& o);

    // `first` / `last`: the first pointer to hold it, the last one to let go. `over`: released
    // over this element. `local` is the pointer in the element's own frame.
    virtual void pressed(const PointerEvent&, Vec2 /*local*/, bool /*first*/) {}
    virtual void dragged(const PointerEvent&, Vec2 /*local*/) {}
    virtual void released(const PointerEvent&, bool /*over*/, bool /*last*/) {}

  private:
    friend class UiSystem;
    void beginPress(const PointerEvent& e, Vec2 local);
    void drag(const PointerEvent& e, Vec2 local);
    void endPress(const PointerEvent& e, bool over);
    void releaseAll();

    bool interactable_ = true;
    std::set<int64_t> holders_;
};

}  // namespace engine
