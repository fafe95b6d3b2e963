// Engine core: a frame over many objects, and lookup by name.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/engine.h"

namespace {

struct Spinner : engine::Behaviour<Spinner> {
    float angle = 0;
    void update() override { angle += 90.0f * time().deltaTime(); }
};

void BM_FrameWith10kObjects(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < 10000; ++i)
        e.createObject("o" + std::to_string(i)).addComponent<Spinner>();
    // The first frame after creating the objects runs before the loop, so one-time work it
    // triggers is not timed.
    e.runFrame(1.0f / 60);
    for (auto _ : state)
        e.runFrame(1.0f / 60);
}
BENCHMARK(BM_FrameWith10kObjects)->Unit(benchmark::kMicrosecond);

void BM_FindByName(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < 10000; ++i)
        e.createObject("o" + std::to_string(i));
    int i = 0;
    // The mask `i++ & 3` cycles through these four entries, so the count must stay a power of two.
    // No object is created under exactly the last two strings.
    std::string names[4] = {"o17", "o5003", "o9999(Clone)", "missing"};
    for (auto _ : state)
        benchmark::DoNotOptimize(e.find(names[i++ & 3]));
}
BENCHMARK(BM_FindByName);

}  // namespace
