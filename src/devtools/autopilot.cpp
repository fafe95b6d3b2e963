#include "devtools/autopilot.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <vector>

#include "core/game_manager.h"
#include "core/run_state.h"
#include "core/settings_keys.h"
#include "economy/coin_controller.h"
#include "level/distance_figures.h"
#include "level/level_end.h"
#include "level/run_bot.h"
#include "level/run_recorder.h"
#include "objects/score_item.h"
#include "platform/core/names.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_button.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_input.h"

namespace yokus {

namespace {

constexpr float kDegrees = 57.29578f;
constexpr float kCliff = 150;        // a fall deeper than any gap between two road pieces
constexpr float kStep = 6;           // a fall between two looks 2 units apart that makes an edge
constexpr float kFarSide = 45;       // how far past an edge its far side is looked for
constexpr float kLower = 12;         // a far side this much lower than the edge is not jumped for
constexpr float kSteepDescent = 25;  // degrees down: an edge at its end is rolled off, not jumped
constexpr float kFace = 65;          // a fall steeper than this is a face no wheel drives down
constexpr float kFaceReach = 22;     // how far ahead such a face is looked for
constexpr float kAirNoseUp = 18;     // the most nose-up tilt aimed for in the air
constexpr float kFastBrake = 15;     // units per second above which a dipping nose lets go...
constexpr float kBrakeDip = 12;      // ...of the brake once it dips this far below the road

constexpr float kLandPast = 7;       // how far past a gap's far edge a jump is aimed to come down
constexpr float kJumpMargin = 1.4f;  // the speed over a gap kept above what just clears it
constexpr float kKicker = 8;         // degrees up at a lip that make it a kicker to jump from

// The take-off speed off a kicker at `lip` whose road rises at `degrees` that comes down
// `kLandPast` beyond the far side's edge `far` under `gravity`, with some to spare; 0 when the
// flight cannot reach it or the lip is no kicker (a road rounding down over an edge is left at
// full speed: a slow vehicle follows it down into the gap).
float jumpSpeedOver(engine::Vec2 lip, float degrees, engine::Vec2 far, float gravity) {
    if (degrees < kKicker) return 0;
    float angle = std::min(degrees, 45.0f) / kDegrees;
    float dx = far.x + kLandPast - lip.x, dy = far.y - lip.y;
    float lift = dx * std::tan(angle) - dy;
    if (dx <= 0 || lift < 0.5f) return 0;
    float c = std::cos(angle);
    return kJumpMargin * std::sqrt(gravity * dx * dx / (2 * c * c * lift));
}

}  // namespace

namespace {

// Coins, fuel cans, finish areas, the ceilings of loops and the load (in the trailer or spilled
// over the vehicle) are not the ground to drive on.
bool passable(const engine::RaycastHit& h) {
    const std::string& name = h.collider->gameObject().name();
    return h.collider->isTrigger() || engine::sameName(name, "UstFizikTekerPatlama") ||
           name.rfind("Malzeme", 0) == 0;
}

const engine::SceneObject* ownVehicle() {
    return CarController::instance ? &CarController::instance->vehicleRoot() : nullptr;
}

// The first solid thing along a ray, the vehicle's own colliders left out; looked at through
// the shapes taken for this look where there are some.
engine::RaycastHit solidHit(engine::Engine& engine, engine::Vec2 from, engine::Vec2 direction,
                            float length, const engine::ColumnCaster* sight) {
    auto& physics = engine::PhysicsWorld::of(engine);
    const engine::SceneObject* own = ownVehicle();
    auto cast = [&](engine::Vec2 origin, float distance) {
        return sight ? sight->raycast(origin, direction, distance)
                     : physics.raycast(origin, direction, distance, own);
    };
    engine::RaycastHit hit = cast(from, length);
    for (int i = 0; i < 8 && hit && passable(hit); ++i) {
        float gone = hit.distance + 0.05f;
        hit = cast(from + direction * gone, length - gone);
        if (hit) hit.distance += gone;
    }
    if (hit && passable(hit)) return {};
    return hit;
}

}  // namespace

// Height of the ground below x, looking down from `from`; empty when nothing is there.
bool groundAt(engine::Engine& engine, float x, float from, float& height,
              const engine::ColumnCaster* sight) {
    engine::RaycastHit hit = solidHit(engine, {x, from}, {0, -1}, 400, sight);
    if (!hit) return false;
    height = hit.point.y;
    return true;
}

bool fixedGroundAt(engine::Engine& engine, float x, float from, float& height,
                   const engine::ColumnCaster* sight) {
    engine::RaycastHit hit = solidHit(engine, {x, from}, {0, -1}, 400, sight);
    if (!hit) return false;
    const engine::RigidBody* body = hit.rigidbody();
    if (body && body->bodyType() == engine::BodyType::Dynamic) return false;
    height = hit.point.y;
    return true;
}

// The ground at x that a vehicle at height `level` drives on: under ground hanging over the road
// with room for the vehicle (a bowl above the floor) the floor below it, otherwise the ground
// seen from above.
bool roadAt(engine::Engine& engine, float x, float level, float from, float& height,
            const engine::ColumnCaster* sight = nullptr) {
    constexpr float kRoom = 5;  // headroom a vehicle needs under an overhang
    engine::Vec2 start{x, level + 0.5f};
    engine::RaycastHit over =
        solidHit(engine, start, {0, 1}, std::max(from - start.y, 0.0f), sight);
    if (over && over.distance > kRoom) {
        engine::RaycastHit floor = solidHit(engine, start, {0, -1}, 400, sight);
        if (floor) {
            height = floor.point.y;
            return true;
        }
    }
    return groundAt(engine, x, from, height, sight);
}

float groundSlope(engine::Engine& engine, float x0, float x1, float lookFrom) {
    float y0 = 0, y1 = 0;
    if (!groundAt(engine, x0, lookFrom, y0) || !groundAt(engine, x1, lookFrom, y1)) return 0;
    return std::atan2(y1 - y0, x1 - x0) * kDegrees;
}

// The slope of the road a vehicle at height `level` drives on (the floor under a bowl hanging
// over it); nothing found counts as flat.
float roadSlope(engine::Engine& engine, float x0, float x1, float level, float lookFrom) {
    float y0 = 0, y1 = 0;
    if (!roadAt(engine, x0, level, lookFrom, y0) || !roadAt(engine, x1, level, lookFrom, y1))
        return 0;
    return std::atan2(y1 - y0, x1 - x0) * kDegrees;
}

void Autopilot::press(Pedal p) {
    CarInput* input = CarInput::instance;
    if (!input || p == pedal_) return;
    if (pedal_ == Pedal::Gas) input->GasUp();
    if (pedal_ == Pedal::Brake) input->BrakeUp();
    if (p == Pedal::Gas) input->Gas();
    if (p == Pedal::Brake) input->Brake();
    pedal_ = p;
}

Autopilot::Pedal Autopilot::onGround(float tilt, const GroundView& view, float speed) {
    float lean = tilt - view.slope;  // nose-up against the ground
    float bend = view.bend;
    if (bend < 0) {  // a gap to jump: fast enough to clear it, not so fast as to fly over the coins
        if (lean > maxWheelie + 20) return Pedal::None;
        return view.jumpSpeed > 0 && speed > view.jumpSpeed ? Pedal::None : Pedal::Gas;
    }
    if (lean > maxWheelie) return speed > 2 ? Pedal::Brake : Pedal::None;
    if (lean > maxWheelie - 8) return Pedal::None;
    if (lean < -maxWheelie) return Pedal::Gas;  // nose dipping: drive under it
    // A sharp valley or a wall ahead is taken slowly; otherwise as fast as the vehicle goes.
    float wanted = view.drop ? dropSpeed : bend > 45 ? slowSpeed : cruiseSpeed;
    if (view.descent < -15) wanted = std::min(wanted, downhillSpeed);
    // Coins on the road where it falls away ahead are driven over slowly enough to sweep them.
    wanted = std::min(wanted, coinSpeed_);
    // A hard brake at speed tips the nose down over a falling road: once it dips, it is let go.
    if (speed > wanted + brakeMargin)
        return speed > kFastBrake && lean < -kBrakeDip ? Pedal::None : Pedal::Brake;
    if (speed > wanted) return Pedal::None;
    return Pedal::Gas;
}

// A nose-up turn still on when the wheels touch down tilted back goes on turning on the ground
// and throws the vehicle over: the nose is never turned up past a tilt that stops it.
Autopilot::Pedal Autopilot::inAir(float tilt, float landingSlope) {
    float error = tilt - std::min(landingSlope, kAirNoseUp);
    if (error > airTolerance) return Pedal::Brake;              // turns the nose down
    if (error < -airTolerance) return Pedal::Gas;               // turns the nose up
    if (tilt > kAirNoseUp - airTolerance) return Pedal::Brake;  // tilted back: no turn up left on
    return pedal_ == Pedal::None ? Pedal::Gas : pedal_;
}

// A vehicle that stands still against a step backs off a little and tries again.
Autopilot::Pedal Autopilot::unstick(Pedal wanted, float speed, float dt) {
    if (reverseTime_ > 0) {
        reverseTime_ -= dt;
        return Pedal::Brake;
    }
    stuckTime_ = (wanted == Pedal::Gas && std::fabs(speed) < 0.5f) ? stuckTime_ + dt : 0;
    if (stuckTime_ > 2.5f) {
        stuckTime_ = 0;
        reverseTime_ = 0.8f;
        return Pedal::Brake;
    }
    return wanted;
}

// What the driver sees of the ground from the vehicle at `at` moving at `v`.
Autopilot::GroundView Autopilot::lookAhead(engine::Vec2 at, engine::Vec2 v, float look) {
    // Most places are looked at two or three times (a slope's far end is the next slope's near
    // end, and the edge check looks there again): the ground stays put while the driver looks.
    struct Seen {
        uint32_t x;
        bool found;
        float height;
    };
    std::vector<Seen> seen;
    seen.reserve(48);
    auto road = [&](float x, float& h) {
        const uint32_t key = std::bit_cast<uint32_t>(x);
        for (const Seen& s : seen)
            if (s.x == key) {
                if (s.found) h = s.height;
                return s.found;
            }
        bool found = roadAt(engine(), x, at.y, look, h, sight());
        seen.push_back({key, found, h});
        return found;
    };
    auto slopeOf = [&](float x0, float x1) {
        float y0 = 0, y1 = 0;
        if (!road(x0, y0) || !road(x1, y1)) return 0.0f;
        return std::atan2(y1 - y0, x1 - x0) * kDegrees;
    };
    GroundView view;
    float slope = slopeOf(at.x - 1.5f, at.x + 1.5f);
    // The steepest rise within the next second or so, against the slope now, and whether the
    // ground falls away in a step first (an edge), looked for a little farther.
    float reach = std::clamp(std::fabs(v.x) * 1.5f, 6.0f, 45.0f);
    float edgeReach = std::clamp(std::fabs(v.x) * 2.0f, 10.0f, 24.0f);
    float steepest = slope, lowest = at.y, h = 0;
    // Falls are judged from the body (a face steeper than the vehicle can hold shows as an edge
    // too) and, for a real step in the road, from the ground under the vehicle.
    float fromBody = at.y, fromGround = at.y, stepX = 0, takeoff = 0;
    road(at.x, fromGround);
    const float here = fromGround;
    float fall = 2 * std::tan(std::min(slope, 0.0f) / kDegrees);
    view.descent = slope;
    bool edge = false, step = false;
    float face = 0;  // the steepest fall up to the edge reach
    for (float d = 2; d <= edgeReach && !step; d += 2) {
        float part = slopeOf(at.x + d, at.x + d + 2);
        if (d <= reach) steepest = std::max(steepest, part);
        if (d <= std::min(reach, 8.0f)) view.descent = std::min(view.descent, part);
        if (!road(at.x + d, h)) h = -1e9f;
        if (d <= reach) {
            edge = edge || h < fromBody + fall - kStep;
            lowest = std::min(lowest, h);
        }
        step = h < fromGround + fall - kStep;
        stepX = at.x + d;
        takeoff = fromGround;
        fromBody = fromGround = h;
    }
    // At speed a rise is looked for beyond the edge reach too, to brake for it in time.
    if (!step && !edge)
        for (float d = edgeReach + 2; d <= reach; d += 2)
            steepest = std::max(steepest, slopeOf(at.x + d, at.x + d + 2));
    // A gap is jumped at full speed (-1); a cliff far down is crept over (90); a step down onto
    // ground that does not come back up is rolled off slowly.
    view.bend = steepest - slope;
    if (edge) view.bend = lowest < at.y - kCliff ? 90 : -1;
    if (step) {
        engine::Vec2 far;
        view.drop = !farSideAhead(stepX, takeoff, look, &far);
        view.bend = view.drop ? 0 : -1;
        if (!view.drop) {
            // The kicker's rise: the steepest stretch of the last few units before the lip.
            float kick = -90;
            for (float back = 2; back <= 8; back += 2)
                kick = std::max(kick, slopeOf(stepX - back - 2, stepX - back));
            // What is still to be climbed up to the lip takes speed too.
            float atLip = jumpSpeedOver({stepX - 2, takeoff}, kick, far, gravity_);
            float climb = std::max(takeoff - here, 0.0f);
            if (atLip > 0) view.jumpSpeed = std::sqrt(atLip * atLip + 2 * gravity_ * climb);
        }
    }
    // On a steep descent a face ahead too steep to drive down is looked for well before it, to
    // be braked for in time.
    if (slope < -kSteepDescent)
        for (float d = 2; d <= kFaceReach && face > -kFace; d += 1)
            face = std::min(face, slopeOf(at.x + d, at.x + d + 1));
    // Off the end of a steep descent nothing is jumped for: the vehicle would fly down into
    // whatever lies beyond. It rolls off slowly.
    if ((view.bend < 0 && slope < -kSteepDescent) || (slope < -kSteepDescent && face < -kFace)) {
        view.drop = true;
        view.bend = 0;
    }
    float near = slopeOf(at.x + 2, at.x + 5);
    view.slope = std::max(slope, std::min(near, slope + 10));
    return view;
}

// Beyond an edge at x: ground that comes back up to about the height left (the far side of a gap
// or a block across it) is jumped for; ground that stays far below is a drop to roll off slowly.
bool Autopilot::farSideAhead(float x, float takeoff, float look, engine::Vec2* farSide) {
    // Where the near side stops falling: the far side is looked for beyond it.
    float start = x, low = 0, next = 0;
    if (farSide && groundAt(engine(), x, look, low, sight()))
        while (start + 1.5f <= x + kFarSide &&
               groundAt(engine(), start + 1.5f, look, next, sight()) && next < low) {
            start += 1.5f;
            low = next;
        }
    for (float far = farSide ? start : x; far <= x + kFarSide; far += 1.5f) {
        float h = 0;
        if (groundAt(engine(), far, look, h, sight()) && h > takeoff - kLower) {
            // The far side's top: where its face stops rising.
            float top = h, next = 0;
            for (float on = far + 1.5f;
                 on <= far + kFarSide && groundAt(engine(), on, look, next, sight()) && next > top;
                 on += 1.5f, far += 1.5f)
                top = next;
            if (farSide) *farSide = {far, top};
            return true;
        }
    }
    return false;
}

void Autopilot::fixedUpdate() {
    CarController* car = CarController::instance;
    engine::RigidBody* body = car ? car->body() : nullptr;
    if (!body || !GameMManager::playing()) {
        press(Pedal::None);
        return;
    }
    // On the tire rain's short stretch the vehicle stands braked unless a tire is coming at it.
    if (keys::hangidunya().read(engine()) == world::TireRain) {
        RainDodge::Move move =
            dodgeRain_ ? rain_.choose(engine(), time().fixedDeltaTime()) : RainDodge::Move::Stay;
        press(move == RainDodge::Move::Right  ? Pedal::Gas
              : move == RainDodge::Move::Left ? Pedal::Brake
                                              : Pedal::None);
        return;
    }
    // World 2 opens with the pedals hidden: the start control brings them out, as for a player.
    if (engine::SceneObject* go = find("YolCizButon")) {
        if (auto* button = go->getComponent<engine::UiButton>()) button->tap();
        press(Pedal::None);
        return;
    }
    const int world = keys::hangidunya().read(engine());
    if (world == world::BlockPath && car->isGrounded) {
        DistanceDrive::Take take = distance_.blockPath(engine(), time().fixedDeltaTime());
        if (take != DistanceDrive::Take::Free) {
            press(take == DistanceDrive::Take::Gas     ? Pedal::Gas
                  : take == DistanceDrive::Take::Brake ? Pedal::Brake
                                                       : Pedal::None);
            return;
        }
    }
    const bool cargo = world == world::Cargo;
    if (cargo && !cargo_.readyToDrive(engine(), time().fixedDeltaTime())) {
        press(Pedal::None);
        return;
    }
    if (cargo && cargo_.careful) {
        cruiseSpeed = cargo_.cruiseSpeed;
        downhillSpeed = cargo_.downhillSpeed;
        brakeMargin = cargo_.brakeMargin;
    }
    engine::Vec2 at = body->position();
    engine::Vec2 v = body->velocity();
    float tilt = engine::wrapAngle(body->rotation());
    float look = at.y + 60;
    Pedal wanted;
    if (car->isGrounded) {
        // Every look of this step at the ground ahead (and a little behind) sees these shapes.
        sight_.take(engine::PhysicsWorld::of(engine()), at.x - 10, at.x + 80, ownVehicle());
        GroundView view = lookAhead(at, v, look);
        seenSlope = view.slope;
        seenBend = view.bend;
        float dt = time().fixedDeltaTime();
        // The vehicle's own fall: the world's gravity as its body feels it now.
        gravity_ = -engine::PhysicsWorld::of(engine()).gravity().y * body->gravityScale();
        float ground = at.y;
        groundAt(engine(), at.x, look, ground, &sight_);
        // In the two level worlds the rows lie on the road the wheels follow; elsewhere (the
        // cargo, the ditches and vans of world 2, the distance roads) the speed is kept.
        const bool rows = world == world::Level1 || world == world::Level2;
        coinSpeed_ = rows ? coins_.speedFor(engine(), at, ground, v.x, look, &sight_) : 1e9f;
        // The endless fuel road has no lifts: what moves on it is what falls on it, and the
        // vehicle keeps going; the block path's turning blocks are watched by the distance drive.
        const bool lifts = world != world::Fuel && world != world::BlockPath;
        if (!lifts || !waitsForLift(at, tilt, look, car->speed, dt, wanted))
            wanted = onGround(tilt, view, car->speed);
        sight_.drop();
    } else {
        heights_.clear();  // what moved is judged from two looks in a row on the ground
        // Where the vehicle will come down: about half a second ahead along its flight.
        float landX = at.x + std::clamp(v.x * 0.5f, -6.0f, 12.0f);
        wanted = inAir(tilt, roadSlope(engine(), landX - 1.5f, landX + 1.5f, at.y, look));
    }
    press(unstick(wanted, car->speed, time().fixedDeltaTime()));
}

RunReport& RunReport::of(engine::Engine& engine) {
    if (auto* r = engine.system<RunReport>()) return *r;
    return engine.addSystem<RunReport>(engine);
}

void RunReport::endFrame() {
    GameState state = GameMManager::state();
    if (state == GameState::Play) {
        if (!playing_) {
            fuelCansAtStart_ = FuelGauge::of(engine_).cansPicked;
            world_ = keys::hangidunya().read(engine_);
        }
        playing_ = true;
        playSeconds_ += engine_.time().deltaTime();
        if (exitOnEnd && line.empty() && stalled())
            print(runResultLine(engine_, playSeconds_, fuelCansAtStart_, "stalled"));
        return;
    }
    if (!playing_ || state != GameState::Over || !line.empty()) return;
    print(runResultLine(engine_, playSeconds_, fuelCansAtStart_));
}

// Only the worlds that end at a finish flag: in the others standing still can be the play.
bool RunReport::stalled() {
    bool flagWorld = world_ == world::Level1 || world_ == world::Level2 ||
                     world_ == world::Unselected || world_ == world::Custom;
    CarController* car = CarController::instance;
    engine::RigidBody* body = car ? car->body() : nullptr;
    if (!flagWorld || !body) return false;
    float x = body->position().x;
    if (x > farthest_ + 1) {
        farthest_ = x;
        farthestAt_ = playSeconds_;
    }
    return playSeconds_ - farthestAt_ > kStallSeconds;
}

void RunReport::print(const std::string& text) {
    line = text;
    (out ? *out : std::cout) << line << "\n" << std::flush;
    if (exitOnEnd) engine_.application().quit();
}

void startRunTools(engine::Engine& engine, bool autopilot, bool exitOnEnd) {
    if (autopilot) {
        engine::SceneObject& bot = engine.createObject("_Autopilot");
        bot.keepOnSceneLoad();
        bot.addComponent<Autopilot>();
    }
    if (exitOnEnd) RunReport::of(engine).exitOnEnd = true;
}

void installRunBot(engine::Engine& engine) {
    if (!engine.system<RunBot>())
        engine.addSystem<RunBot>([](engine::SceneObject& o) { o.addComponent<Autopilot>(); });
}

}  // namespace yokus
