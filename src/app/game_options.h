#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace yokus {

// What the command line asks of a run of the game.
struct GameOptions {
    bool headless = false;
    int frames = -1;  // -1: until quit
    uint64_t seed = 1;
    std::string dataDir;
    std::string resourcesDir;
    std::string screenshot;
    bool playTestRoad = false;   // start on the test road instead of the main scene
    bool holdGas = false;        // hold the gas pedal from the first frame of a run
    bool reportVehicle = false;  // print the vehicle's state once per second of game time
    // --dump-road: build this road description headless and print it as JSON.
    std::optional<std::string> dumpRoad;
    // --road-params altuzunluk,fizikcizgifarki,tersmi for --dump-road (world 0's otherwise).
    struct RoadParams {
        float altuzunluk = 50;
        float fizikcizgifarki = 1.34f;
        bool tersmi = false;
    };
    std::optional<RoadParams> roadParams;
    // --play W:L: start level L of world W in the main scene; --dump-level W:L: build it and
    // print what it placed as JSON.
    struct LevelChoice {
        int world = 0;
        int level = 1;
    };
    std::optional<LevelChoice> play;
    std::optional<LevelChoice> dumpLevel;
    // --play-road N: start stored road N of the distance mode as its road button would.
    std::optional<int> playRoad;
    bool autopilot = false;    // the driving bot works the pedals
    bool exitOnEnd = false;    // print the run's result line and exit when the run ends
    std::string openPanel;     // --open-panel: "Garage", "Cark", "Slot" or "Ayarlar" at the start
    bool editor = false;       // open the level editor scene instead of the main scene
    std::string importLevel;   // --import-level: a level file to add to the player's levels
    bool fillTrailer = false;  // press the fill-trailer control as soon as a cargo run shows it
    std::string showService;   // --show-service: a service screen to open once it is ready
    std::string script;        // --script: a scenario file of commands run at frame boundaries
    std::string replay;        // --replay: a recorded run to play
    // --size WxH: the window's size (headless: the picture's), over the remembered one.
    std::optional<std::pair<int, int>> size;
};

struct ParseResult {
    std::optional<GameOptions> options;  // empty: print the usage and exit with `exitCode`
    int exitCode = 0;
    std::string error;
    bool version = false;  // --version: print the version instead of the usage
};

ParseResult parseGameOptions(const std::vector<std::string>& args);
void printUsage(std::ostream& out);

}  // namespace yokus
