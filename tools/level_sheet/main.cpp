// level_sheet [FILE]: plays every level of worlds 0, 1 and 2 headless with the game next to this
// program and the driving bot, takes a picture a moment after the start and one as the vehicle
// reaches the level's hardest point, and lays them out on one sheet (default: level_sheet.png
// next to the program): a row holds four levels, each as its start and its hardest point side by
// side, world 0 first.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../common/child_runs.h"
#include "level/level_design.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTileW = 320, kTileH = 180, kPerRow = 4, kGap = 6;

struct Shot {
    int world = 0, level = 0;
    fs::path start, hardest;
};

std::string output(const std::string& command) {
    return tools_common::commandOutput(command);
}

fs::path scratch() {
    return tools_common::scratchFolder("level-sheet");
}

// The second of the bot's run at which the vehicle first comes within reach of x.
int secondAt(const std::string& game, const Shot& s, float x) {
    // This run exists just for its printed positions, so its data folder is removed as soon as the
    // output is in memory.
    fs::path dir = scratch();
    std::string text = output("timeout 300 '" + game + "' --headless --seed 1 --play " +
                              std::to_string(s.world) + ":" + std::to_string(s.level) +
                              " --autopilot --report-vehicle --exit-on-end --data-dir '" +
                              dir.string() + "' 2>/dev/null");
    fs::remove_all(dir);
    int second = 0, last = 1;
    // Every "vehicle x=" in the output counts as one second, and 10 is the length of that text.
    // With x = 200 and reports of 95, 150 and 191, the third is the first to reach 190, so the
    // result is 3. If none gets there the number of the last report is returned, or 1 when there
    // are no reports.
    for (size_t at = 0; (at = text.find("vehicle x=", at)) != std::string::npos; at += 10) {
        ++second;
        last = second;
        if (std::strtof(text.c_str() + at + 10, nullptr) >= x - 10) return second;
    }
    return last;
}

void take(const std::string& game, Shot& s, const fs::path& folder) {
    // Not tested for null: main lists only levels for which levelDesign returned a design.
    const yokus::LevelDesign* d = yokus::levelDesign(s.world, s.level);
    // At least 2, so that the second wait in the script, t - 1.5, stays positive.
    int t = std::max(2, secondAt(game, s, d->hardest));
    std::string name = std::to_string(s.world) + "-" + std::to_string(s.level);
    s.start = folder / (name + "-start.png");
    s.hardest = folder / (name + "-hardest.png");
    fs::path script = folder / (name + ".txt");
    // The waits add up: for t = 14 the script waits 1.5 and then 12.5 seconds. The stream is a
    // temporary, closed at the end of the statement and so before the game starts.
    std::ofstream(script) << "wait 1.5\nscreenshot " << s.start.string() << "\nwait " << (t - 1.5)
                          << "\nscreenshot " << s.hardest.string() << "\nquit\n";
    // A new data folder and the same seed repeat the conditions of the run in secondAt, so the
    // second found there fits this run too.
    fs::path dir = scratch();
    output("timeout 300 '" + game + "' --headless --seed 1 --size 640x360 --play " +
           std::to_string(s.world) + ":" + std::to_string(s.level) + " --autopilot --data-dir '" +
           dir.string() + "' --script '" + script.string() + "' >/dev/null 2>&1");
    fs::remove_all(dir);
}

void paste(SDL_Surface* sheet, const fs::path& file, int x, int y) {
    SDL_Surface* picture = IMG_Load(file.string().c_str());
    SDL_Rect to{x, y, kTileW, kTileH};
    // A picture that can't be loaded leaves a dark red tile, so a failed run shows on the sheet
    // and the other tiles keep their places.
    if (!picture) {
        SDL_FillRect(sheet, &to, SDL_MapRGB(sheet->format, 90, 20, 20));
        return;
    }
    SDL_BlitScaled(picture, nullptr, sheet, &to);
    SDL_FreeSurface(picture);
}

}  // namespace

int main(int argc, char** argv) {
    // The game and the default sheet are looked up beside the program itself, whatever the working
    // directory is.
    fs::path here = fs::canonical("/proc/self/exe").parent_path();
    std::string game = (here / "yokus").string();
    fs::path out = argc > 1 ? fs::path(argv[1]) : here / "level_sheet.png";
    std::vector<Shot> shots;
    // Levels count from 1, and the first number without a design ends a world. The order of this
    // list is the order on the sheet.
    for (int w : {0, 1, 2})
        for (int l = 1; yokus::levelDesign(w, l); ++l) {
            Shot s;
            s.world = w;
            s.level = l;
            shots.push_back(s);
        }
    // All workers write into this one folder; the world and level in each file name keep their
    // files apart.
    fs::path folder = scratch();
    // Each index goes to one worker, which alone writes that Shot, so the list needs no lock. It
    // must not grow or shrink until the threads are joined.
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    unsigned n = std::max(1u, std::min(6u, std::thread::hardware_concurrency() / 2));
    for (unsigned i = 0; i < n; ++i)
        workers.emplace_back([&] {
            for (size_t k; (k = next++) < shots.size();)
                take(game, shots[k], folder);
        });
    for (auto& t : workers)
        t.join();
    // A cell is 2 * 320 + 6 = 646 wide, and columns start every 664 pixels because three gaps
    // follow each cell.
    const int cell = 2 * kTileW + kGap;
    // Rounded up, so a last row that is only partly filled still gets its space: 9 levels need (9
    // + 3) / 4 = 3 rows.
    const int rows = static_cast<int>((shots.size() + kPerRow - 1) / kPerRow);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, kPerRow * (cell + 3 * kGap), rows * (kTileH + kGap), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 24, 26, 34));
    for (size_t i = 0; i < shots.size(); ++i) {
        int x = static_cast<int>(i % kPerRow) * (cell + 3 * kGap);
        int y = static_cast<int>(i / kPerRow) * (kTileH + kGap);
        paste(sheet, shots[i].start, x, y);
        paste(sheet, shots[i].hardest, x + kTileW + kGap, y);
    }
    bool ok = IMG_SavePNG(sheet, out.string().c_str()) == 0;
    SDL_FreeSurface(sheet);
    // The pictures can go only now, after paste has read them into the sheet.
    fs::remove_all(folder);
    std::printf("%s %s (%zu levels)\n", ok ? "wrote" : "could not write", out.c_str(),
                shots.size());
    return ok ? 0 : 1;
}
