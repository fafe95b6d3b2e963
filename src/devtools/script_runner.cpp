/*
 * Runs a script between frames by feeding SDL events to the video system and reading the engine's
 * state. Before a frame, beforeFrame first settles what the last command waits for, then runs
 * lines until one leaves something in `pending_` or the script ends. Commands that need frames to
 * pass only fill `pending_`; advancePending counts it down and sends the closing release. Failures
 * go through fail(), which reports the line and ends the script, so a false return stops the work
 * up the chain.
 */
#include "devtools/script_runner.h"

#include <charconv>
#include <fstream>
#include <ostream>
#include <sstream>

#include "core/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/settings_store.h"
#include "platform/render/video_system.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphics.h"
#include "platform/ui/ui_input_field.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace yokus {

namespace {

// Slack for rounding in summed frame times: taking 0.1 from 1.0 ten times leaves about 1e-16
// instead of 0, which would cost one frame more.
constexpr double kEpsilon = 1e-6;

// Splits at white space and knows no quotes, so an argument cannot contain a space.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// The whole word has to be a number: "1.5" passes, while "2s" stops at the "s" and is refused, as
// is a negative value.
std::optional<double> seconds(const std::string& s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < 0) return std::nullopt;
    return v;
}

// Refuses "12.5" and numbers too large for an int as well as plain words; set() then stores those
// as text.
std::optional<int> wholeNumber(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// The label of an object: its own text widget or field, else the first text below it.
std::optional<std::string> labelOf(engine::SceneObject& o) {
    if (auto* f = o.getComponent<engine::UiInputField>()) return f->text();
    if (auto* t = o.getComponent<engine::UiText>()) return t->text();
    if (auto* t = o.getComponentInChildren<engine::UiText>(true)) return t->text();
    return std::nullopt;
}

}  // namespace

// The engine and both streams are kept by reference and have to outlive the runner.
ScriptRunner::ScriptRunner(engine::Engine& engine, std::vector<std::string> lines,
                           std::ostream& out, std::ostream& err)
    : engine_(engine), lines_(std::move(lines)), out_(out), err_(err) {}

std::optional<std::vector<std::string>> ScriptRunner::readFile(const std::string& path,
                                                               std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines are kept too, so that an index into the list still gives the line number in
        // the file.
        lines.push_back(line);
    }
    return lines;
}

// To be called once before every frame, since a call takes the last frame's time off the current
// wait. Commands that need no frame run one after another in the same call.
bool ScriptRunner::beforeFrame() {
    if (done_) return false;
    // False here means either that the wait goes on or that it failed and ended the script;
    // `done_` tells the two apart.
    if (!advancePending()) return !done_;
    while (!done_ && pending_.kind == Pending::Kind::None) {
        if (next_ >= lines_.size()) {
            finish(0);
            break;
        }
        // Moved on before the line runs, so `next_` is already the line's number counted from 1
        // when fail() prints it. It stays so during a wait, and a timeout names the line that
        // began it.
        const std::string& line = lines_[next_++];
        runLine(line);
    }
    return !done_;
}

// The frame that just ran counts toward what the script waits for. True when the wait is over.
bool ScriptRunner::advancePending() {
    using Kind = Pending::Kind;
    Pending& p = pending_;
    if (p.kind == Kind::None) return true;
    // Unscaled time, because a script has to get through pause menus where the game's own time may
    // stand still.
    p.left -= engine_.time().unscaledDeltaTime();
    switch (p.kind) {
        // The time left is not looked at: the key went down before the frame that just ran and
        // comes up now.
        case Kind::Key:
            keyEvent(p.key, false);
            break;
        case Kind::Hold:
            if (p.left > kEpsilon) return false;
            finger(SDL_FINGERUP, p.finger, p.x, p.y);
            break;
        case Kind::UntilActive:
            // Looked for before the time is checked, so an object that appears in the very last
            // frame still counts.
            if (engine_.find(p.name)) break;
            if (p.left > kEpsilon) return false;
            return fail(p.name + " did not become active");
        case Kind::Wait:
            if (p.left > kEpsilon) return false;
            break;
        case Kind::None:
            break;
    }
    p = Pending{};
    return true;
}

// Carries out one line; blank lines and those starting with "#" do nothing. In the branches below
// the argument count is checked first, and && stops there on a mismatch, so w[1] and w[2] are read
// only when they exist.
bool ScriptRunner::runLine(const std::string& line) {
    std::vector<std::string> w = words(line);
    if (w.empty() || w[0][0] == '#') return true;
    const std::string& verb = w[0];
    auto arity = [&](size_t n) {
        if (w.size() == n + 1) return true;
        return fail(verb + " takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments"));
    };
    if (verb == "press") return arity(1) && press(w[1], true);
    // press() leaves the finger down as a pending hold, and wait() then fills in only how long it
    // lasts; the order cannot be turned round.
    if (verb == "hold") return arity(2) && press(w[1], false) && wait(w[2]);
    if (verb == "keydown" || verb == "keyup" || verb == "key")
        return arity(1) && keyCommand(verb, w[1]);
    if (verb == "wait") return arity(1) && wait(w[1]);
    if (verb == "wait-until-active") return arity(2) && waitUntilActive(w[1], w[2]);
    if (verb == "expect-active") return arity(1) && expect(w[1], true);
    if (verb == "expect-inactive") return arity(1) && expect(w[1], false);
    if (verb == "text") return arity(1) && text(w[1]);
    if (verb == "get") return arity(1) && get(w[1]);
    if (verb == "set") return arity(2) && set(w[1], w[2]);
    if (verb == "screenshot") return arity(1) && screenshot(w[1]);
    if (verb == "state") {
        if (!arity(0)) return false;
        state();
        return true;
    }
    if (verb == "quit") {
        finish(0);
        return true;
    }
    return fail("unknown command " + verb);
}

// Returns false so that a command can end with `return fail(...)`. `out_` is flushed first so that
// the script's earlier output comes before the error when both go to one terminal.
bool ScriptRunner::fail(const std::string& why) {
    out_.flush();
    err_ << "script: line " << next_ << ": " << why << std::endl;
    finish(1);
    return false;
}

// Clearing the wait and setting `done_` together stops the loop in beforeFrame and makes its later
// calls return false at once.
void ScriptRunner::finish(int code) {
    pending_ = Pending{};
    done_ = true;
    exitCode_ = code;
    out_.flush();
}

// A finger on the centre of the first active, interactable button of that name; a panel over
// it takes the press instead, and the command fails.
bool ScriptRunner::press(const std::string& name, bool andRelease) {
    std::vector<engine::SceneObject*> found = engine_.findAll(name);
    if (found.empty()) return fail("no active object " + name);
    engine::UiButton* button = nullptr;
    // Remembers a button that was found but cannot be pressed, only to give the more fitting
    // message.
    bool anyButton = false;
    for (engine::SceneObject* o : found)
        if (auto* b = o->getComponent<engine::UiButton>(); b && b->isActiveAndEnabled()) {
            anyButton = true;
            if (b->interactable()) {
                button = b;
                break;
            }
        }
    if (!button) return fail(name + (anyButton ? " is not interactable" : " is not a button"));
    engine::Input::of(engine_);  // listens to the video system from now on
    engine::UiSystem& ui = engine::UiSystem::of(engine_);
    // Has to come before screenCenter() is read, so that the press goes where the button is laid
    // out now.
    ui.layout();
    auto* rect = button->gameObject().getComponent<engine::RectTransform>();
    if (!rect) return fail(name + " is not on a canvas");
    engine::Vec2 at = rect->screenCenter();
    engine::Vec2 screen = ui.screenSize();
    // SDL gives finger positions as fractions of the window: x 400 on a screen 800 wide is 0.5.
    float fx = at.x / screen.x, fy = at.y / screen.y;
    if (fx < 0 || fx > 1 || fy < 0 || fy > 1) return fail(name + " is off the screen");
    SDL_FingerID id = nextFinger_++;
    // A handle and not the pointer, because the press may run code that removes the button; it is
    // tested before held() is asked.
    engine::Handle<engine::UiButton> target = button->handle<engine::UiButton>();
    finger(SDL_FINGERDOWN, id, fx, fy);
    // The button not being held means the press went elsewhere. The finger is lifted again before
    // failing, so that none stays down.
    if (!target || !target->held()) {
        finger(SDL_FINGERUP, id, fx, fy);
        engine::UiGraphic* top = ui.graphicAt(at);
        return fail(name + " is covered" + (top ? " by " + top->gameObject().name() : ""));
    }
    if (andRelease) {
        finger(SDL_FINGERUP, id, fx, fy);
        return true;
    }
    pending_ = Pending{Pending::Kind::Hold, 0, name, 0, id, fx, fy};
    return true;
}

// "keydown" leaves the key down until a "keyup" line, while "key" leaves its release to
// advancePending.
bool ScriptRunner::keyCommand(const std::string& verb, const std::string& name) {
    SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return fail("unknown key " + name);
    // Asked for before the event is sent, as in press(), so that the input is already listening.
    engine::Input::of(engine_);
    if (verb == "keyup") {
        keyEvent(key, false);
        return true;
    }
    keyEvent(key, true);
    // A key is held over one frame, so the game sees it held as well as going down and up.
    if (verb == "key") pending_ = Pending{Pending::Kind::Key, 0, name, key, 0, 0, 0};
    return true;
}

bool ScriptRunner::wait(const std::string& value) {
    auto s = seconds(value);
    if (!s) return fail("not a number of seconds: " + value);
    // Shared by "wait" and "hold": a pending hold keeps its kind, finger and position, and only
    // its time is set below.
    if (pending_.kind == Pending::Kind::None) pending_.kind = Pending::Kind::Wait;
    pending_.left = *s;
    // A wait of no time is over at once; a hold still lets one frame pass.
    if (*s <= kEpsilon && pending_.kind == Pending::Kind::Wait) pending_ = Pending{};
    return true;
}

// An object already active costs no frame. With a time of 0 one frame still runs and the object is
// looked for once more before the command fails.
bool ScriptRunner::waitUntilActive(const std::string& name, const std::string& value) {
    auto s = seconds(value);
    if (!s) return fail("not a number of seconds: " + value);
    if (engine_.find(name)) return true;
    pending_ = Pending{Pending::Kind::UntilActive, *s, name, 0, 0, 0, 0};
    return true;
}

// An object that does not exist counts as inactive, so a misspelt name passes "expect-inactive".
bool ScriptRunner::expect(const std::string& name, bool active) {
    bool isActive = engine_.find(name) != nullptr;
    if (isActive == active) return true;
    return fail("expected " + name + (active ? " active" : " inactive"));
}

bool ScriptRunner::text(const std::string& name) {
    engine::SceneObject* o = engine_.find(name);
    if (!o) return fail("no active object " + name);
    std::optional<std::string> label = labelOf(*o);
    if (!label) return fail(name + " has no text");
    out_ << "text " << name << "=" << *label << "\n";
    return true;
}

bool ScriptRunner::get(const std::string& key) {
    out_ << "get " << key << "=" << engine::SettingsStore::of(engine_).valueText(key) << "\n";
    return true;
}

bool ScriptRunner::set(const std::string& key, const std::string& value) {
    engine::SettingsStore& store = engine::SettingsStore::of(engine_);
    // The value's form picks the stored type: "12" is written as an int, "0.5" as text.
    if (auto n = wholeNumber(value))
        store.writeInt(key, *n);
    else
        store.writeText(key, value);
    return true;
}

bool ScriptRunner::screenshot(const std::string& file) {
    if (!engine::VideoSystem::of(engine_).saveScreenshot(file))
        return fail("cannot write the screenshot " + file);
    return true;
}

void ScriptRunner::state() {
    const engine::Time& t = engine_.time();
    std::string by = t.pausedBy();
    // An empty pause reason is printed as "none", so the field has a value for whoever reads the
    // line.
    out_ << "state scene=" << engine_.activeScene()
         << " game=" << static_cast<int>(GameMManager::state()) << " timescale=" << t.timeScale()
         << " paused-by=" << (by.empty() ? "none" : by) << "\n";
}

// The event has to be handled within dispatchEvent, as press() asks the button whether it is held
// right after. Down and up must carry the same id to belong to one finger.
void ScriptRunner::finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    engine::VideoSystem::of(engine_).dispatchEvent(e);
}

// Fills in both the key code and the scancode of the current keyboard layout, so listeners that
// read either see the same key.
void ScriptRunner::keyEvent(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    engine::VideoSystem::of(engine_).dispatchEvent(e);
}

}  // namespace yokus
