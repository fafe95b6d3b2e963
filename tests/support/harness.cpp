/*
 * Runs a headless game for tests in a folder of its own. TempDir makes and removes the folder, and
 * TestGame starts the engine on it and steps it by fixed frames, counted in frames, game time or
 * unpaused time. The folder member is declared before the engine and so outlives it: the engine is
 * gone before its files are removed.
 */
#include "support/harness.h"

#include <unistd.h>

#include <atomic>
#include <random>

#include "platform/core/input.h"
#include "platform/render/video_system.h"

namespace testing_support {

// create_directory() is false for a name already taken, so another is drawn; after 100 tries the
// shared temporary folder itself serves.
TempDir::TempDir() {
    auto base = std::filesystem::temp_directory_path();
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto p = base / ("yokus-test-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
        std::error_code ec;
        if (std::filesystem::create_directory(p, ec)) {
            path_ = p;
            return;
        }
    }
    path_ = base;
}

// The shared fallback folder must not be wiped.
TempDir::~TempDir() {
    std::error_code ec;
    if (path_ != std::filesystem::temp_directory_path()) std::filesystem::remove_all(path_, ec);
}

TestGame::TestGame(uint64_t seed) : TestGame(std::filesystem::path(), seed) {}

TestGame::TestGame(const std::filesystem::path& dataDir, uint64_t seed)
    : dataDir_(dataDir.empty() ? data_.path() : dataDir) {
    engine::EngineOptions o;
    o.seed = seed;
    o.headless = true;
    o.resourcesDir = YOKUS_TEST_RESOURCES;
    o.dataDir = dataDir_;
    engine_ = std::make_unique<engine::Engine>(o);
    engine_->log().setEchoLevel(engine::LogLevel::Warning);
}

engine::SettingsStore& TestGame::store() {
    return engine::SettingsStore::of(*engine_);
}

void TestGame::runFrames(int n) {
    for (int i = 0; i < n; ++i)
        engine_->runFrame(kFrame);
}

void TestGame::runSeconds(double seconds) {
    const engine::Time& t = engine_->time();
    double end = t.time() + seconds;
    int pausedFrames = 0;
    // The 1e-9 keeps rounding in the summed time from costing an extra frame. The pause limit
    // below, 3600 frames in a row, is one minute at 60 a second.
    for (int guard = 0; t.time() + 1e-9 < end && guard < 10000000; ++guard) {
        engine_->runFrame(kFrame);
        // A screen that pauses the game and stays up (a review prompt at a run's end that no
        // one answers) leaves the rest of the wait for the test to see.
        pausedFrames = t.paused() ? pausedFrames + 1 : 0;
        if (pausedFrames > 3600) return;
    }
}

void TestGame::runRealSeconds(double seconds) {
    double end = engine_->time().unscaledTime() + seconds;
    while (engine_->time().unscaledTime() + 1e-9 < end)
        engine_->runFrame(kFrame);
}

void TestGame::sendEvent(const SDL_Event& event) {
    engine::Input::of(*engine_);  // listens to the video system from now on
    engine::VideoSystem::of(*engine_).dispatchEvent(event);
}

}  // namespace testing_support
