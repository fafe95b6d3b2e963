/*
 * Reads the recording first and gives up with status 1 if that fails, before any engine exists.
 * After that both ways of playing point the engine at a Scratch folder: headless runs frames here
 * until the player has ended, and a window is left to runReplayWindow.
 */
#include "app/replay_program.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "app/game_options.h"
#include "app/replay_window.h"
#include "devtools/autopilot.h"
#include "level/replay_player.h"
#include "platform/core/printable.h"
#include "platform/render/video_system.h"
#include "scenes/scenes.h"

namespace yokus {

namespace {}  // namespace

// The process id keeps replays running side by side apart. Anything left under the same name is
// cleared first, so the replay does not start on old data.
Scratch::Scratch() {
    path = std::filesystem::temp_directory_path() / ("yokus-replay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
}

// Uses the error_code form because an exception leaving a destructor would end the program.
Scratch::~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

namespace {

int headless(engine::Engine& game, ReplayPlayer& player) {
    RunReport::of(game);
    // The cap, about 46 hours of game time, ends the loop even if the player never does.
    for (int frame = 0; frame < 10'000'000 && !player.ended(); ++frame)
        game.runFrame(1.0f / 60.0f);
    if (!player.divergence().empty()) {
        std::cerr << "yokus: replay: " << player.divergence() << "\n";
        return 2;
    }
    return 0;
}

}  // namespace

int runReplayProgram(engine::EngineOptions eo, const GameOptions& opt) {
    RecordingRead read = readRecording(opt.replay);
    if (!read.recording) {
        std::cerr << "yokus: cannot replay " << read.error << "\n";
        return 1;
    }
    if (opt.headless) {
        // Declared before the engine, so it is destroyed after it and the folder goes only once
        // the engine has shut down.
        Scratch scratch;
        eo.dataDir = scratch.path;
        eo.headless = true;
        engine::Engine game(eo);
        registerScenes(game);
        ReplayPlayer& player = ReplayPlayer::of(game);
        std::string why;
        if (!player.begin(*read.recording, &why)) {
            std::cerr << "yokus: cannot replay " << engine::printable(opt.replay) << ": " << why
                      << "\n";
            return 1;
        }
        int status = headless(game, player);
        if (!opt.screenshot.empty() &&
            !engine::VideoSystem::of(game).saveScreenshot(opt.screenshot))
            return 1;
        return status;
    }
    Scratch scratch;
    eo.dataDir = scratch.path;
    return runReplayWindow(eo, *read.recording);
}

}  // namespace yokus
