#pragma once

namespace engine {
class Engine;
}

namespace yokus {

class WayCreator;
class YolCiz;

// The distance mode's objects of the main scene: "WayCreator" with its path component and the
// stored roads read from "Roads/0" .. "Roads/2", the distance display ("MesafeGosterge" with
// "MesafeText" and "MesafeBestText", hidden until a road starts) and the invisible "BackWall"
// behind the vehicle, present only while a stored road is driven. The pieces, coins and cans hang
// under the level runtime's level parent.
WayCreator& buildDistanceMode(engine::Engine& engine, YolCiz& yol);

// Lets the level side read how far the road builder's run has come (its `dist`).
void shareRoadDistance(engine::Engine& engine);

// Starts stored road `road` as its button on the distance world list does (LoadLevel): a locked
// road is bought when the balance can pay, and started by the next call. False when the scene
// has no distance mode.
bool startDistanceRoad(engine::Engine& engine, int road);

// The same at the first update, once the scene's own first-frame steps ran.
void startDistanceRoadAtFirstFrame(engine::Engine& engine, int road);

}  // namespace yokus
