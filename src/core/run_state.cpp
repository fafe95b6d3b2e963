/*
 * Finds the run's shared counts and sets their starting values. The fuel gauge is created on first
 * request, while the run state is only looked up.
 */
#include "core/run_state.h"

#include "core/world.h"
#include "platform/core/scene_object.h"

namespace yokus {

FuelGauge& FuelGauge::of(engine::Engine& engine) {
    if (auto* g = engine.system<FuelGauge>()) return *g;
    return engine.addSystem<FuelGauge>();
}

RunState* RunState::of(engine::Engine& engine) {
    engine::SceneObject* runtime = engine.find("_YolCiz");
    return runtime ? runtime->getComponent<RunState>() : nullptr;
}

void RunState::resetForWorld(int world) {
    if (world::isDistanceWorld(world)) skor = 0;
    if (world == world::TireRain || world == world::Fuel) can = 10;
    if (world == world::Fuel) DusenNesneSaniye = 0;
}

void RunState::startCargo(int kind, int count) {
    _malzemetipi = kind;
    _malzemesayisi = _gmalzemesayisi = count;
    _malzemesayisisabit = 0;
}

// Returns the counter before raising it: from 0 it hands out 0 to 199, then -1 while the counter
// rests at 200.
int RunState::nextFallingObject() {
    if (DusenNesneSaniye >= 200) return -1;
    return DusenNesneSaniye++;
}

}  // namespace yokus
