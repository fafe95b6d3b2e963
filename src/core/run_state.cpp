#include "core/run_state.h"

namespace yokus {

FuelGauge& FuelGauge::of(engine::Engine& engine) {
    if (auto* g = engine.system<FuelGauge>()) return *g;
    return engine.addSystem<FuelGauge>();
}

}  // namespace yokus
