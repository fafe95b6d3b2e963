/*
 * Plays the game as a child process and turns what it prints into a Run. garageWith prepares a
 * data folder by running a short script in the game, play copies that folder into one of its own,
 * runs one level there and passes the output to parseRun, and inParallel spreads such jobs over
 * threads.
 */
#include "runs.h"

#include "../common/child_runs.h"

#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace level_report {

std::string output(const std::string& command) {
    return tools_common::commandOutput(command);
}

std::string scratch() {
    return tools_common::scratchFolder("level-report").string();
}

Run parseRun(const std::string& text) {
    Run r;
    // The last run line counts. Output without one, as when the timeout ends the game early, gives
    // completed false and the reason "no end".
    size_t at = text.rfind("run: ");
    if (at == std::string::npos) {
        r.reason = "no end";
        return r;
    }
    std::string line = text.substr(at, text.find('\n', at) - at);
    r.completed = line.rfind("run: completed", 0) == 0;
    // The space before the name and the "=" after it keep a name from matching inside a longer
    // one. For " pickups=12/20" the 7 letters plus 2 skip to "12/20". An absent field reads as
    // empty, which leaves its number at 0.
    auto field = [&](const char* name) -> std::string {
        size_t f = line.find(std::string(" ") + name + "=");
        if (f == std::string::npos) return {};
        f += std::string(name).size() + 2;
        return line.substr(f, line.find(' ', f) - f);
    };
    r.reason = r.completed ? "" : field("reason");
    r.seconds = std::strtof(field("seconds").c_str(), nullptr);
    std::string pickups = field("pickups");
    std::sscanf(pickups.c_str(), "%d/%d", &r.picked, &r.placed);
    return r;
}

std::string garageWith(const std::string& game, int vehicle) {
    if (vehicle == 0) return {};
    std::string dir = scratch();
    if (dir.empty()) return {};
    std::string script = dir + "/garage.txt";
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the game reads it.
    std::ofstream(script) << "set Vehicle_Buy_" << vehicle << " 1\nset Vehicle_Selected " << vehicle
                          << "\nquit\n";
    output("'" + game + "' --headless --data-dir '" + dir + "' --script '" + script +
           "' >/dev/null 2>&1");
    // Just the script goes; the folder stays, and the caller has to remove it.
    fs::remove(script);
    return dir;
}

Run play(const std::string& game, int world, int level, const char* how,
         const std::string& garage) {
    std::string dir = scratch();
    std::error_code e;
    if (!garage.empty() && !dir.empty())
        fs::copy(garage, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
                 e);
    char command[1024];
    std::snprintf(command, sizeof command,
                  "timeout 120 '%s' --headless --seed 1 --play %d:%d %s --exit-on-end "
                  "--data-dir '%s' 2>/dev/null",
                  game.c_str(), world, level, how, dir.c_str());
    Run r = parseRun(output(command));
    if (!dir.empty()) fs::remove_all(dir, e);
    return r;
}

void inParallel(size_t count, const std::function<void(size_t)>& job) {
    // Each worker takes the next free index, so no job runs twice and a slow one doesn't hold up
    // the others.
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    // Half the hardware threads, from 1 to 8: 12 give 6, and an unknown count of 0 still gives 1.
    unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency() / 2));
    for (unsigned t = 0; t < n; ++t)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < count;)
                job(i);
        });
    for (auto& t : workers)
        t.join();
}

}  // namespace level_report
