// Tearing down a scene whose physics never ran a step (a road built and cleared in one frame,
// a scene replaced at once): the time should grow with the number of ground segments, not with
// its square.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/physics.h"

namespace {

void BM_TeardownOfAnUnsteppedRoad(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine e;
        engine::SceneObject& road = e.createObject("AnaParca0");
        for (int piece = 0; piece < 4; ++piece) {
            std::vector<engine::Vec2> pts;
            for (int i = 0; i <= segments / 4; ++i) {
                float x = piece * 1000.0f + i * 0.02f;
                pts.push_back({x, std::sin(x)});
            }
            e.createObject("MeshPieceFizikyakup", &road).addComponent<engine::EdgeCollider>(pts);
        }
        state.ResumeTiming();
        e.destroyImmediate(road);
    }
    state.SetComplexityN(segments);
}
BENCHMARK(BM_TeardownOfAnUnsteppedRoad)
    ->RangeMultiplier(4)
    ->Range(4000, 256000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
