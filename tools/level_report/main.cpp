// level_report [--coins] [WORLD...]: plays every level of the level worlds (0, 1 and 2, or those
// named) headless with the game next to this program, once with the gas held alone and once with
// the driving bot and the starter, and prints one table: the level's length, coins and ideas,
// whether the gas alone wins, the bot's time, coins and stars. Then the bot's finishing times
// per world, level by level. With --coins: the coins the bot picks up with each vehicle instead.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/level_catalogue.h"
#include "level/level_design.h"
#include "runs.h"

namespace fs = std::filesystem;

namespace {

using level_report::output;
using level_report::play;
using level_report::Run;

struct Row {
    int world = 0, level = 0;
    float length = 0;
    int coins = 0;
    Run gas, bot;
};

void measure(const std::string& game, Row& row) {
    std::string dump = output("'" + game + "' --dump-level " + std::to_string(row.world) + ":" +
                              std::to_string(row.level) + " 2>/dev/null");
    auto j = nlohmann::json::parse(dump, nullptr, false);
    if (!j.is_discarded()) {
        row.coins = j.value("coins", 0);
        float lo = 1e9f, hi = -1e9f;
        for (const auto& road : j["roads"])
            for (const auto& piece : road["pieces"])
                for (const auto& p : piece["points"]) {
                    lo = std::min(lo, p[0].get<float>());
                    hi = std::max(hi, p[0].get<float>());
                }
        row.length = hi > lo ? hi - lo : 0;
    }
    row.gas = play(game, row.world, row.level, "--hold-gas");
    row.bot = play(game, row.world, row.level, "--autopilot");
}

std::string text(const Run& r) {
    char s[64];
    if (r.completed)
        std::snprintf(s, sizeof s, "%.1f s", r.seconds);
    else
        std::snprintf(s, sizeof s, "fails (%s)", r.reason.c_str());
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    std::string game = (fs::canonical("/proc/self/exe").parent_path() / "yokus").string();
    std::vector<int> worlds;
    bool coins = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--coins")
            coins = true;
        else
            worlds.push_back(std::atoi(argv[i]));
    }
    if (worlds.empty()) worlds = {0, 1, 2};
    if (coins) {
        level_report::printCoinTable(game, worlds);
        return 0;
    }
    std::vector<Row> rows;
    for (int w : worlds)
        for (int l = 1; l <= 24; ++l)
            if (yokus::levelDesign(w, l)) {
                Row r;
                r.world = w;
                r.level = l;
                rows.push_back(r);
            }
    level_report::inParallel(rows.size(), [&](size_t i) { measure(game, rows[i]); });
    std::printf(
        "| level | length | coins | ideas | gas alone | bot (starter) | bot coins | "
        "bot stars | star targets |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const Row& r : rows) {
        const yokus::LevelDesign* d = yokus::levelDesign(r.world, r.level);
        int stars = r.bot.completed ? yokus::starsEarned(d->stars, r.bot.seconds, r.bot.picked) : 0;
        std::printf("| %d-%d | %.0f | %d | %.*s | %s | %s | %d/%d | %d | %.0f s, %d coins |\n",
                    r.world, r.level, r.length, r.coins, static_cast<int>(d->ideas.size()),
                    d->ideas.data(), r.gas.completed ? "wins" : "loses", text(r.bot).c_str(),
                    r.bot.picked, r.bot.placed, stars, d->stars.seconds, d->stars.coins);
    }
    for (int w : worlds) {
        std::printf("\nworld %d, the bot's finishing time by level:", w);
        for (const Row& r : rows)
            if (r.world == w)
                std::printf(" %s",
                            r.bot.completed
                                ? std::to_string(static_cast<int>(r.bot.seconds + 0.5f)).c_str()
                                : "-");
        std::printf("\n");
    }
    return 0;
}
