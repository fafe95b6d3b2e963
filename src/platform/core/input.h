#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/input_bindings.h"
#include "platform/core/math.h"
#include "platform/render/video_system.h"

namespace engine {

// One pointer: the mouse with its left button held, or a finger on a touch screen. Positions are
// in screen pixels with the origin at the top left (the renderer's output).
struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };
    Phase phase = Phase::Down;
    int64_t id = 0;  // kMousePointer for the mouse, 0, 1, 2 ... for fingers
    Vec2 position;
};

// Keyboard, gamepads, mouse and touch, fed with the SDL events of the video system (created with
// it and listening to it; tests inject events with VideoSystem::dispatchEvent). Keys and buttons
// are known as held, went down this frame and went up this frame. The events that arrive between
// two frames are counted, not sampled: a key pressed and let go before the next frame is down
// (and held) for that frame and up in it too, so no press or release is lost to the frame rate.
// Mouse and touch become pointers: SDL also turns touches into mouse events, those are ignored so
// each finger counts once.
//
// Named actions bind keys and gamepad buttons (input_bindings.h); the game may rebind them and
// add its own. Three are built in: "Back" (Escape, a gamepad's back button), and "Right" and
// "Left", the digital ends of the horizontal axis (arrow keys, D and A, the d-pad).
//
// The horizontal axis ("Horizontal") is the larger of two sources: the digital one (the "Right"
// and "Left" actions) smoothed the usual way (moves toward its target at 3 per second,
// falls back to 0 at 3 per second, snaps to 0 when the direction flips), and the raw left stick
// of any gamepad with a dead zone of 0.19. `axisRaw` gives the unsmoothed value.
class Input : public EngineSystem {
  public:
    static constexpr int64_t kMousePointer = -1;
    static constexpr float kAxisSpeed = 3.0f;
    static constexpr float kStickDeadZone = 0.19f;

    explicit Input(Engine& engine);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    static Input& of(Engine& engine);

    // Every SDL event of the game comes through here.
    void handleEvent(const SDL_Event& event);
    void processInput() override;
    void endFrame() override;

    // The screen in pixels (the video system's drawable size). Mouse positions come in window
    // coordinates and are scaled to pixels (they differ on HiDPI displays).
    Vec2 screenSize() const;

    // Keys by SDL key code. While the game is paused by a screen over it (Time::paused) the
    // game reads no keys, buttons or axes: they answer as if nothing were held.
    // A key counts as held in the frame it went down in, even when it was let go before it.
    bool key(SDL_Keycode k) const { return !gated() && (heldKeys_.count(k) > 0 || keyDown(k)); }
    bool keyDown(SDL_Keycode k) const { return !gated() && edges(keyEdges_, k).downs > 0; }
    bool keyUp(SDL_Keycode k) const { return !gated() && edges(keyEdges_, k).ups > 0; }
    // How often the key went down since the last frame (a fast double tap counts twice).
    int keyPresses(SDL_Keycode k) const { return gated() ? 0 : edges(keyEdges_, k).downs; }
    // The keys and gamepad buttons that went down for this frame, in the order they were pressed
    // (what a control that waits for "press the new key" reads).
    const std::vector<SDL_Keycode>& keysPressed() const;
    const std::vector<SDL_GameControllerButton>& buttonsPressed() const;

    // Buttons of any connected gamepad.
    bool gamepadButton(SDL_GameControllerButton b) const;
    bool gamepadButtonDown(SDL_GameControllerButton b) const;
    bool gamepadButtonUp(SDL_GameControllerButton b) const;
    int gamepadCount() const { return static_cast<int>(pads_.size()); }

    // Axes by name; only "Horizontal" exists, any other name reads 0.
    float axis(std::string_view name) const;
    float axisRaw(std::string_view name) const;

    // Named actions: held (any of its keys or buttons, as `key` counts them), went down or up
    // this frame. An unknown action is never held.
    bool action(std::string_view name) const;
    bool actionDown(std::string_view name) const;
    bool actionUp(std::string_view name) const;
    void bind(std::string_view name, Binding binding);
    // The action's binding (empty for an unknown one), and the built-in one of "Back", "Right"
    // and "Left" (empty for the game's own).
    const Binding& binding(std::string_view name) const;
    static Binding builtInBinding(std::string_view name);

    // The back key: the "Back" action or the phone's back key.
    bool back() const;
    bool backDown() const;

    // The window lost the keyboard's focus, was minimised or hidden for this frame (everything
    // held was let go then).
    bool focusLost() const { return focusLostFrame_ == currentFrame(); }

    // The mouse wheel's turn this frame: positive away from the user (scrolling up), in notches.
    float wheel() const { return !gated() && wheelStamp_ == currentFrame() ? wheel_ : 0; }

    // Pointers held right now, by id.
    const std::map<int64_t, Vec2>& pointers() const { return pointers_; }
    using PointerListener = std::function<void(const PointerEvent&)>;
    using KeyboardListener = std::function<void(const SDL_Event&)>;
    // Pointer events after this system has seen them (the interface widgets listen here), and
    // key-down and text-input events for text fields. Returns an id for removal.
    int addPointerListener(PointerListener listener);
    int addKeyboardListener(KeyboardListener listener);
    void removeListener(int id);
    // Lets go of every pointer at the start of the next frame (a screen that comes up over the
    // game mid-press does so from inside the pointer's own handling).
    void releasePointersNextFrame() { releasePointers_ = true; }

  private:
    struct Pad {
        SDL_GameController* controller = nullptr;  // null when the pad exists only as events
        float leftX = 0;
        std::set<int> buttons;
    };

    // The presses and releases of one key or button in one frame.
    struct Edges {
        uint64_t frame = 0;
        int downs = 0, ups = 0;
    };
    template <class K>
    Edges edges(const std::map<K, Edges>& all, K k) const {
        auto it = all.find(k);
        return it != all.end() && it->second.frame == currentFrame() ? it->second : Edges{};
    }
    template <class K>
    void count(std::map<K, Edges>& all, K k, bool down) {
        Edges& e = all[k];
        if (e.frame != eventFrame()) e = Edges{eventFrame(), 0, 0};
        ++(down ? e.downs : e.ups);
    }
    uint64_t currentFrame() const;
    bool gated() const { return engine_.time().paused(); }
    uint64_t eventFrame() const { return lastEndedFrame_ + 1; }

    void onKey(const SDL_KeyboardEvent& e, bool down);
    void onPadAdded(int deviceIndex);
    void onPadRemoved(SDL_JoystickID id);
    void onPadButton(const SDL_ControllerButtonEvent& e, bool down);
    void onMouse(const SDL_Event& e);
    void onFinger(const SDL_TouchFingerEvent& e);
    void pointer(PointerEvent::Phase phase, int64_t id, Vec2 position);
    void cancelEverything();
    float digitalHorizontal() const;
    float stickHorizontal() const;

    Engine& engine_;
    VideoSystem& video_;
    int videoListener_ = 0;
    bool padsInitialised_ = false;

    std::set<SDL_Keycode> heldKeys_;
    std::map<SDL_Keycode, Edges> keyEdges_;
    std::map<SDL_JoystickID, Pad> pads_;
    std::map<int, Edges> padEdges_;
    uint64_t pressedFrame_ = 0;
    uint64_t focusLostFrame_ = 0;
    std::vector<SDL_Keycode> keysPressed_;
    std::vector<SDL_GameControllerButton> buttonsPressed_;
    std::map<std::string, Binding, std::less<>> bindings_;
    uint64_t lastEndedFrame_ = 0;
    float smoothedDigital_ = 0;
    float wheel_ = 0;
    uint64_t wheelStamp_ = 0;
    bool releasePointers_ = false;

    std::map<int64_t, Vec2> pointers_;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int64_t> fingers_;

    int nextListener_ = 1;
    std::vector<std::pair<int, PointerListener>> pointerListeners_;
    std::vector<std::pair<int, KeyboardListener>> keyboardListeners_;
};

}  // namespace engine
