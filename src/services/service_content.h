#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace yokus {

// Gives the local services the game's own look: the buttons' pictures, the review prompt's
// words, the house ad's poster (a sunny hill, the monster truck and coins under the game's
// name) and the store's listing.
void giveServiceContent(engine::Engine& engine);

}  // namespace yokus
