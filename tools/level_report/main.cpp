// level_report [WORLD...]: plays every level of the level worlds (0, 1 and 2, or those named)
// headless with the game next to this program, once with the gas held alone and once with the
// driving bot and the starter, and prints one table: the level's length, coins and ideas,
// whether the gas alone wins, the bot's time, coins and stars. Then the bot's finishing times
// per world, level by level.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/level_catalogue.h"
#include "level/level_design.h"

namespace fs = std::filesystem;

namespace {

struct Run {
    bool completed = false;
    std::string reason;
    float seconds = 0;
    int picked = 0, placed = 0;
};

struct Row {
    int world = 0, level = 0;
    float length = 0;
    int coins = 0;
    Run gas, bot;
};

std::string output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, p))
            out.append(buffer, n);
        pclose(p);
    }
    return out;
}

std::string scratch() {
    std::string pattern = (fs::temp_directory_path() / "level-report-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// "run: completed world=0 level=3 seconds=21.40 coins=120 pickups=12/20"
Run parseRun(const std::string& text) {
    Run r;
    size_t at = text.rfind("run: ");
    if (at == std::string::npos) {
        r.reason = "no end";
        return r;
    }
    std::string line = text.substr(at, text.find('\n', at) - at);
    r.completed = line.rfind("run: completed", 0) == 0;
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

Run play(const std::string& game, int world, int level, const char* how) {
    std::string dir = scratch();
    char command[1024];
    std::snprintf(command, sizeof command,
                  "timeout 120 '%s' --headless --seed 1 --play %d:%d %s --exit-on-end "
                  "--data-dir '%s' 2>/dev/null",
                  game.c_str(), world, level, how, dir.c_str());
    Run r = parseRun(output(command));
    if (!dir.empty()) fs::remove_all(dir);
    return r;
}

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
    for (int i = 1; i < argc; ++i)
        worlds.push_back(std::atoi(argv[i]));
    if (worlds.empty()) worlds = {0, 1, 2};
    std::vector<Row> rows;
    for (int w : worlds)
        for (int l = 1; l <= 24; ++l)
            if (yokus::levelDesign(w, l)) {
                Row r;
                r.world = w;
                r.level = l;
                rows.push_back(r);
            }
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency() / 2));
    for (unsigned t = 0; t < n; ++t)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < rows.size();)
                measure(game, rows[i]);
        });
    for (auto& t : workers)
        t.join();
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
