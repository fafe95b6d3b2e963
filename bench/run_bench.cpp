// A whole level run as the headless program drives it: the main scene, world 0 level 1 started
// as its level button would, the driving bot on the pedals, 60 seconds of game time. The argument
// switches the run's recording (kept as the level's best and last run) on (1) or off (0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "app/driving_options.h"
#include "app/game_options.h"
#include "devtools/autopilot.h"
#include "gas_held_level.h"
#include "level/level_scene.h"
#include "level/run_recorder.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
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
            yokus::RunRecorder::of(e).enabled = state.range(0) != 0;
            yokus::registerScenes(e);
            e.loadSceneNow("Level0");
            yokus::playLevelAtFirstFrame(e, 0, 1);
            yokus::startRunTools(e, true, false);
            state.ResumeTiming();
            for (int i = 0; i < kFrames; ++i)
                e.runFrame(1.0f / 60);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    // Game seconds per second of the machine: how many times faster than real time.
    state.counters["times_real_time"] = benchmark::Counter(
        60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessLevelRun)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// An hour of the endless fuel world with the gas held, in two-minute parts: what is left behind
// must go, so the objects and bodies stay bounded and the last parts cost what the first did
// (the median of the last five parts against the median of the first five).
void BM_FuelWorldHour(benchmark::State& state) {
    constexpr int kPart = 120 * 60, kParts = 30;
    std::vector<double> seconds;
    size_t objects = 0, bodies = 0, objectsAfterFirst = 0;
    for (auto _ : state) {
        seconds.clear();
        auto data = std::filesystem::temp_directory_path() / "yokus-fuel-hour-bench";
        std::filesystem::remove_all(data);
        engine::EngineOptions o;
        o.headless = true;
        o.resourcesDir = YOKUS_BENCH_RESOURCES;
        o.dataDir = data;
        engine::Engine e(o);
        e.log().setEcho(false);
        startLevelWithGasHeld(e, 5, 1);
        for (int part = 0; part < kParts; ++part) {
            auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < kPart; ++i)
                e.runFrame(1.0f / 60);
            double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (part == 0) objectsAfterFirst = e.objectCount();
            seconds.push_back(s);
        }
        objects = e.objectCount();
        bodies = static_cast<size_t>(engine::PhysicsWorld::of(e).box2d().GetBodyCount());
    }
    state.counters["objects_after_2min"] = static_cast<double>(objectsAfterFirst);
    state.counters["objects_at_end"] = static_cast<double>(objects);
    state.counters["bodies_at_end"] = static_cast<double>(bodies);
    auto median5 = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + 2, v.end());
        return v[2];
    };
    const double first = median5({seconds.begin(), seconds.begin() + 5});
    const double last = median5({seconds.end() - 5, seconds.end()});
    state.counters["last_over_first_2min"] = first > 0 ? last / first : 0;
}
BENCHMARK(BM_FuelWorldHour)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
