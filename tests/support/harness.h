#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>

#include "platform/core/engine.h"
#include "platform/core/settings_store.h"

namespace testing_support {

// A temporary folder that is removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// One game, headless, with its own data folder and a fixed seed. Frames run with the fixed
// frame time of the headless runner.
class TestGame {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit TestGame(uint64_t seed = 1);
    // A game on an existing data folder, as a restart of the game that used it.
    explicit TestGame(const std::filesystem::path& dataDir, uint64_t seed = 1);
    engine::Engine& engine() { return *engine_; }
    engine::Log& log() { return engine_->log(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // The game's settings store (opened in dataDir() on first use).
    engine::SettingsStore& store();

    void runFrames(int n);
    // Runs whole frames until at least the given game time has passed. A screen that pauses the
    // game (an ad, a prompt) and stays up for a minute of frames ends it early.
    void runSeconds(double seconds);
    // Runs whole frames for the given frame time without the time scale: it passes while the
    // game is paused, as a player waits in front of an ad.
    void runRealSeconds(double seconds);

    // Hands an SDL event to the game as the window would (see support/events.h for makers).
    void sendEvent(const SDL_Event& event);

    // The interface, driven as a player would: a finger goes down on the centre of the named
    // object's rectangle (so a panel on top takes the press instead). press() is true when the
    // press reached the object (its button, field or scroll bar is now held).
    engine::SceneObject* object(std::string_view name) const;
    bool press(std::string_view name);
    void release(std::string_view name);
    // Press and release at once: a tap. True when the release clicked the object.
    bool click(std::string_view name);
    // Press, run the given game time, release: a pedal held.
    bool hold(std::string_view name, double seconds);
    // Taps the named input field, erases its text, types the new one and, with submit, presses
    // Return.
    bool type(std::string_view field, std::string_view text, bool submit = true);
    // The text of the label on the named object (or the first label below it); a text that
    // names the problem when there is none.
    std::string text(std::string_view name) const;
    engine::SceneObject* selected() const;
    // Where the named object's centre is on the screen, in pixels.
    engine::Vec2 screenPoint(std::string_view name);
    // Raw pointers for drags: a finger id and a position in pixels.
    void pointerDown(SDL_FingerID finger, engine::Vec2 at);
    void pointerMove(SDL_FingerID finger, engine::Vec2 at);
    void pointerUp(SDL_FingerID finger, engine::Vec2 at);

  private:
    TempDir data_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
    struct Held {
        SDL_FingerID finger;
        engine::Vec2 at;
    };
    std::map<std::string, Held, std::less<>> held_;
    SDL_FingerID nextFinger_ = 100;
};

}  // namespace testing_support
