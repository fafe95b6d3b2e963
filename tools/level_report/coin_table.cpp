// The coins the bot picks up with each vehicle, level by level: where a row lies out of the
// driven line (under a jump's flight, past the finish) shows as a level below the others.
#include <cstdio>
#include <filesystem>

#include "level/level_design.h"
#include "runs.h"

namespace level_report {

namespace {

// The table's header and row format are written out for four vehicles, so they have to change
// along with this number.
constexpr int kVehicles = 4;

struct Level {
    int world = 0, level = 0;
    Run runs[kVehicles];
};

// A finished run gives a text such as "12/15"; a failed one adds its reason in brackets, and the
// whole is cut at 47 characters.
std::string cell(const Run& r) {
    char s[48];
    std::snprintf(s, sizeof s, "%d/%d%s", r.picked, r.placed,
                  r.completed ? "" : (" (" + r.reason + ")").c_str());
    return s;
}

}  // namespace

void printCoinTable(const std::string& game, const std::vector<int>& worlds) {
    std::vector<Level> levels;
    for (int w : worlds)
        for (int l = 1; l <= 24; ++l)
            if (yokus::levelDesign(w, l)) levels.push_back({w, l, {}});
    std::string garages[kVehicles];
    for (int v = 0; v < kVehicles; ++v)
        garages[v] = garageWith(game, v);
    // One job per level and vehicle: job 6 is entry 1 of the list with vehicle 2. Each job fills a
    // slot of its own, and the list is complete before the jobs start, so references into it stay
    // valid.
    inParallel(levels.size() * kVehicles, [&](size_t i) {
        Level& l = levels[i / kVehicles];
        int v = static_cast<int>(i % kVehicles);
        l.runs[v] = play(game, l.world, l.level, "--autopilot", garages[v]);
    });
    std::printf(
        "| level | vehicle 0 | vehicle 1 | vehicle 2 | vehicle 3 |\n|---|---|---|---|---|\n");
    for (const Level& l : levels)
        std::printf("| %d-%d | %s | %s | %s | %s |\n", l.world, l.level, cell(l.runs[0]).c_str(),
                    cell(l.runs[1]).c_str(), cell(l.runs[2]).c_str(), cell(l.runs[3]).c_str());
    for (int w : worlds) {
        std::printf("\nworld %d, coins picked up of those placed:", w);
        for (int v = 0; v < kVehicles; ++v) {
            // Coins are added up before dividing, so levels with many coins weigh more, and failed
            // runs count with what they picked up.
            int picked = 0, placed = 0;
            for (const Level& l : levels)
                if (l.world == w) {
                    picked += l.runs[v].picked;
                    placed += l.runs[v].placed;
                }
            std::printf(" vehicle %d %.1f%%%s", v, placed ? 100.0 * picked / placed : 0.0,
                        v + 1 < kVehicles ? "," : "\n");
        }
    }
    // With an error code, a folder that can't be removed doesn't throw and the others are still
    // tried.
    std::error_code e;
    for (const std::string& g : garages)
        if (!g.empty()) std::filesystem::remove_all(g, e);
}

}  // namespace level_report
