#pragma once

// SDL events as the platform would deliver them, for tests to inject.
#include <SDL.h>

#include <string_view>

namespace testing_support {

SDL_Event keyEvent(SDL_Keycode key, bool down);
// A finger at a fraction (0..1) of the screen; type is SDL_FINGERDOWN, SDL_FINGERMOTION or
// SDL_FINGERUP.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float fx, float fy);
// The left mouse button at a window position; type is SDL_MOUSEBUTTONDOWN or SDL_MOUSEBUTTONUP.
// fromTouch marks the copy SDL makes of a touch.
SDL_Event mouseButtonEvent(Uint32 type, int x, int y, bool fromTouch = false);
SDL_Event mouseMotionEvent(int x, int y, bool fromTouch = false);
// Text typed into a focused field (at most 31 bytes per event, as SDL delivers it).
SDL_Event textEvent(std::string_view utf8);
SDL_Event padAxisEvent(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value);
SDL_Event padButtonEvent(SDL_JoystickID pad, SDL_GameControllerButton button, bool down);
SDL_Event padRemovedEvent(SDL_JoystickID pad);
SDL_Event focusLostEvent();

}  // namespace testing_support
