#pragma once

namespace engine {
class Engine;
}

namespace yokus {

// Registers the builders of every scene of the game with the engine.
void registerScenes(engine::Engine& engine);

}  // namespace yokus
