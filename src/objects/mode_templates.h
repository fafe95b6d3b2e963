#pragma once

#include <string>
#include <vector>

#include "platform/core/handle.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

// The loose items of the cargo world, the falling items of the endless fuel world and the rain
// of the tire world, each a template loaded by path.

// The cargo item of kind k (0 to 8, in the order of the cargo pictures): "Prefabs/Malzeme/k".
std::string cargoItemPath(int kind);
inline constexpr int kCargoKinds = 9;
// What falls on the endless fuel world's road: rocks, barrels, anvils, two tires and the life
// item "can5level".
std::vector<std::string> fallingItemPaths();
// The rain: tires "Prefabs/Teker/0" .. "/7" (named "teker0" ..), then five coins (8 to 12).
std::vector<std::string> rainItemPaths();
// The life item of the rain, named "Can".
inline constexpr const char* kRainLifePath = "Prefabs/Can";
// The short burst where something breaks.
inline constexpr const char* kBurstPath = "Prefabs/TekerPatlama";

// Registers every template above with the resources (once per engine).
void registerModeTemplates(engine::Engine& engine);

// The templates behind a list of paths, skipping any that cannot be loaded (with a logged error).
std::vector<engine::Handle<engine::SceneObject>> loadTemplates(
    engine::Engine& engine, const std::vector<std::string>& paths);

}  // namespace yokus
