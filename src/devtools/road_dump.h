#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "level/road_build.h"

namespace engine {
class Engine;
}

namespace yokus {

class YolCiz;

// A scene for building roads headless as a run would: the game state `Play`, "_YolCiz" with its
// level parent, a "StartCollider" and a finish object with its flag. For tools, tests and
// benchmarks; the game's own scenes wire these up themselves.
YolCiz& makeRoadScene(engine::Engine& engine);

// Builds the description into the scene and describes what was built, as `--dump-road` prints
// it: pieces with their thinned points, mesh sizes and collider points (world coordinates),
// the running height, the piece counter, the placed objects, the finish and the error.
nlohmann::ordered_json dumpRoad(YolCiz& builder, std::string_view description,
                                const RoadBuildParams& params);

// The dump of one build already made (what dumpRoad prints).
nlohmann::ordered_json describe(const YolCiz& builder, const RoadBuildResult& result,
                                const RoadBuildParams& params);

// `yokus --dump-road`: builds the description in a fresh headless scene and prints the dump as
// one JSON object on `out`; with a screenshot file, also draws the built road framed whole.
// Returns the program's exit status.
int runRoadDump(engine::Engine& engine, std::string_view description, const RoadBuildParams& params,
                const std::string& screenshot, std::ostream& out);

// Points the main camera (made if missing) at the road lines of the pieces with some of their
// bands: the surface and the top of the underground (a ceiling's fill above it).
void frameRoad(engine::Engine& engine, const RoadBuildResult& result,
               const RoadBuildParams& params = {});

// A float as JSON that prints as the shortest text reading back as the same float.
nlohmann::ordered_json jsonFloat(float value);

}  // namespace yokus
