// The cost of driving: frames of the main scene with the starter climbing the hills of world 0
// level 12 (the vehicle's components, its ray casts and the physics of the run), and the
// building of a vehicle from its template.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/game_manager.h"
#include "economy/garage_scene.h"
#include "level/level_catalogue.h"
#include "level/yol_ciz.h"
#include "platform/core/engine.h"
#include "vehicle/car_input.h"
#include "vehicle/vehicle_scene.h"

namespace {

engine::EngineOptions options() {
    engine::EngineOptions o;
    o.headless = true;
    o.resourcesDir = YOKUS_BENCH_RESOURCES;
    o.dataDir = std::filesystem::temp_directory_path() / "yokus-vehicle-bench";
    return o;
}

void BM_DrivingFrame(benchmark::State& state) {
    engine::Engine e(options());
    e.log().setEcho(false);
    auto& gm = e.createObject("_GameMManager").addComponent<yokus::GameMManager>();
    yokus::VehicleSceneObjects parts = yokus::buildVehicleSceneObjects(e, false);
    auto& road = e.createObject("_YolCiz").addComponent<yokus::YolCiz>();
    road.levelParent = e.createObject("LevelParent").handle();
    e.runFrame(1.0f / 60);
    gm.gameState = yokus::GameState::Play;
    for (const auto& r : yokus::fixedRoads(0, 12))
        road.LevelOlustur(r.text, r.tersmi, 0, r.altuzunluk, r.fizikcizgifarki,
                          "MeshPieceFizikyakup");
    yokus::loadVehicleAt(e, engine::Vec3{55.5f, 73, 0});
    parts.input->Gas();
    for (auto _ : state)
        e.runFrame(1.0f / 60);
}
BENCHMARK(BM_DrivingFrame)->Iterations(1200);

void BM_PlaceVehicle(benchmark::State& state) {
    engine::Engine e(options());
    e.log().setEcho(false);
    yokus::buildVehicleSceneObjects(e, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(yokus::loadVehicleAt(e, engine::Vec3{0, 10, 0}, false));
        e.runFrame(1.0f / 60);
    }
}
BENCHMARK(BM_PlaceVehicle);

}  // namespace
