// What the level benchmarks share: a level started in the main scene as its level button would
// start it, the gas held from its first frame.
#pragma once

#include "app/driving_options.h"
#include "app/game_options.h"
#include "level/level_scene.h"
#include "platform/core/engine.h"
#include "scenes/scenes.h"

inline void startLevelWithGasHeld(engine::Engine& e, int world, int level) {
    yokus::GameOptions driving;
    driving.holdGas = true;
    yokus::applyDrivingOptions(e, driving);
    yokus::registerScenes(e);
    e.loadSceneNow("Level0");
    yokus::playLevelAtFirstFrame(e, world, level);
}
