// A whole level run as the headless program drives it: the main scene, world 0 level 1 started
// as its level button would, the driving bot on the pedals, 60 seconds of game time.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "level/autopilot.h"
#include "level/level_scene.h"
#include "platform/engine.h"
#include "scenes/scenes.h"

namespace {

constexpr int kFrames = 60 * 60;  // 60 s at the headless frame time

void BM_HeadlessLevelRun(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::filesystem::temp_directory_path() / "yokus-run-bench";
        std::filesystem::remove_all(data);
        engine::EngineOptions o;
        o.headless = true;
        o.resourcesDir = YOKUS_BENCH_RESOURCES;
        o.dataDir = data;
        {
            engine::Engine e(o);
            e.log().setEcho(false);
            yokus::registerScenes(e);
            e.loadSceneNow("Level0");
            yokus::playLevelAtFirstFrame(e, 0, 1);
            yokus::startRunTools(e, true, false);
            state.ResumeTiming();
            for (int i = 0; i < kFrames; ++i) e.runFrame(1.0f / 60);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    // Game seconds per second of the machine: how many times faster than real time.
    state.counters["times_real_time"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessLevelRun)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
