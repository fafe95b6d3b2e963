// The art and sound generator: draws every picture and synthesises every clip the game loads into
// the build's Resources folder, checks the result against the asset list, and writes a contact
// sheet of all pictures. Usage: yokus_assetgen RESOURCES_DIR ASSET_LIST CONTACT_SHEET.png

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "asset_list.h"
#include "contact_sheet.h"
#include "generators.h"
#include "ground_preview.h"

using namespace assetgen;

namespace {

// The loop variables are captured by value, because the jobs run after the loops are over. Jobs
// may overlap and finish in any order, so none may rely on another's output.
std::vector<std::function<void(Output&)>> allJobs() {
    std::vector<std::function<void(Output&)>> jobs;
    // The slowest first, so that the threads finish together.
    for (int tune = 0; tune < 3; ++tune)
        jobs.push_back([tune](Output& o) { makeMusic(o, tune); });
    for (int bg = 0; bg < 8; ++bg)
        jobs.push_back([bg](Output& o) { drawBackground(o, bg); });
    jobs.push_back(drawGround);
    jobs.push_back(makeEngineSound);
    jobs.push_back(makeEffectSounds);
    jobs.push_back(drawVehicles);
    jobs.push_back(drawTires);
    jobs.push_back(drawLevelObjects);
    jobs.push_back(drawParkedVehicles);
    jobs.push_back(drawCargo);
    jobs.push_back(drawPickups);
    jobs.push_back(drawEffects);
    jobs.push_back(drawMenuScenery);
    jobs.push_back(drawUiPieces);
    jobs.push_back(drawUiIcons);
    jobs.push_back(drawMiniGames);
    jobs.push_back(drawEditorIcons);
    jobs.push_back(drawDesktopArt);
    return jobs;
}

// Up to four threads take jobs from one list and share out, so Output's methods are called from
// several threads at once. A job that throws a std::exception does not stop the others; it only
// makes the result false.
bool runJobs(Output& out) {
    auto jobs = allJobs();
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorMutex;
    auto worker = [&] {
        // Each index is handed out once. After the last job every worker draws one number past the
        // end and stops.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i](out);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(errorMutex);
                std::fprintf(stderr, "assetgen: %s\n", e.what());
                failed = true;
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, which becomes one thread; 16
    // becomes 4.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    for (auto& t : pool)
        t.join();
    return !failed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RESOURCES_DIR ASSET_LIST CONTACT_SHEET.png\n", argv[0]);
        return 2;
    }
    std::string error;
    auto listed = readAssetList(argv[2], error);
    if (!error.empty()) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    Output out(argv[1]);
    if (!runJobs(out)) return 1;
    auto problems = compareWithList(out.written(), listed);
    for (const auto& p : problems)
        std::fprintf(stderr, "assetgen: %s\n", p.c_str());
    if (!problems.empty()) return 1;
    if (!writeContactSheet(out, argv[3])) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", argv[3]);
        return 1;
    }
    std::filesystem::path sheet(argv[3]);
    // Needs the textures from drawGround, so it comes after the jobs. A sheet path without a
    // folder puts the preview in the working directory.
    writeGroundPreview(out, sheet.parent_path() / "ground_preview.png");
    // Frees cairo's static caches so that leak checkers stay quiet; no cairo object may be in use
    // any more.
    cairo_debug_reset_static_data();
    return 0;
}
