// The yokus program: parses the command line, builds the engine and runs the frames.
#include <iostream>

#include "app/game_options.h"
#include "platform/engine.h"
#include "platform/paths.h"
#include "scenes/scenes.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = yokus::parseGameOptions(args);
    if (!parsed.options) {
        if (!parsed.error.empty()) std::cerr << "yokus: " << parsed.error << "\n";
        yokus::printUsage(parsed.exitCode == 0 ? std::cout : std::cerr);
        return parsed.exitCode;
    }
    const yokus::GameOptions& opt = *parsed.options;

    engine::EngineOptions eo;
    eo.seed = opt.seed;
    eo.headless = opt.headless;
    eo.resourcesDir = engine::resolveResourcesDir(opt.resourcesDir, argv[0]);
    eo.dataDir = engine::resolveDataDir(opt.dataDir);
    engine::Engine game(eo);

    yokus::registerScenes(game);
    game.loadSceneNow("Level0");

    const float frameTime = 1.0f / 60.0f;
    for (int frame = 0; opt.frames < 0 || frame < opt.frames; ++frame) {
        if (game.application().quitRequested()) break;
        game.runFrame(frameTime);
        if (!opt.headless && opt.frames < 0) break;  // the window loop arrives with rendering
    }
    return 0;
}
