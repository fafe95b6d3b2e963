// The level report's runs: the game next to the report played headless on one level, and what
// its run line says.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace level_report {

struct Run {
    bool completed = false;
    std::string reason;
    float seconds = 0;
    int picked = 0, placed = 0;
};

// What a command prints on its standard output.
std::string output(const std::string& command);
// A new empty folder under the temporary folder; empty when none could be made.
std::string scratch();
// The run line "run: completed world=0 level=3 seconds=21.40 coins=120 pickups=12/20" read.
Run parseRun(const std::string& text);
// A data folder whose saved game owns and drives `vehicle` (the starter needs none: empty).
std::string garageWith(const std::string& game, int vehicle);
// One run of world:level played `how` ("--autopilot", "--hold-gas"), on a copy of `garage`
// when one is given, otherwise on a new data folder.
Run play(const std::string& game, int world, int level, const char* how,
         const std::string& garage = {});

// Calls job(0) ... job(count - 1) on a few threads at once.
void inParallel(size_t count, const std::function<void(size_t)>& job);

// Every level of `worlds` played by the bot with each vehicle: one table of the coins picked up
// of those placed, level by level, and each world's figure per vehicle.
void printCoinTable(const std::string& game, const std::vector<int>& worlds);

}  // namespace level_report
