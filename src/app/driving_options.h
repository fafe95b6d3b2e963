#pragma once

namespace engine {
class Engine;
}

namespace yokus {

struct GameOptions;

// Hands the driving switches of the command line (--hold-gas, --report-vehicle) to the engine.
void applyDrivingOptions(engine::Engine& engine, const GameOptions& options);

}  // namespace yokus
