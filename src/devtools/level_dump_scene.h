#pragma once

#include <nlohmann/json.hpp>

namespace yokus {

class YolCiz;

// What the level runtime has built so far, read off the scene under its level parent: "pieces"
// (each road piece group with the world points of its collider lines and the x range they
// span), "objects" (every other object there, by name and position), "coins" (how many) and
// "fuel" (where each can stands).
nlohmann::ordered_json describeBuiltScene(const YolCiz& yol);

}  // namespace yokus
