/*
 * Turns SDL events into key, gamepad, wheel and pointer state that game code can query by frame.
 * Events come in through the listener on the video system; handleEvent sorts them to the on...
 * methods, which drop repeats, update what is held and stamp presses with eventFrame(). Queries
 * compare that stamp with the current frame and answer nothing while gated() holds. Once per frame
 * processInput cancels pointers if asked and moves the smoothed axis. Named actions sit on top,
 * each a set of keys and buttons looked up in bindings_.
 */
#include "platform/core/input.h"

#include <algorithm>
#include <cmath>

namespace engine {

Input::Input(Engine& engine) : engine_(engine), video_(VideoSystem::of(engine)) {
    for (const char* name : {"Back", "Right", "Left"})
        bindings_[name] = builtInBinding(name);
    videoListener_ = video_.addEventListener([this](const SDL_Event& e) { handleEvent(e); });
    // Gamepads need SDL's controller subsystem; headless runs take pad events from tests only.
    if (!engine.options().headless) {
        // A failure here is only logged: padsInitialised_ stays false, which makes onPadAdded
        // ignore devices and the destructor skip the matching quit.
        padsInitialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!padsInitialised_)
            engine.log().warning(std::string("Gamepads unavailable: ") + SDL_GetError());
    }
}

Input::~Input() {
    if (engine_.system<VideoSystem>()) video_.removeEventListener(videoListener_);
    // Controllers are closed before their subsystem is shut down. An entry can lack a controller,
    // because axis and button events create entries in pads_ by themselves.
    for (auto& [id, pad] : pads_)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
    if (padsInitialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The video system comes first, so its events of a frame arrive before this system's
// processInput().
Input& Input::of(Engine& engine) {
    if (auto* s = engine.system<Input>()) return *s;
    VideoSystem::of(engine);
    return engine.addSystem<Input>(engine);
}

uint64_t Input::currentFrame() const {
    return engine_.time().frameCount();
}

Vec2 Input::screenSize() const {
    return video_.drawableSize();
}

// ---- events -----------------------------------------------------------------------------------

void Input::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            onKey(e.key, e.type == SDL_KEYDOWN);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            onPadAdded(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            onPadRemoved(e.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // Only the horizontal left stick is kept. SDL's range is -32768 to 32767, so full left
            // divides to slightly below -1 and needs the clamp.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                pads_[e.caxis.which].leftX = std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            onPadButton(e.cbutton, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            onMouse(e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            onFinger(e.tfinger);
            break;
        case SDL_MOUSEWHEEL: {
            // SDL marks wheel events that come from touch with this id; they do not count as a
            // wheel.
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // The fine value wins when there is one; if it is 0, the whole steps are used.
            float turn = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) turn = -turn;
            // Turns add up within one frame and start again in the next: 1 and then 0.5 in the
            // same frame give 1.5.
            if (wheelStamp_ != eventFrame()) wheel_ = 0;
            wheel_ += turn;
            wheelStamp_ = eventFrame();
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                cancelEverything();
                focusLostFrame_ = eventFrame();
            }
            break;
        default:
            break;
    }
    // Listeners get the raw event, key repeats included, after onKey has already updated
    // heldKeys_.
    if (e.type == SDL_KEYDOWN || e.type == SDL_TEXTINPUT)
        for (size_t i = 0; i < keyboardListeners_.size(); ++i)
            keyboardListeners_[i].second(e);
}

void Input::onKey(const SDL_KeyboardEvent& e, bool down) {
    SDL_Keycode k = e.keysym.sym;
    if (down && e.repeat) return;
    if (down && heldKeys_.count(k)) return;    // a second down without an up between
    if (!down && !heldKeys_.count(k)) return;  // an up of a key let go already (focus loss)
    if (down) {
        heldKeys_.insert(k);
        // The first press of a new frame empties both lists, because keys and buttons share this
        // one stamp. Clearing only one would let old presses in the other pass as new.
        if (pressedFrame_ != eventFrame()) {
            pressedFrame_ = eventFrame();
            keysPressed_.clear();
            buttonsPressed_.clear();
        }
        keysPressed_.push_back(k);
    } else {
        heldKeys_.erase(k);
    }
    // Counted apart from heldKeys_, so a key pressed and let go within one frame still leaves a
    // trace after it has left the held set.
    count(keyEdges_, k, down);
}

void Input::onPadAdded(int deviceIndex) {
    if (!padsInitialised_) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        engine_.log().warning(std::string("Could not open gamepad: ") + SDL_GetError());
        return;
    }
    // The added event carries a device index, but the later events name the pad by its instance
    // id, so pads_ is keyed by the latter.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // The controller is tested too, since an earlier axis or button event may have made the entry
    // without opening anything.
    if (pads_.count(id) && pads_[id].controller) {
        SDL_GameControllerClose(c);  // already open: SDL reports pads present at start twice
        return;
    }
    pads_[id].controller = c;
    const char* name = SDL_GameControllerName(c);
    engine_.log().info(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
}

void Input::onPadRemoved(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    if (it->second.controller) SDL_GameControllerClose(it->second.controller);
    // The stick position and held buttons go with the entry, so a pad unplugged in mid-press does
    // not keep steering.
    pads_.erase(it);
    engine_.log().info("Gamepad disconnected");
}

void Input::onPadButton(const SDL_ControllerButtonEvent& e, bool down) {
    Pad& pad = pads_[e.which];
    auto button = static_cast<SDL_GameControllerButton>(e.button);
    // Passes real changes only: a down for a button already held or an up for one not held ends
    // here.
    if (down == (pad.buttons.count(e.button) > 0)) return;
    if (down) {
        pad.buttons.insert(e.button);
        if (pressedFrame_ != eventFrame()) {
            pressedFrame_ = eventFrame();
            keysPressed_.clear();
            buttonsPressed_.clear();
        }
        buttonsPressed_.push_back(button);
    } else {
        pad.buttons.erase(e.button);
    }
    // Held buttons are kept per pad, but edges are keyed by button alone, so a press on any pad
    // answers gamepadButtonDown.
    count(padEdges_, static_cast<int>(e.button), down);
}

void Input::onMouse(const SDL_Event& e) {
    // Touches arrive a second time as mouse events; the finger events already count them.
    Uint32 which = e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which;
    if (which == SDL_TOUCH_MOUSEID) return;
    Vec2 pixels = video_.drawableSize(), window = video_.windowSize();
    // Mouse positions come in window units and pointers use drawable pixels. A window 800 wide
    // with 1600 pixels gives a scale of 2, so x 100 becomes 200. A window size of 0 falls back to
    // 1 and avoids the division.
    Vec2 scale{window.x > 0 ? pixels.x / window.x : 1, window.y > 0 ? pixels.y / window.y : 1};
    if (e.type == SDL_MOUSEMOTION) {
        // Moves are reported only while the left button is down; hovering produces no pointer
        // events.
        if (pointers_.count(kMousePointer))
            pointer(PointerEvent::Phase::Move, kMousePointer,
                    {e.motion.x * scale.x, e.motion.y * scale.y});
        return;
    }
    if (e.button.button != SDL_BUTTON_LEFT) return;
    Vec2 at{e.button.x * scale.x, e.button.y * scale.y};
    bool down = e.type == SDL_MOUSEBUTTONDOWN;
    if (down == (pointers_.count(kMousePointer) > 0)) return;  // no second down, no stray up
    pointer(down ? PointerEvent::Phase::Down : PointerEvent::Phase::Up, kMousePointer, at);
}

void Input::onFinger(const SDL_TouchFingerEvent& e) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;  // a mouse SDL dressed up as a finger
    Vec2 screen = video_.drawableSize();
    // SDL gives finger positions as fractions of the window: 0.5 on a width of 1080 is pixel 540.
    Vec2 at{e.x * screen.x, e.y * screen.y};
    auto key = std::make_pair(e.touchId, e.fingerId);
    auto it = fingers_.find(key);
    if (e.type == SDL_FINGERDOWN) {
        if (it != fingers_.end()) return;
        int64_t id = 0;  // the lowest free number, as phones number their touches
        // With 0 and 1 held, lifting 0 makes the next finger 0 again, while 1 keeps its number.
        while (pointers_.count(id))
            ++id;
        fingers_[key] = id;
        pointer(PointerEvent::Phase::Down, id, at);
        return;
    }
    // After a cancel fingers_ is empty, so further moves and the final up of a finger still on the
    // glass are ignored until it goes down anew.
    if (it == fingers_.end()) return;
    int64_t id = it->second;
    if (e.type == SDL_FINGERUP) fingers_.erase(it);
    pointer(e.type == SDL_FINGERUP ? PointerEvent::Phase::Up : PointerEvent::Phase::Move, id, at);
}

void Input::pointer(PointerEvent::Phase phase, int64_t id, Vec2 position) {
    // pointers_ is updated before the listeners run, so a listener that looks at it sees the state
    // after the event; the position of an ended pointer survives only in the event.
    if (phase == PointerEvent::Phase::Up || phase == PointerEvent::Phase::Cancel)
        pointers_.erase(id);
    else
        pointers_[id] = position;
    PointerEvent ev{phase, id, position};
    for (size_t i = 0; i < pointerListeners_.size(); ++i)
        pointerListeners_[i].second(ev);
}

// Losing the focus lets go of everything, so no key or pedal stays held; presses not yet seen by a
// frame are dropped with them.
void Input::cancelEverything() {
    for (auto& [k, e] : keyEdges_)
        if (e.frame == eventFrame()) e.downs = 0;
    for (auto& [b, e] : padEdges_)
        if (e.frame == eventFrame()) e.downs = 0;
    if (pressedFrame_ == eventFrame()) {
        keysPressed_.clear();
        buttonsPressed_.clear();
    }
    // Walks a copy, as the loop erases from the set. Each key is counted as released, so code
    // waiting for its up still gets one.
    for (SDL_Keycode k : std::set<SDL_Keycode>(heldKeys_)) {
        heldKeys_.erase(k);
        count(keyEdges_, k, false);
    }
    // When a button is physically let go later, onPadButton no longer finds it in the set and
    // ignores the up.
    for (auto& [id, pad] : pads_)
        pad.buttons.clear();
    // A copy again, because pointer() erases each id from pointers_ as it cancels it.
    auto held = pointers_;
    fingers_.clear();
    for (auto& [id, at] : held)
        pointer(PointerEvent::Phase::Cancel, id, at);
}

// ---- per frame --------------------------------------------------------------------------------

void Input::processInput() {
    // A requested release is carried out once, here, and cancels touches and mouse alike; held
    // keys and buttons stay as they are.
    if (releasePointers_) {
        releasePointers_ = false;
        auto held = pointers_;
        fingers_.clear();
        for (auto& [id, at] : held)
            pointer(PointerEvent::Phase::Cancel, id, at);
    }
    // Unscaled time, so the axis keeps moving when the time scale is 0.
    float dt = engine_.time().unscaledDeltaTime();
    float target = digitalHorizontal();
    float& v = smoothedDigital_;
    // Going from 0.6 right to left starts at 0 instead of first running back through 0.6. With no
    // direction or both held the target is 0 and the value glides back.
    if (target != 0 && v * target < 0) v = 0;  // snap when the direction flips
    float goal = target;
    float step = kAxisSpeed * dt;
    // The min and max stop at the goal: a step of 0.1 takes 0.95 to 1, not 1.05.
    if (v < goal)
        v = std::min(goal, v + step);
    else if (v > goal)
        v = std::max(goal, v - step);
}

void Input::endFrame() {
    lastEndedFrame_ = engine_.time().frameCount();
}

const std::vector<SDL_Keycode>& Input::keysPressed() const {
    static const std::vector<SDL_Keycode> none;
    // The list is not emptied when a frame ends, so the stamp decides whether it still counts. The
    // result refers to the live list, which the next press may change.
    return !gated() && pressedFrame_ == currentFrame() ? keysPressed_ : none;
}

const std::vector<SDL_GameControllerButton>& Input::buttonsPressed() const {
    static const std::vector<SDL_GameControllerButton> none;
    return !gated() && pressedFrame_ == currentFrame() ? buttonsPressed_ : none;
}

bool Input::gamepadButton(SDL_GameControllerButton b) const {
    if (gated()) return false;
    for (auto& [id, pad] : pads_)
        if (pad.buttons.count(b)) return true;
    // A button tapped and let go within the frame is no longer in any pad's set; its counted press
    // still makes it read as held for that frame.
    return gamepadButtonDown(b);
}

bool Input::gamepadButtonDown(SDL_GameControllerButton b) const {
    return !gated() && edges(padEdges_, static_cast<int>(b)).downs > 0;
}

bool Input::gamepadButtonUp(SDL_GameControllerButton b) const {
    return !gated() && edges(padEdges_, static_cast<int>(b)).ups > 0;
}

// ---- actions ----------------------------------------------------------------------------------

Binding Input::builtInBinding(std::string_view name) {
    if (name == "Back") return {{SDLK_ESCAPE}, {SDL_CONTROLLER_BUTTON_BACK}};
    if (name == "Right") return {{SDLK_RIGHT, SDLK_d}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}};
    if (name == "Left") return {{SDLK_LEFT, SDLK_a}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT}};
    // An unknown name gets no keys or buttons, so its action never fires.
    return {};
}

// Replaces the whole binding rather than adding to it; a caller that wants to keep the built-in
// keys must include them.
void Input::bind(std::string_view name, Binding binding) {
    auto it = bindings_.find(name);
    if (it == bindings_.end())
        bindings_.emplace(std::string(name), std::move(binding));
    else
        it->second = std::move(binding);
}

const Binding& Input::binding(std::string_view name) const {
    static const Binding none;
    auto it = bindings_.find(name);
    // Unknown names share one empty binding, so asking for an unbound action gives false and adds
    // nothing to the map.
    return it == bindings_.end() ? none : it->second;
}

bool Input::action(std::string_view name) const {
    const Binding& b = binding(name);
    return std::any_of(b.keys.begin(), b.keys.end(), [this](SDL_Keycode k) { return key(k); }) ||
           std::any_of(b.buttons.begin(), b.buttons.end(),
                       [this](SDL_GameControllerButton p) { return gamepadButton(p); });
}

bool Input::actionDown(std::string_view name) const {
    // Each bound key and button is asked on its own, without regard to whether another one already
    // holds the action.
    const Binding& b = binding(name);
    return std::any_of(b.keys.begin(), b.keys.end(),
                       [this](SDL_Keycode k) { return keyDown(k); }) ||
           std::any_of(b.buttons.begin(), b.buttons.end(),
                       [this](SDL_GameControllerButton p) { return gamepadButtonDown(p); });
}

bool Input::actionUp(std::string_view name) const {
    const Binding& b = binding(name);
    return std::any_of(b.keys.begin(), b.keys.end(), [this](SDL_Keycode k) { return keyUp(k); }) ||
           std::any_of(b.buttons.begin(), b.buttons.end(),
                       [this](SDL_GameControllerButton p) { return gamepadButtonUp(p); });
}

float Input::digitalHorizontal() const {
    // Both directions held cancel out to 0.
    return (action("Right") ? 1.0f : 0.0f) - (action("Left") ? 1.0f : 0.0f);
}

float Input::stickHorizontal() const {
    float best = 0;
    if (gated()) return best;
    // The pad pushed farthest from the centre wins, whichever side it leans to.
    for (auto& [id, pad] : pads_) {
        float a = std::fabs(pad.leftX);
        if (a < kStickDeadZone) continue;
        // Rescaled so that the value starts from 0 at the edge of the dead zone instead of
        // jumping. Were the zone 0.2, a stick at 0.6 would give 0.4 / 0.8 = 0.5, and full tilt
        // still 1.
        float v = std::copysign((a - kStickDeadZone) / (1 - kStickDeadZone), pad.leftX);
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

static float larger(float a, float b) {
    // Compares by size and keeps the sign: -1 beats 0.5. A tie goes to the first argument, which
    // both callers use for the digital value.
    return std::fabs(a) >= std::fabs(b) ? a : b;
}

float Input::axis(std::string_view name) const {
    // Gated here because smoothedDigital_ is a stored value that may not have run back to 0 yet.
    if (name != "Horizontal" || gated()) return 0;
    return larger(smoothedDigital_, stickHorizontal());
}

float Input::axisRaw(std::string_view name) const {
    if (name != "Horizontal") return 0;
    return larger(digitalHorizontal(), stickHorizontal());
}

bool Input::back() const {
    // The system back key is tested beside the binding, so rebinding "Back" does not switch it
    // off.
    return action("Back") || key(SDLK_AC_BACK);
}

bool Input::backDown() const {
    return actionDown("Back") || keyDown(SDLK_AC_BACK);
}

// ---- listeners --------------------------------------------------------------------------------

int Input::addPointerListener(PointerListener listener) {
    // Both kinds of listener draw ids from one counter, which is why removeListener can take an id
    // without being told its kind.
    pointerListeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

int Input::addKeyboardListener(KeyboardListener listener) {
    keyboardListeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Input::removeListener(int id) {
    std::erase_if(pointerListeners_, [id](auto& p) { return p.first == id; });
    std::erase_if(keyboardListeners_, [id](auto& p) { return p.first == id; });
}

}  // namespace engine
