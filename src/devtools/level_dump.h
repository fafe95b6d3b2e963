#pragma once

#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace yokus {

// What a level build placed: one road dump per road, every level object and parked vehicle
// (name, type, position), the number of coins and the finish flag.
nlohmann::ordered_json dumpLevel(engine::Engine& engine, int world, int level);

// `yokus --dump-level W:L`: builds the level in the main scene and prints the dump; with a
// screenshot file, also draws the whole level. Returns the program's exit status.
int runLevelDump(engine::Engine& engine, int world, int level, const std::string& screenshot,
                 std::ostream& out);

}  // namespace yokus
