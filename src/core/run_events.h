#pragma once

// What happens during a run, as events on the engine's channel (engine::EventChannel). Lower
// folders publish them; the level runtime, the screen controller and the sound manager listen.
// The ones named ...Asked are questions: listeners fill in the answer, the asker reads it back.

#include <string>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class SceneObject;
}

namespace yokus {

// The coin balance after any change to it.
struct CoinsChanged {
    int balance = 0;
};

// Coins the player earned (a coin picked up, a purchase, a rewarded ad, a rating): the coin
// balance adds them as a grant.
struct CoinsEarned {
    int amount = 0;
};

// The run ends: failed with a reason ("fuel", "head", "tekerpatladi", ...) or completed.
struct LevelFailed {
    std::string reason;
};
struct LevelCompleted {};
// A rewarded ad paid for passing the failed level: the level runtime goes on to the next one.
struct LevelSkipAsked {};

// A fuel can was picked up: the current vehicle's tank is full again.
struct FuelRefilled {};
// The low-fuel warning shown or hidden.
struct FuelLow {
    bool on = false;
};
// The fuel bar's fill (0..1) and count; `oldBar` for the bar of worlds 5 and 6.
struct FuelBar {
    bool oldBar = false;
    float fill = 0;
    std::string count;
};

// A life picked up: one more for the run.
struct LifeAdded {};
// The run's lives or score (RunState) changed: the runtime's display shows them.
struct RunFiguresChanged {};
// Something hit the driver's head without ending the run: stars circle over it.
struct DriverDazed {};
// A tire of the rain was dodged: the "+1" marker shows at `at`.
struct PlusOneShown {
    engine::Vec3 at;
};
// Whether the runtime's tire rain is on (its slow spawner is active in the scene).
struct TireRainAsked {
    bool on = false;
};

// The cargo world's fill control was pressed: the trailer starts filling.
struct TrailerFillStarted {};

// The object of the vehicle being driven (its controller's); empty without one.
struct VehicleAsked {
    engine::Handle<engine::SceneObject> body;
};

// The ground's materials (surface and underside) by resource path, chosen by the background.
struct GroundMaterialsChosen {
    const char* surface = nullptr;
    const char* underside = nullptr;
};

// Whether the scene has a fuel gauge that is off the screen (a run whose player sees no fuel
// does not run out of it).
struct FuelGaugeAsked {
    bool hidden = false;
};
// The resource path of tire picture `tire`; by number when nobody knows better.
struct TirePictureAsked {
    int tire = 0;
    std::string picture;
};

// Not enough coins for a purchase: `missing` more are needed. With `loadLabels` the notice's
// labels are set from the language too. `shown` is set by whoever showed the notice.
struct NotEnoughMoneyAsked {
    int missing = 0;
    bool loadLabels = false;
    bool shown = false;
};

}  // namespace yokus
