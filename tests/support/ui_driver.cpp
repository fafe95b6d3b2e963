// The interface helpers of TestGame: pressing, holding and typing by object name.
#include <gtest/gtest.h>

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input_field.h"
#include "platform/ui/ui_system.h"
#include "support/events.h"
#include "support/harness.h"

using namespace engine;

namespace testing_support {

SceneObject* TestGame::object(std::string_view name) const {
    return engine_->find(name);
}

// A missing object fails the test and gives (-1, -1), a point off the screen.
Vec2 TestGame::screenPoint(std::string_view name) {
    SceneObject* o = object(name);
    if (!o) {
        ADD_FAILURE() << "no active object named '" << name << "'";
        return {-1, -1};
    }
    UiSystem& ui = UiSystem::of(*engine_);
    // Positions may be out of date after changes since the last frame, so the layout is brought up
    // to date before it is measured.
    ui.layout();
    if (auto* rt = o->getComponent<RectTransform>()) return rt->screenCenter();
    // An object without a RectTransform is looked up among the drawn graphics, and its centre is
    // mapped to the screen by that item's own transform.
    for (auto& item : ui.drawList())
        if (item.graphic->object() == o) return item.toScreen.apply(item.rect.center());
    ADD_FAILURE() << "'" << name << "' is not on a canvas";
    return {-1, -1};
}

// Turns pixels into the fractions SDL uses for touches: x = 320 on a screen 1280 wide becomes
// 0.25.
static SDL_Event finger(Uint32 type, SDL_FingerID id, Vec2 at, Vec2 screen) {
    return fingerEvent(type, id, at.x / screen.x, at.y / screen.y);
}

void TestGame::pointerDown(SDL_FingerID id, Vec2 at) {
    sendEvent(finger(SDL_FINGERDOWN, id, at, UiSystem::of(*engine_).screenSize()));
}
void TestGame::pointerMove(SDL_FingerID id, Vec2 at) {
    sendEvent(finger(SDL_FINGERMOTION, id, at, UiSystem::of(*engine_).screenSize()));
}
void TestGame::pointerUp(SDL_FingerID id, Vec2 at) {
    sendEvent(finger(SDL_FINGERUP, id, at, UiSystem::of(*engine_).screenSize()));
}

// Whether the press on the object reached it: its selectable is held, or (without one) the
// topmost graphic there belongs to it.
static bool reached(UiSystem& ui, SceneObject& o, Vec2 at) {
    if (auto* s = o.getComponent<UiSelectable>()) return s->held();
    UiGraphic* g = ui.graphicAt(at);
    // A graphic on a child counts too, since a label or icon usually lies over its parent.
    return g && (g->object() == &o || g->object()->isChildOf(o));
}

bool TestGame::press(std::string_view name) {
    SceneObject* o = object(name);
    if (!o) {
        ADD_FAILURE() << "no active object named '" << name << "'";
        return false;
    }
    // A second press of the same name first lifts the earlier finger, since held_ keeps one entry
    // per name and that finger would otherwise stay down for good.
    if (held_.count(name)) release(name);
    Vec2 at = screenPoint(name);
    // A new id for each press lets several objects be held at once, such as two pedals.
    Held h{nextFinger_++, at};
    held_.emplace(std::string(name), h);
    pointerDown(h.finger, at);
    return reached(UiSystem::of(*engine_), *o, at);
}

// The finger goes up where it went down, even if the object has moved or gone since. A name that
// is not held is ignored.
void TestGame::release(std::string_view name) {
    auto it = held_.find(name);
    if (it == held_.end()) return;
    Held h = it->second;
    held_.erase(it);
    pointerUp(h.finger, h.at);
}

// A listener added for this one tap tells whether the button really clicked, so a press that lands
// but does not end in a click returns false. Without a button, the result is only whether the
// press arrived.
bool TestGame::click(std::string_view name) {
    SceneObject* o = object(name);
    if (!o) {
        ADD_FAILURE() << "no active object named '" << name << "'";
        return false;
    }
    auto* button = o->getComponent<UiButton>();
    bool clicked = false;
    int id = button ? button->onClick.add([&] { clicked = true; }) : 0;
    bool pressed = press(name);
    release(name);
    if (!button) return pressed;
    if (auto* b = object(name) ? object(name)->getComponent<UiButton>() : nullptr; b == button)
        button->onClick.remove(id);
    return clicked;
}

// The seconds are game time, so a screen that pauses the game stretches the hold. The release
// follows even when the press missed.
bool TestGame::hold(std::string_view name, double seconds) {
    bool pressed = press(name);
    runSeconds(seconds);
    release(name);
    return pressed;
}

bool TestGame::type(std::string_view name, std::string_view text, bool submit) {
    if (!press(name)) return false;
    release(name);
    // The field is looked up again after the tap, which may have changed the scene, and without
    // focus the keys would go elsewhere.
    auto* field = object(name) ? object(name)->getComponent<UiInputField>() : nullptr;
    if (!field || !field->focused()) return false;
    // As a player would: to the end, erase what is there, then type.
    sendEvent(keyEvent(SDLK_END, true));
    sendEvent(keyEvent(SDLK_END, false));
    // Backspace erases nothing at the start of the text, so a caret at 0 ends the loop as well.
    while (!field->text().empty() && field->caret() > 0) {
        sendEvent(keyEvent(SDLK_BACKSPACE, true));
        sendEvent(keyEvent(SDLK_BACKSPACE, false));
    }
    // Pieces of at most 24 bytes stay below the 31 an event can carry, and the inner loop backs
    // off so that no UTF-8 character is split. With 30 bytes and a two-byte character at 23 and
    // 24, n drops from 24 to 23, and the second piece takes the other 7 bytes.
    for (size_t i = 0; i < text.size();) {
        size_t n = std::min<size_t>(24, text.size() - i);
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            --n;
        sendEvent(textEvent(text.substr(i, n)));
        i += n;
    }
    if (submit) {
        sendEvent(keyEvent(SDLK_RETURN, true));
        sendEvent(keyEvent(SDLK_RETURN, false));
    }
    return true;
}

// The input field is asked first, so that its content is returned and not that of a label below
// it. Problems come back as text in angle brackets, which makes a failed comparison explain
// itself.
std::string TestGame::text(std::string_view name) const {
    SceneObject* o = object(name);
    if (!o) return "<no active object '" + std::string(name) + "'>";
    if (auto* f = o->getComponent<UiInputField>()) return f->text();
    if (auto* t = o->getComponent<UiText>()) return t->text();
    if (auto* t = o->getComponentInChildren<UiText>(true)) return t->text();
    return "<no text on '" + std::string(name) + "'>";
}

SceneObject* TestGame::selected() const {
    return UiSystem::of(*engine_).selectedObject();
}

}  // namespace testing_support
