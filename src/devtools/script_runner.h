#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

namespace engine {
class Engine;
}

namespace yokus {

// Drives the game from a scenario file, one command a line, run at frame boundaries (see the
// README's "Scenario scripts"): presses, holds and keys as a player would give them, waits in
// frame time that passes while the game is paused, expectations on what is shown, the labels'
// texts and the settings store's values on `out`, screenshots and the game's state. The first
// command that cannot be carried out ends the script with "script: line N: why" on `err` and exit
// status 1; a script that runs to its end (or to "quit") ends with 0.
class ScriptRunner {
  public:
    ScriptRunner(engine::Engine& engine, std::vector<std::string> lines, std::ostream& out,
                 std::ostream& err);

    // The lines of a script file; empty with `error` set when it cannot be read.
    static std::optional<std::vector<std::string>> readFile(const std::string& path,
                                                            std::string& error);

    // Runs the commands that are due before the next frame. False once the script is over.
    bool beforeFrame();
    bool finished() const { return done_; }
    int exitCode() const { return exitCode_; }

  private:
    // What the script waits for over the coming frames.
    struct Pending {
        enum class Kind { None, Wait, Hold, Key, UntilActive } kind = Kind::None;
        double left = 0;  // seconds of frame time still to pass
        std::string name;
        SDL_Keycode key = 0;
        SDL_FingerID finger = 0;
        float x = 0, y = 0;  // where a held pointer is, in fractions of the screen
    };

    bool advancePending();
    bool runLine(const std::string& line);
    bool fail(const std::string& why);
    void finish(int code);

    bool press(const std::string& name, bool andRelease);
    bool keyCommand(const std::string& verb, const std::string& name);
    bool wait(const std::string& value);
    bool waitUntilActive(const std::string& name, const std::string& value);
    bool expect(const std::string& name, bool active);
    bool text(const std::string& name);
    bool get(const std::string& key);
    bool set(const std::string& key, const std::string& value);
    bool screenshot(const std::string& file);
    void state();
    void finger(Uint32 type, SDL_FingerID id, float x, float y);
    void keyEvent(SDL_Keycode key, bool down);

    engine::Engine& engine_;
    std::vector<std::string> lines_;
    std::ostream& out_;
    std::ostream& err_;
    size_t next_ = 0;  // index of the next line to run
    Pending pending_;
    bool done_ = false;
    int exitCode_ = 0;
    SDL_FingerID nextFinger_ = 900;
};

}  // namespace yokus
