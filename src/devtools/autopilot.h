#pragma once

#include <iosfwd>
#include <map>
#include <string>

#include "devtools/autopilot_cargo.h"
#include "devtools/autopilot_coins.h"
#include "devtools/autopilot_distance.h"
#include "devtools/autopilot_rain.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_columns.h"

namespace yokus {

// A driver that works the two pedals as a player does, from what a player sees: the ground
// ahead of the vehicle, the vehicle's tilt and its speed. On the ground it keeps a speed that
// suits the slope ahead and eases off when the nose rises too far; it jumps a gap whose far side
// comes back up at speed and rolls slowly off a ledge over ground far below (looking at the floor,
// not at ground hanging above the road, when it drives under a bowl); in the air it turns the
// vehicle towards the slope it will land on. Before a lift it stands and waits for the lift to
// come up level with the road, and before a block turning in a pit for it to come round flat.
class Autopilot : public engine::Behaviour<Autopilot> {
  public:
    // Speeds in units per second, angles in degrees.
    float cruiseSpeed = 40;
    float slowSpeed = 8;
    float dropSpeed = 3;  // rolling off a ledge onto ground far below
    float downhillSpeed = 8;
    float maxWheelie = 32;   // nose-up tilt against the ground that lifts off the gas
    float airTolerance = 4;  // in the air, how far off the landing slope is left alone
    float brakeMargin = 2;   // how far over the wanted speed before it brakes

    void fixedUpdate() override;
    // With care off, a loaded trailer is driven like any other vehicle once the load is in.
    void cargoCare(bool on) { cargo_.careful = on; }
    // With dodging off, the vehicle stands still under the tire rain.
    void dodgeRain(bool on) { dodgeRain_ = on; }

    enum class Pedal { None, Gas, Brake };
    Pedal pedal() const { return pedal_; }
    // What the bot saw at its last decision, for tracing a drive.
    float seenSlope = 0, seenBend = 0;

  private:
    struct GroundView {
        float slope = 0;      // the slope to hold the vehicle against (degrees, up positive)
        float bend = 0;       // how much steeper the road gets ahead; -1 a gap to jump
        bool drop = false;    // the road ends in a ledge over ground far below
        float descent = 0;    // the steepest fall just ahead
        float jumpSpeed = 0;  // the speed that clears the gap ahead and no more (0: unknown)
    };
    // Ground ahead that was seen moving up or down since the last look (a lift), against the
    // still road the vehicle stands on.
    struct MovingGround {
        bool seen = false;
        bool under = false;  // the ground under the vehicle itself moves
        float x = 0;         // the nearest column ahead that moved
        float height = 0;    // its height now
        float rise = 0;      // how fast it rises (units per second; down negative)
        // The nearest single column ahead that moved, for a lift mostly hidden in its pit.
        bool turning = false;  // columns side by side moving unalike: a block turning
        float turnX = 0, turnEnd = 0;
        bool glimpsed = false;
        float glimpseX = 0, glimpseHeight = 0, glimpseRise = 0;
    };
    GroundView lookAhead(engine::Vec2 at, engine::Vec2 v, float look);
    bool farSideAhead(float x, float takeoff, float look, engine::Vec2* far = nullptr);
    MovingGround watchGround(engine::Vec2 at, float look, float dt);
    bool waitsForLift(engine::Vec2 at, float tilt, float look, float speed, float dt,
                      Pedal& wanted);
    bool barComingLevel(float look, float road);
    void press(Pedal p);
    Pedal onGround(float tilt, const GroundView& view, float speed);
    Pedal inAir(float tilt, float landingSlope);
    Pedal unstick(Pedal wanted, float speed, float dt);
    const engine::ColumnCaster* sight() const { return sight_.taken() ? &sight_ : nullptr; }

    Pedal pedal_ = Pedal::None;
    float stuckTime_ = 0;
    float reverseTime_ = 0;
    std::map<int, float> heights_;  // the ground ahead at the last look, by whole x
    float liftX_ = 0, liftMemory_ = 0, committed_ = 0, barAngle_ = 90;
    float barFrom_ = 0, barTo_ = 0;  // the span seen moving of a block turning ahead
    bool spinner_ = false;
    CargoCare cargo_;
    CoinLine coins_;
    float coinSpeed_ = 1e9f;  // the speed the coins ahead ask for at this step
    float gravity_ = 9.81f;   // how fast the vehicle falls, units per second squared
    RainDodge rain_;
    DistanceDrive distance_;
    bool dodgeRain_ = true;
    // The shapes around the vehicle, taken at the start of a step's looks on the ground.
    engine::ColumnCaster sight_;
};

// Height of the ground below x, looking down from `from`; false when nothing is there. With a
// sight, looks through the shapes it took.
bool groundAt(engine::Engine& engine, float x, float from, float& height,
              const engine::ColumnCaster* sight = nullptr);

// As groundAt, but false where the first thing below is loose (a crate, a parked van, a slab on
// chains): pushed about by the vehicle, never ground that moves on its own.
bool fixedGroundAt(engine::Engine& engine, float x, float from, float& height,
                   const engine::ColumnCaster* sight = nullptr);

// Slope of the ground (degrees, positive uphill) between two x positions seen from above the
// vehicle; nothing found counts as flat.
float groundSlope(engine::Engine& engine, float x0, float x1, float lookFrom);

// Watches the run: when it ends, prints one line ("run: completed world=W level=L seconds=S
// coins=C" or "run: failed world=W level=L reason=R seconds=S"; a distance world's line goes on
// with its figures, see distanceRunFigures; every line ends with " pickups=N/M", N the coins
// picked up of the M put out on the road) and, if asked, ends the program. A level run whose
// vehicle has gained no ground for kStallSeconds of play (stuck against a wall with the gas held,
// say) ends there with "run: failed ... reason=stalled", so a headless run that ends on its own
// always ends.
class RunReport : public engine::EngineSystem {
  public:
    static RunReport& of(engine::Engine& engine);
    explicit RunReport(engine::Engine& engine) : engine_(engine) {}

    bool exitOnEnd = false;
    std::ostream* out = nullptr;  // standard output unless set
    std::string line;             // the line printed, once the run has ended

    static constexpr double kStallSeconds = 120;

    void endFrame() override;

  private:
    void print(const std::string& text);
    bool stalled();

    engine::Engine& engine_;
    double playSeconds_ = 0;
    double farthestAt_ = 0;  // play seconds when the vehicle last went farther forward
    float farthest_ = -1e30f;
    bool playing_ = false;
    int fuelCansAtStart_ = 0;
    int world_ = 0;  // the world of the run, read when it starts
};

// The driving bot on an object that outlives scene loads, and the run report; as asked.
void startRunTools(engine::Engine& engine, bool autopilot, bool exitOnEnd);

// Lets the editor's test run switch the driving bot on.
void installRunBot(engine::Engine& engine);

}  // namespace yokus
