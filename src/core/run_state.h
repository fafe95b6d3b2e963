#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace yokus {

// What the vehicle last asked the fuel display to show; the screen controller's fuel bar and
// low-fuel warning show it where the scene has them.
struct FuelGauge : engine::EngineSystem {
    static FuelGauge& of(engine::Engine& engine);
    float fill = 0;
    std::string count;
    bool oldBar = false;  // the bar of worlds 5 and 6 rather than the distance roads' one
    bool warning = false;
    int cansPicked = 0;  // fuel cans picked up since the program started
};

// The counts of a run that the level runtime shows and the run's objects change: lives, score,
// the falling-object counter and the cargo world's load, and the object the level is built
// under. The level runtime carries it; the run's objects reach it through `of` and tell the
// runtime about a change with the run's events (RunFiguresChanged, LevelFailed, DriverDazed).
class RunState {
  public:
    virtual ~RunState() = default;

    // The run state of the level runtime on "_YolCiz", or null.
    static RunState* of(engine::Engine& engine);

    engine::Handle<engine::SceneObject> levelParent;
    int can = 10;              // lives of the tire-rain and fuel worlds
    int skor = 0;              // score or distance of the run
    int DusenNesneSaniye = 0;  // counter of the falling-object spawner
    // The cargo world's load: the kind of item, how many are loaded, how many are still in the
    // trailer, how many were dropped in so far, and how many must arrive.
    int _malzemetipi = 0, _malzemesayisi = 0, _gmalzemesayisi = 0, _malzemesayisisabit = 0;
    int _hedef = 0;

    // The counts a run of the world starts with: the distance worlds' score from 0, the lives
    // of the tire-rain and fuel worlds full again, the fuel world's falling objects from the
    // first.
    void resetForWorld(int world);
    // A cargo level's load of `count` items of one kind, none of them dropped in yet.
    void startCargo(int kind, int count);
    // The number of the next falling object while fewer than 200 fell, counted; -1 after.
    int nextFallingObject();
};

}  // namespace yokus
