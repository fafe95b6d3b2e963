// Building every level of the catalogue in the main scene's level runtime: the roads, their
// ground objects, the level objects and the coin rows, one level after the other.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/game_manager.h"
#include "level/level_catalogue.h"
#include "level/level_scene.h"
#include "level/yol_ciz.h"
#include "platform/core/engine.h"

namespace {

struct Level {
    int world, level;
};

std::vector<Level> catalogue() {
    std::vector<Level> out;
    for (int l = 1; l <= yokus::kLevelsPerWorld; ++l)
        out.push_back({0, l});
    for (int l = 1; l <= yokus::kLevelsPerWorld; ++l)
        out.push_back({1, l});
    for (int l = 1; l <= yokus::kWorld2Levels; ++l)
        out.push_back({2, l});
    out.push_back({yokus::world::TireRain, 1});
    for (int l = 1; l <= yokus::kLevelsPerWorld; ++l)
        out.push_back({yokus::world::Cargo, l});
    out.push_back({yokus::world::Fuel, 1});
    out.push_back({yokus::world::BlockPath, 1});
    return out;
}

void clearLevel(engine::Engine& e, yokus::YolCiz& yol) {
    for (engine::SceneObject* holder : {yol.levelParent.get(), e.find("_Dunya3Gecici")})
        for (int i = holder ? holder->childCount() - 1 : -1; i >= 0; --i)
            e.destroyImmediate(*holder->child(i));
    // One frame with a physics step, as the game runs after a build: frees what was destroyed
    // and lets the physics take in the new colliders (Box2D buffers them until its next step).
    e.runFrame(engine::Time::kFixedStep);
}

// All levels of the catalogue, each built into a cleared level parent as a run starts it.
void BM_BuildEveryLevel(benchmark::State& state) {
    engine::EngineOptions options;
    options.resourcesDir = YOKUS_BENCH_RESOURCES;
    engine::Engine e(options);
    yokus::YolCiz& yol = yokus::buildLevelRuntime(e);
    e.runFrame(1.0f / 60);
    yokus::GameMManager::instance->gameState = yokus::GameState::Play;
    const std::vector<Level> levels = catalogue();
    int pieces = 0;
    for (auto _ : state) {
        for (Level l : levels) {
            yol.LevelSec(l.level, l.world);
            for (const auto& r : yol.builtRoads)
                pieces += static_cast<int>(r.result.pieces.size());
            state.PauseTiming();
            clearLevel(e, yol);
            state.ResumeTiming();
        }
    }
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["pieces/iter"] = benchmark::Counter(pieces, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BuildEveryLevel)->Unit(benchmark::kMillisecond);

}  // namespace
