#pragma once

#include <optional>
#include <string>

#include "platform/core/math.h"

namespace engine {
class Engine;
}

namespace yokus {

class YolCiz;

// The level runtime's objects of the main scene: "_YolCiz" with its level parent
// ("LevelParent"), its coin, fuel and "+1" templates, "StartCollider", the finish object
// ("Finish" with its flag "bitisalani"), the cargo flag "Bitis1", "_Dunya3Gecici" and "_Yol".
YolCiz& buildLevelRuntime(engine::Engine& engine);

// Starts level `level` of world `world` in the main scene as its level button does: game state
// `Play`, the previous road cleared, the world and level handed over through the settings store,
// the selected vehicle, start point and background of the world, the level start step, and the
// camera on the vehicle. The start point and the background of the world can be given instead.
struct PlayStart {
    std::optional<engine::Vec3> startPoint;
    std::optional<int> background;
};
void playLevel(engine::Engine& engine, int world, int level, const PlayStart& start = {});

// Starts a level at its first frame, once the scene's own first-frame steps ran: through the
// menus when the scene has them (they step aside), else with playLevel.
void playLevelAtFirstFrame(engine::Engine& engine, int world, int level);

}  // namespace yokus
