// The distance mode: deriving a stored road's point line, cutting and building one piece (the
// most a physics step ever builds), and a whole run on the longest road with the gas held.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/driving_options.h"
#include "app/game_options.h"
#include "core/settings_keys.h"
#include "distance/bezier_path.h"
#include "distance/distance_scene.h"
#include "distance/way_creator.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "scenes/scenes.h"

namespace {

constexpr int kLongestRoad = 2;

engine::EngineOptions options(const std::filesystem::path& data) {
    engine::EngineOptions o;
    o.headless = true;
    o.resourcesDir = YOKUS_BENCH_RESOURCES;
    o.dataDir = data;
    return o;
}

std::filesystem::path freshData(const char* name) {
    auto data = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(data);
    return data;
}

// The main scene with the longest road started and unlocked.
void startLongestRoad(engine::Engine& e) {
    e.log().setEcho(false);
    yokus::registerScenes(e);
    yokus::keys::Single_Player2_DunyaActive(4).write(e, 1);
    e.loadSceneNow("Level0");
    e.runFrame(1.0f / 60);
    yokus::startDistanceRoad(e, kLongestRoad);
}

void BM_DistancePointLine(benchmark::State& state) {
    engine::Engine e(options(freshData("yokus-distance-bench")));
    startLongestRoad(e);
    const yokus::BezierPath& path = yokus::WayCreator::instance->pathCreator->bezierPath();
    size_t points = 0;
    for (auto _ : state) {
        auto line = path.pointLine(1);
        points = line.size();
        benchmark::DoNotOptimize(line);
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_DistancePointLine)->Unit(benchmark::kMillisecond);

// One piece per iteration along the whole road, then from its start again; the vehicle is a
// stand-in kept just behind the built end, and the pieces behind it go between iterations. The
// physics takes one step between iterations too, as it does between the game's builds, so its
// broad phase takes in each new piece's colliders instead of piling them up for a step that never
// comes (which made the untimed part of the harness cost a hundred times the timed part).
void BM_DistancePiece(benchmark::State& state) {
    engine::Engine e(options(freshData("yokus-distance-bench")));
    startLongestRoad(e);
    for (engine::SceneObject* car : e.findAllWithTag("TempVehicle"))
        e.destroyImmediate(*car);
    engine::SceneObject& body = e.createObject("Body");
    yokus::WayCreator& way = *yokus::WayCreator::instance;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::of(e);
    const float end = way.way.back().x;
    for (auto _ : state) {
        state.PauseTiming();
        if (way.lastPositionX > end) way.lastPositionX = way.drawLastPositionX = 0;
        body.setPosition(engine::Vec3(way.lastPositionX - 1, 0, 0));
        state.ResumeTiming();
        way.fixedUpdate();
        state.PauseTiming();
        e.runFrame(0);  // pieces far behind remove themselves
        physics.physicsStep(engine::Time::kFixedStep);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DistancePiece)->Unit(benchmark::kMicrosecond);

// Two minutes of game time on the longest road, the gas held. Reports how many times faster
// than real time it runs and how many scene objects are alive at the end.
void BM_DistanceRun(benchmark::State& state) {
    constexpr int kFrames = 120 * 60;
    size_t objects = 0;
    float reached = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::Engine e(options(freshData("yokus-distance-run-bench")));
            yokus::GameOptions driving;
            driving.holdGas = true;
            yokus::applyDrivingOptions(e, driving);
            startLongestRoad(e);
            state.ResumeTiming();
            for (int i = 0; i < kFrames; ++i)
                e.runFrame(1.0f / 60);
            state.PauseTiming();
            objects = e.objectCount();
            reached = yokus::WayCreator::instance->lastPositionX;
        }
        state.ResumeTiming();
    }
    state.counters["times_real_time"] = benchmark::Counter(
        120.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["objects_at_end"] = static_cast<double>(objects);
    state.counters["road_built_to_x"] = reached;
}
BENCHMARK(BM_DistanceRun)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
