#pragma once

// What the folders below the screen controller ask of it, as events on the engine's channel
// (engine::EventChannel). The screen controller answers the questions; in a scene without it
// nobody does, and the asker goes its own way (loading a scene, starting the run itself).

#include <optional>
#include <string>

#include "platform/core/math.h"

namespace yokus {

// Start a run the way the menus do: a level (at `start` when given), a level through its world
// and level buttons, a stored road of the distance list, or a distance world by its button.
// With `menusOnly` only a scene that holds the menus starts it. `started` is the answer.
struct RunStartAsked {
    enum class Way { Level, ThroughButtons, Road, DistanceWorld };
    Way way = Way::Level;
    int world = 0;
    int level = 0;
    std::optional<engine::Vec3> start = {};
    int road = 0;
    std::string button = {};
    bool menusOnly = true;
    bool started = false;
};

// A stored road to start when no screen controller started it: the distance mode starts it as
// its road button does. `started` is the answer; nobody answers in a scene without the mode.
struct RoadStartAsked {
    int road = 0;
    bool started = false;
};

// The error logged when a stored road is to start in a scene without the distance mode.
inline std::string noDistanceModeError(int road) {
    return "distance road " + std::to_string(road) +
           ": the scene has no distance mode (\"WayCreator\")";
}

// A button of a result panel was pressed. In a scene with the menus the screen controller takes
// it (`taken`): the next level, the same level again or back to the level grid, in the same
// scene.
struct ResultButtonAsked {
    enum class Button { NextLevel, Retry, CompletedBack, FailedBack };
    Button button = Button::NextLevel;
    bool taken = false;
};

// Whether the scene holds the menus, and whether the first menu is on the screen.
struct MenusAsked {
    bool present = false;
    bool firstMenuShown = false;
};

// The fuel gauge comes on for a world that runs on fuel.
struct FuelGaugeShown {};

// A rewarded video paid out its coins: the reward offers stay greyed out until the next result.
struct RewardPaid {};

// The language changed and the first menu's labels were set again.
struct FirstMenuRelabelled {};

}  // namespace yokus
