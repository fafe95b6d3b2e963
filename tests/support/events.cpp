/*
 * Builds SDL events by hand for tests to feed to the game. Each maker zeroes the whole union and
 * fills in the type and the fields that go with it, so what is not set, such as the timestamp and
 * the window id, stays 0. Nothing is put on SDL's own queue: the caller passes the result on, for
 * instance to TestGame::sendEvent().
 */
#include "support/events.h"

#include <algorithm>
#include <cstring>

namespace testing_support {

SDL_Event keyEvent(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    return e;
}

// The touch device is always 1, so fingers are told apart by their id alone.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float fx, float fy) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = fx;
    e.tfinger.y = fy;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    return e;
}

SDL_Event mouseButtonEvent(Uint32 type, int x, int y, bool fromTouch) {
    SDL_Event e{};
    e.type = type;
    e.button.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotionEvent(int x, int y, bool fromTouch) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Text over 31 bytes is cut at a byte, not at a character, so callers split long text first. The
// zeroed buffer supplies the terminator.
SDL_Event textEvent(std::string_view utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    size_t n = std::min(utf8.size(), sizeof(e.text.text) - 1);
    std::memcpy(e.text.text, utf8.data(), n);
    return e;
}

SDL_Event padAxisEvent(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

SDL_Event padButtonEvent(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// For a removal SDL puts the joystick's instance id in which, the same id that the axis and button
// events carry.
SDL_Event padRemovedEvent(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    return e;
}

SDL_Event focusLostEvent() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

}  // namespace testing_support
