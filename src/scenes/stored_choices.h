#pragma once

namespace engine {
class Engine;
}

namespace yokus {

// Puts every stored choice that the game cannot honour (a vehicle or tire the garage does not
// have, an upgrade level past the garage's table, a world or level that does not exist, an
// unknown language) back to its default, with one warning each, before the scenes read them.
void checkStoredChoices(engine::Engine& e);

}  // namespace yokus
