#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace yokus {

// What a finished run of a distance world is measured by, as it goes on the run report's line:
// " score=S" for the tire rain (tires that got past), " distance=D fuel=F" for the endless
// worlds and the stored roads (metres driven, fuel cans picked up since `cansAtStart`); empty
// for the level worlds.
std::string distanceRunFigures(engine::Engine& engine, int world, int cansAtStart);

}  // namespace yokus
