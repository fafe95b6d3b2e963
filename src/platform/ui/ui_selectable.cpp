/*
 * Tracks which pointers hold an element, as a set of pointer ids, and reports changes through the
 * pressed, dragged and released hooks. Moves and releases of an id that is not in the set are
 * ignored.
 */
#include "platform/ui/ui_selectable.h"

#include "platform/core/scene_object.h"

namespace engine {

// A copy is not held by anyone.
UiSelectable::UiSelectable(const UiSelectable& o)
    : Component(o),
      normalColor(o.normalColor),
      pressedColor(o.pressedColor),
      disabledColor(o.disabledColor),
      interactable_(o.interactable_) {}

void UiSelectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on) releaseAll();
}

Color UiSelectable::tint() const {
    if (!interactable_) return disabledColor;
    return held() ? pressedColor : normalColor;
}

void UiSelectable::beginPress(const PointerEvent& e, Vec2 local) {
    // Read before the insert, which would make the set non-empty.
    bool first = holders_.empty();
    if (!holders_.insert(e.id).second) return;
    pressed(e, local, first);
}

void UiSelectable::drag(const PointerEvent& e, Vec2 local) {
    if (holders_.count(e.id)) dragged(e, local);
}

void UiSelectable::endPress(const PointerEvent& e, bool over) {
    // The id leaves the set before the hook runs, so held() is already up to date there and the
    // loop in releaseAll moves on to the next holder.
    if (!holders_.erase(e.id)) return;
    released(e, over && interactable_, holders_.empty());
}

void UiSelectable::onDisable() {
    if (gameObject().inScene())
        releaseAll();
    else
        holders_.clear();
}

// Hiding or disabling a held element lets go of it, so a hold button never stays held.
void UiSelectable::releaseAll() {
    while (!holders_.empty()) {
        PointerEvent e{PointerEvent::Phase::Cancel, *holders_.begin(), {}};
        endPress(e, false);
    }
}

}  // namespace engine
