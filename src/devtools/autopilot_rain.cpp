#include "devtools/autopilot_rain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "devtools/autopilot.h"
#include "objects/tire_rain.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "vehicle/car_controller.h"

namespace yokus {

namespace {

constexpr float kStep = 0.04f;    // seconds between two points of a predicted flight
constexpr float kGrain = 0.5f;    // units between two looks at the stretch's ground
constexpr float kBounce = 0.35f;  // what a tire keeps of its fall when it bounces
constexpr float kGravity = 9.81f;
constexpr float kNever = std::numeric_limits<float>::infinity();

}  // namespace

// The stretch is looked at once, from the vehicle's place out to both ends: where the ground
// falls away more than a vehicle length below the stretch, it ends.
void RainDodge::learnStretch(engine::Engine& e, float x, float y) {
    float base = 0;
    if (!groundAt(e, x, y + 40, base)) return;
    auto edge = [&](float step) {
        float at = x;
        for (float h = 0; std::fabs(at - x) < 200; at += step)
            if (!groundAt(e, at + step, y + 40, h) || h < base - 4) break;
        return at;
    };
    left_ = edge(-kGrain);
    right_ = edge(kGrain);
    from_ = left_ - 20;
    ground_.clear();
    for (float at = from_; at <= right_ + 20; at += kGrain) {
        float h = -1e6f;
        groundAt(e, at, y + 40, h);
        ground_.push_back(h);
    }
}

float RainDodge::groundUnder(float x) const {
    const auto i = static_cast<long>(std::floor((x - from_) / kGrain));
    if (i < 0 || i >= static_cast<long>(ground_.size())) return -1e6f;
    return ground_[static_cast<size_t>(i)];
}

float RainDodge::firstTrouble(Move move, engine::Vec2 at, float speed, const Driver& driver,
                              const std::vector<Tire>& tires) const {
    const float push = move == Move::Right ? drive_.right : move == Move::Left ? -drive_.left : 0;
    const float margin = reach_ + edgeMargin;
    float x = at.x, v = speed;
    std::vector<Tire> flight = tires;
    for (float t = kStep; t <= horizon; t += kStep) {
        // A move is a short burst, then the brake: the next looks decide again.
        if (move == Move::Stay || t > burst)  // held braked, the vehicle stops quickly
            v = std::fabs(v) < braking * kStep ? 0 : v - std::copysign(braking, v) * kStep;
        else
            v = std::clamp(v + push * kStep, -drive_.topLeft, drive_.topRight);
        x += v * kStep;
        // Braking from here must still stop short of the ends.
        const float stop = v * std::fabs(v) / (2 * braking);
        if (x + stop < left_ + margin || x + stop > right_ - margin) return -t;
        const engine::Vec2 body{x, at.y};
        for (Tire& tire : flight) {
            tire.v.y -= kGravity * kStep;
            tire.at += tire.v * kStep;
            const float floor = groundUnder(tire.at.x) + tire.radius;
            if (tire.at.y < floor && tire.v.y < 0 && floor > -1e5f) {
                tire.at.y = floor;
                tire.v.y = -tire.v.y * kBounce;
            }
            const float room = tire.radius + clearance;
            const engine::Vec2 torso = tire.at - (body + driver.torso);
            if (std::fabs(torso.x) < driver.torsoHalf.x + room &&
                std::fabs(torso.y) < driver.torsoHalf.y + room)
                return t;
            if ((tire.at - (body + driver.head)).length() < driver.headRadius + room) return t;
        }
    }
    return kNever;
}

namespace {

// Where the driver's torso and head sit against the body, and their sizes.
RainDodge::Driver driverOf(CarController& car, engine::Vec2 at) {
    RainDodge::Driver driver{{0, 0.5f}, {0.25f, 0.3f}, {0, 1}, 0.3f};
    engine::SceneObject& root = car.vehicleRoot();
    if (engine::SceneObject* torso = root.findDescendant("Vucut")) {
        driver.torso = torso->position().xy() - at;
        if (auto* box = torso->getComponent<engine::BoxCollider>())
            driver.torsoHalf = box->size() * (0.5f * torso->localScale().x);
    }
    if (engine::SceneObject* head = root.findDescendant("Kafa")) {
        driver.head = head->position().xy() - at;
        if (auto* circle = head->getComponent<engine::CircleCollider>())
            driver.headRadius = circle->radius() * head->localScale().x;
    }
    return driver;
}

// From the body to the rim of the wheel farthest from it.
float reachOf(CarController& car, engine::Vec2 at) {
    float reach = 2;
    for (const char* name : {"Wheel_1", "Drive_Wheel"})
        if (engine::SceneObject* w = car.vehicleRoot().findDescendant(name)) {
            float rim = 0;
            if (auto* circle = w->getComponent<engine::CircleCollider>())
                rim = circle->radius() * w->localScale().x;
            reach = std::max(reach, std::fabs(w->position().x - at.x) + rim);
        }
    return reach;
}

}  // namespace

// Every tire that can still hurt and is on its way; a tire lying still on the ground hurts
// nobody (the vehicle may push it along).
std::vector<RainDodge::Tire> RainDodge::tiresComing(engine::Engine& e) const {
    std::vector<Tire> tires;
    for (TekerOyunuBitir* hurt : e.findComponents<TekerOyunuBitir>()) {
        if (!hurt->birkez || !hurt->enabled()) continue;
        engine::SceneObject& o = hurt->gameObject();
        auto* rb = o.getComponent<engine::RigidBody>();
        auto* circle = o.getComponent<engine::CircleCollider>();
        if (!rb || !circle || rb->isKinematic()) continue;
        Tire tire{o.position().xy(), rb->velocity(), circle->radius() * o.localScale().x};
        const bool lying =
            tire.v.length() < 1.5f && tire.at.y - tire.radius < groundUnder(tire.at.x) + 0.3f;
        if (!lying) tires.push_back(tire);
    }
    return tires;
}

// A pedal held from standing shows the pick-up; held on, the speed it keeps to.
void RainDodge::learnDrive(float speed, float dt) {
    if (dt <= 0) return;
    const float gain = (speed - lastSpeed_) / dt;
    if (last_ == Move::Right && gain > 0) {
        if (lastSpeed_ >= 0 && lastSpeed_ < 1) drive_.right += 0.2f * (gain - drive_.right);
        drive_.topRight = std::max(drive_.topRight, speed);
    }
    if (last_ == Move::Left && gain < 0) {
        if (lastSpeed_ <= 0 && lastSpeed_ > -1) drive_.left += 0.2f * (-gain - drive_.left);
        drive_.topLeft = std::max(drive_.topLeft, -speed);
    }
    lastSpeed_ = speed;
}

RainDodge::Move RainDodge::choose(engine::Engine& e, float dt) {
    CarController* car = CarController::instance;
    engine::RigidBody* body = car ? car->body() : nullptr;
    if (!body) return Move::Stay;
    const engine::Vec2 at = body->position();
    // The stretch is looked at once the vehicle has come down on it.
    if (ground_.empty() && car->isGrounded) learnStretch(e, at.x, at.y);
    if (ground_.empty()) return Move::Stay;
    const Driver driver = driverOf(*car, at);
    reach_ = reachOf(*car, at);
    const float speed = body->velocity().x;
    learnDrive(speed, dt);
    const std::vector<Tire> tires = tiresComing(e);
    // A move that takes the vehicle off the stretch is worse than any tire (read as negative).
    auto worth = [&](Move m) {
        float t = firstTrouble(m, at, speed, driver, tires);
        return t < 0 ? t - 100 : t;
    };
    // With nothing coming it goes back to its place, where it has room both ways; otherwise
    // it takes the move clear the longest, changing only for a clear gain, and towards an end
    // only for a larger one the nearer the end is.
    const float middle = left_ + (right_ - left_) * homeAt;
    Move home = at.x < middle - homeRange   ? Move::Right
                : at.x > middle + homeRange ? Move::Left
                                            : Move::Stay;
    if (home != Move::Stay && std::fabs(speed) > homeSpeed && (speed > 0) == (home == Move::Right))
        home = Move::Stay;  // coasting home
    // Standing is safest while it is clear; a move is taken only for a clear gain, towards an
    // end only for a larger one the nearer the end is, and kept while it stays the better one.
    Move best = Move::Stay;
    float latest = worth(Move::Stay);
    if (latest == kNever) {
        if (home != Move::Stay && worth(home) == kNever) best = home;
        last_ = best;
        return best;
    }
    const Move outward = at.x < middle ? Move::Left : Move::Right;
    const float offMiddle = std::fabs(at.x - middle) / (right_ - left_);
    for (Move m : {last_, Move::Right, Move::Left}) {
        if (m == Move::Stay) continue;
        const float t = worth(m);
        const float gain =
            m == last_ ? 0 : dodgeGain + (m == outward ? outwardCost * offMiddle : 0);
        if (t > latest + gain) {
            best = m;
            latest = t;
        }
    }
    last_ = best;
    return best;
}

}  // namespace yokus
