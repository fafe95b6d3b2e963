#pragma once

#include <memory>

#include "platform/ui/ui_selectable.h"

namespace engine {

// A button. onPress when the first pointer goes down on it, onRelease when the last one lets
// go (wherever it is then), onClick after a release over the button; so a tap gives press,
// release, click in that order. The pedals use press and release, menus use click.
class UiButton : public UiSelectable {
  public:
    UiEvent<> onClick;
    UiEvent<> onPress;
    UiEvent<> onRelease;

    // A tap from the keys: press, release and click at once, as a finger's would.
    void tap() {
        onPress.invoke();
        onRelease.invoke();
        onClick.invoke();
    }

    std::unique_ptr<Component> clone() const override { return std::make_unique<UiButton>(*this); }

  protected:
    void pressed(const PointerEvent&, Vec2, bool first) override {
        if (first) onPress.invoke();
    }
    void released(const PointerEvent&, bool over, bool last) override {
        if (last) onRelease.invoke();
        if (over) onClick.invoke();
    }
};

}  // namespace engine
