#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace yokus::vehicle_settings {

// The settings the vehicle reads and writes, through the game's settings store.
int readInt(engine::Engine& engine, std::string_view key, int defaultValue);
std::string readText(engine::Engine& engine, std::string_view key, std::string_view defaultValue);
void writeInt(engine::Engine& engine, std::string_view key, int value);
void writeText(engine::Engine& engine, std::string_view key, std::string_view value);

// "hangidunya" with the given default (the callers differ in their defaults).
inline int world(engine::Engine& engine, int defaultValue) {
    return readInt(engine, "hangidunya", defaultValue);
}
inline bool levelMode(engine::Engine& engine) {
    return readText(engine, "GameType", "SinglePlayer") == "SinglePlayer";
}
inline int selectedVehicle(engine::Engine& engine) {
    return readInt(engine, "Vehicle_Selected", 0);
}

}  // namespace yokus::vehicle_settings
