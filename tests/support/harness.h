#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/engine.h"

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
    engine::Engine& engine() { return *engine_; }
    engine::Log& log() { return engine_->log(); }
    const std::filesystem::path& dataDir() const { return data_.path(); }

    void runFrames(int n);
    // Runs whole frames until at least the given game time has passed.
    void runSeconds(double seconds);

    // Hands an SDL event to the game as the window would (see support/events.h for makers).
    void sendEvent(const SDL_Event& event);

  private:
    TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
