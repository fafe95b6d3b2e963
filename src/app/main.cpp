// The yokus program: parses the command line, builds the engine and runs the frames.
#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>

#include "app/driving_options.h"
#include "app/game_options.h"
#include "app/replay_program.h"
#include "devtools/autopilot.h"
#include "devtools/level_dump.h"
#include "devtools/road_dump.h"
#include "devtools/script_runner.h"
#include "devtools/service_demo.h"
#include "distance/distance_scene.h"
#include "economy/economy_panels.h"
#include "level/custom_levels.h"
#include "level/level_scene.h"
#include "level/run_recording.h"
#include "level/special_modes_scene.h"
#include "platform/core/engine.h"
#include "platform/core/paths.h"
#include "platform/render/video_system.h"
#include "scenes/scenes.h"
#include "ui/settings_panel.h"
#include "ui/window_memory.h"

namespace {

// The game's folders: ~/.local/share/yokus for the saved game, share/yokus/Resources when
// installed.
const engine::FolderNames kFolders{"yokus", "YOKUS_DATA_DIR"};

// Headless: a fixed frame time, as fast as the machine goes. A scenario script gets its turn
// before every frame and ends the run when it is over.
void runHeadless(engine::Engine& game, const yokus::GameOptions& opt, yokus::ScriptRunner* script) {
    const float frameTime = 1.0f / 60.0f;
    for (int frame = 0; opt.frames < 0 || frame < opt.frames; ++frame) {
        if (game.application().quitRequested()) break;
        if (script && !script->beforeFrame()) break;
        game.runFrame(frameTime);
    }
}

// With a window: real frame times (the engine clamps long ones), paced by vsync or by the
// target frame rate, until the window closes or the game quits.
void runWindowed(engine::Engine& game, engine::VideoSystem& video, const yokus::GameOptions& opt,
                 yokus::ScriptRunner* script) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int frame = 0; opt.frames < 0 || frame < opt.frames; ++frame) {
        if (game.application().quitRequested()) break;
        if (script && !script->beforeFrame()) break;
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        game.runFrame(frame == 0 ? 1.0f / 60.0f : dt);
        int fps = game.application().targetFrameRate();
        if (!video.vsyncActive() && fps > 0) {
            auto due = now + std::chrono::duration<double>(1.0 / fps);
            std::this_thread::sleep_until(due);
        }
    }
}

// --dump-road: the world-0 build parameters unless --road-params names others.
int dumpRoadAndExit(engine::Engine& game, const yokus::GameOptions& opt) {
    yokus::RoadBuildParams params = yokus::RoadBuildParams::world0();
    if (opt.roadParams) {
        params.altuzunluk = opt.roadParams->altuzunluk;
        params.fizikcizgifarki = opt.roadParams->fizikcizgifarki;
        params.tersmi = opt.roadParams->tersmi;
        if (params.tersmi) params.yolnesneadi = yokus::kCeilingColliderName;
    }
    return yokus::runRoadDump(game, *opt.dumpRoad, params, opt.screenshot, std::cout);
}

// --dump-level: in a data folder of its own unless one is named, so no saved game changes.
int dumpLevelAndExit(engine::EngineOptions eo, const yokus::GameOptions& opt) {
    std::filesystem::path scratch;
    if (opt.dataDir.empty()) {
        scratch = std::filesystem::temp_directory_path() /
                  ("yokus-dump-level-" + std::to_string(::getpid()));
        eo.dataDir = scratch;
    }
    int status = 0;
    {
        engine::Engine game(eo);
        yokus::registerScenes(game);
        status = yokus::runLevelDump(game, opt.dumpLevel->world, opt.dumpLevel->level,
                                     opt.screenshot, std::cout);
    }
    std::error_code ignored;
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ignored);
    return status;
}

// --import-level: the same checks as the editor's import; nothing is stored unless all pass.
int importLevelAndExit(engine::Engine& game, const std::string& file) {
    yokus::custom::Saved saved = yokus::custom::importFile(game, file);
    if (!saved.check.ok()) {
        std::cerr << "yokus: cannot import " << file << ": "
                  << yokus::custom::problemText(saved.check) << "\n";
        return 1;
    }
    auto level = yokus::custom::find(game, saved.number);
    std::cout << "imported level " << saved.number << ": " << (level ? level->name : "") << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = yokus::parseGameOptions(args);
    if (parsed.version) {
        std::cout << "yokus " << yokus::kGameVersion << "\n";
        return 0;
    }
    if (!parsed.options) {
        if (!parsed.error.empty()) std::cerr << "yokus: " << parsed.error << "\n";
        yokus::printUsage(parsed.exitCode == 0 ? std::cout : std::cerr);
        return parsed.exitCode;
    }
    const yokus::GameOptions& opt = *parsed.options;

    engine::EngineOptions eo;
    eo.seed = opt.seed;
    eo.headless = opt.headless;
    eo.windowTitle = "Yokuş";
    eo.resourcesDir = engine::resolveResourcesDir(opt.resourcesDir, argv[0], kFolders);
    eo.dataDir = engine::resolveDataDir(opt.dataDir, kFolders);
    if (opt.dumpRoad || opt.dumpLevel || !opt.importLevel.empty()) eo.headless = true;
    if (opt.dumpLevel) return dumpLevelAndExit(eo, opt);
    if (!opt.replay.empty()) return yokus::runReplayProgram(eo, opt);
    engine::Engine game(eo);
    if (opt.dumpRoad) return dumpRoadAndExit(game, opt);
    if (!opt.importLevel.empty()) return importLevelAndExit(game, opt.importLevel);
    std::optional<yokus::ScreenSize> size;
    if (opt.size) size = yokus::ScreenSize{opt.size->first, opt.size->second};
    engine::VideoSystem& video = yokus::openGameScreen(game, size);

    yokus::registerScenes(game);
    yokus::installRunBot(game);
    yokus::applyDrivingOptions(game, opt);
    // A run or panel from the command line starts in the main scene; otherwise the game opens
    // with the start scene, which goes on to the first menu.
    const bool direct = opt.play || opt.playRoad || opt.playTestRoad || !opt.openPanel.empty() ||
                        !opt.showService.empty();
    game.loadSceneNow(opt.editor ? "LevelOlusturucu" : direct ? "Level0" : "LoadFirst");
    if (!opt.editor) {  // the editor drives no run
        if (opt.play)
            yokus::playLevelAtFirstFrame(game, opt.play->world, opt.play->level);
        else if (opt.playRoad)
            yokus::startDistanceRoadAtFirstFrame(game, *opt.playRoad);
        else if (opt.playTestRoad)
            yokus::playLevelAtFirstFrame(game, 0, 1);  // the road of world 0, level 1
        if (opt.openPanel == "Ayarlar")
            yokus::openSettingsAtFirstFrame(game);
        else if (!opt.openPanel.empty())
            yokus::openEconomyPanelAtFirstFrame(game, opt.openPanel);
        if (!opt.showService.empty()) yokus::showServiceScreen(game, opt.showService);
    }
    yokus::startRunTools(game, opt.autopilot, opt.exitOnEnd);
    if (opt.fillTrailer) yokus::fillTrailerWhenShown(game);

    std::optional<yokus::ScriptRunner> script;
    if (!opt.script.empty()) {
        std::string error;
        auto lines = yokus::ScriptRunner::readFile(opt.script, error);
        if (!lines) {
            std::cerr << "yokus: " << error << "\n";
            return 1;
        }
        script.emplace(game, std::move(*lines), std::cout, std::cerr);
    }
    yokus::ScriptRunner* runner = script ? &*script : nullptr;

    if (video.hasWindow()) {
        runWindowed(game, video, opt, runner);
    } else if (!opt.headless && opt.frames < 0 && !runner) {
        std::cerr << "yokus: no display to open a window on; use --headless\n";
        return 1;
    } else {
        runHeadless(game, opt, runner);
    }

    if (!opt.screenshot.empty() && !video.saveScreenshot(opt.screenshot)) return 1;
    return script ? script->exitCode() : 0;
}
