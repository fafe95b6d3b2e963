#include "devtools/autopilot_distance.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "devtools/autopilot.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "vehicle/car_controller.h"

namespace yokus {

namespace {

constexpr float kDegrees = 57.29578f;
constexpr float kLevel = 0.06f;        // two columns a unit apart this close stand level
constexpr float kOnBlock = 0.3f;       // the block under the vehicle goes on while this close
constexpr float kBelow = 25;           // a block this far below the road is still one to land on
constexpr float kAbove = 1.5f;         // higher than this above the road is in the way
constexpr float kWideGap = 12;         // a still gap this wide is a slot whose block stands upright
constexpr int kRun = 4;                // level columns that make the next still block
constexpr float kStill = 0.002f;       // a column that moved more since the last look is not still
constexpr float kStepUp = 0.4f;        // the most a turning block's end may stand up in the way
constexpr float kArriveAt = 4;         // the turning block's slope (degrees) it means to meet it at
constexpr float kRolling = 4;          // slower than this it waits standing instead
constexpr float kCommitWithin = 2.5f;  // seconds from the hole it commits to a crossing at most
constexpr float kTurnJump = 8;     // degrees a second off the turn seen that a look is not believed
constexpr int kShortLanding = 26;  // a block beyond shorter than this is crossed onto with care
constexpr float kWatchFor =
    0.4f;  // seconds a turn is watched, its far side in sight, before it is trusted

struct Column {
    bool found = false, moving = false;
    float h = 0;
};

// From the body to the front of the wheel farthest ahead.
float frontOf(CarController& car, engine::Vec2 at) {
    float front = 2;
    for (const char* name : {"Wheel_1", "Drive_Wheel"})
        if (engine::SceneObject* w = car.vehicleRoot().findDescendant(name)) {
            float rim = 0;
            if (auto* circle = w->getComponent<engine::CircleCollider>())
                rim = circle->radius() * w->localScale().x;
            front = std::max(front, w->position().x - at.x + rim);
        }
    return front;
}

// The slope (degrees) of the columns seen inside the hole, by least squares.
float slopeOf(const std::vector<std::pair<float, float>>& points) {
    float n = static_cast<float>(points.size()), sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (auto [x, y] : points) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const float d = n * sxx - sx * sx;
    return d > 1e-4f ? std::atan((n * sxy - sx * sy) / d) * kDegrees : 90;
}

}  // namespace

// The block under the vehicle runs on while the columns stay at its height; past its edge, the
// next still block starts where a few columns stand level again within reach. A hole is a span
// between the two with a turning block in it (or so wide that its block must stand upright);
// a plain gap between still blocks is left to the ordinary driver, who jumps it.
DistanceDrive::Hole DistanceDrive::holeAhead(engine::Engine& e, engine::Vec2 at, float road) {
    const float base = std::floor(at.x);
    const int count = static_cast<int>(look);
    std::vector<Column> cols(static_cast<size_t>(count) + 1);
    std::map<int, float> now;
    for (int k = 1; k <= count; ++k) {
        Column& c = cols[static_cast<size_t>(k)];
        const int x = static_cast<int>(base) + k;
        c.found = groundAt(e, static_cast<float>(x), at.y + 40, c.h);
        if (!c.found) continue;
        now[x] = c.h;
        auto before = seen_.find(x);
        c.moving = before != seen_.end() && std::fabs(before->second - c.h) > kStill;
    }
    seen_ = std::move(now);
    auto reachable = [&](const Column& c, float level) {
        return c.found && !c.moving && c.h > level - kBelow && c.h < level + kAbove;
    };
    int k = 1;
    float level = road;
    while (k <= count) {
        while (k <= count && cols[k].found && !cols[k].moving &&
               std::fabs(cols[k].h - level) < kOnBlock)
            ++k;
        if (k > count) return {};
        const int from = k;
        // The next still block: a run of level columns within reach.
        int to = -1;
        for (int j = from; j + kRun - 1 <= count && to < 0; ++j) {
            bool run = reachable(cols[j], level);
            for (int r = 1; r < kRun && run; ++r)
                run =
                    reachable(cols[j + r], level) && std::fabs(cols[j + r].h - cols[j].h) < kLevel;
            if (run) to = j;
        }
        Hole hole;
        hole.from = base + static_cast<float>(from);
        hole.to = to < 0 ? base + look : base + static_cast<float>(to);
        hole.closed = to >= 0;
        auto& inside = hole.inside;
        for (int j = from; j < (to < 0 ? count + 1 : to); ++j)
            if (cols[j].found) inside.emplace_back(base + static_cast<float>(j), cols[j].h);
        hole.seen = static_cast<int>(inside.size());
        const bool still = to >= 0 && std::fabs(cols[to].h - level) > kOnBlock;
        if (hole.seen >= 2 || (hole.to - hole.from > kWideGap && !still)) {
            hole.found = true;
            // The block beyond: where it ends in sight, a vehicle crossing fast has no room to
            // stop.
            int end = to < 0 ? count + 1 : to;
            while (end <= count && cols[end].found && !cols[end].moving &&
                   std::fabs(cols[end].h - cols[to].h) < kOnBlock)
                ++end;
            hole.shortLanding = to >= 0 && end <= count && end - to < kShortLanding;
            hole.angle = hole.seen >= 2 ? slopeOf(inside) : 90;
            return hole;
        }
        if (to < 0) return {};
        // A plain gap: on past it, at the height of the block beyond.
        level = cols[to].h;
        k = to;
    }
    return {};
}

// How fast the block in the hole turns: its slope over the columns seen at both of two looks
// in a row, then and now.
void DistanceDrive::watchTurn(const Hole& hole, float dt) {
    if (std::fabs(hole.from - holeFrom_) > 3) {
        angleSeen_ = false;
        turn_ = 0;
        watched_ = 0;
        inside_.clear();
    }
    holeFrom_ = hole.from;
    std::vector<std::pair<float, float>> then, now;
    for (auto [x, h] : hole.inside)
        for (auto [x0, h0] : inside_)
            if (x0 == x) {
                then.emplace_back(x, h0);
                now.emplace_back(x, h);
            }
    inside_ = hole.inside;
    angle_ = hole.angle;
    if (now.size() < 3 || dt <= 0) {
        angleSeen_ = hole.seen >= 3;
        return;
    }
    watched_ += dt;
    float d = slopeOf(now) - slopeOf(then);
    if (d > 90) d -= 180;
    if (d < -90) d += 180;
    // A look that jumps far from the turn seen so far (the hole's edge found a column off as the
    // block comes level with the road) is passed over.
    if (angleSeen_ && watched_ > kWatchFor && std::fabs(d / dt - turn_) > kTurnJump) return;
    turn_ += (angleSeen_ ? 0.2f : 1.0f) * (d / dt - turn_);
    angleSeen_ = true;
}

float DistanceDrive::timeFor(float distance, float speed) const {
    if (distance <= 0) return 0;
    const float v0 = std::max(speed, 0.0f);
    const float top = std::max(std::min(topSpeed_, crossTop_), v0 + 0.1f);
    const float a = std::max(pickUp_, 0.5f);
    const float tUp = (top - v0) / a, dUp = (v0 + top) / 2 * tUp;
    if (distance <= dUp) return (-v0 + std::sqrt(v0 * v0 + 2 * a * distance)) / a;
    return tUp + (distance - dUp) / top;
}

// The turning block is crossed when, as the front wheel reaches it, its near end will have come
// down to the road (not a step up) and it lies about flat, and when, as the vehicle leaves it,
// its far end is still up at the next block (not a face to hit) within a climb. A block lying
// flat and still is ground.
bool DistanceDrive::crossNow(const Hole& hole, engine::Vec2 at, float speed, float front) {
    if (!angleSeen_ || !hole.closed || watched_ < kWatchFor || speed > crossTop_ + 1) return false;
    const float reach = timeFor(hole.from - (at.x + front), speed);
    if (reach > kCommitWithin) return false;
    if (std::fabs(turn_) < 0.3f) return std::fabs(angle_) < 3;
    const float half = (hole.to - hole.from) / 2;
    const float arrive = angle_ + turn_ * reach;
    const float leave = angle_ + turn_ * timeFor(hole.to + 1 - at.x, speed);
    const float nearEnd = -half * std::sin(arrive / kDegrees);
    const float farEnd = half * std::sin(leave / kDegrees);
    return nearEnd < kStepUp && farEnd > -kStepUp && std::fabs(arrive) < arriveWithin &&
           std::fabs(leave) < crossWithin;
}

// The speed that brings the front wheel to the hole's near edge as the turning block comes round
// to lie flat, so that it crosses rolling instead of from a stop; none while its turn is unknown.
float DistanceDrive::timedSpeed(const Hole& hole, engine::Vec2 at, float front) const {
    if (!angleSeen_ || !hole.closed || watched_ < kWatchFor || std::fabs(turn_) < 0.3f) return 0;
    float due = std::fmod((turn_ > 0 ? kArriveAt - angle_ : angle_ + kArriveAt), 180.0f);
    if (due < 0) due += 180;
    const float seconds = due / std::fabs(turn_);
    return (hole.from - (at.x + front)) / std::max(seconds, 0.1f);
}

// Towards the place to stand, at a speed it can still stop from there; too close, it backs off.
// When the turn is known it rolls on at the speed that meets the block lying flat, still able to
// stop short of the edge.
DistanceDrive::Take DistanceDrive::approach(const Hole& hole, engine::Vec2 at, float speed,
                                            float front) const {
    const float edge = hole.from - (at.x + front);
    const float timed = std::min(timedSpeed(hole, at, front), crossTop_);
    if (timed > kRolling) {
        const float allowed = std::min(timed, std::sqrt(2 * braking * std::max(edge - 2, 0.0f)));
        if (speed > allowed + 0.5f) return Take::Brake;
        return speed < allowed - 0.5f ? Take::Gas : Take::Coast;
    }
    const float room = edge - standBack;
    if (room < -1.5f) return speed > -1 ? Take::Brake : Take::Coast;
    const float allowed = std::sqrt(2 * braking * std::max(room, 0.0f));
    if (speed > allowed + 0.5f) return speed > 0.3f ? Take::Brake : Take::Coast;
    if (speed < allowed - 1 && room > 0.5f) return Take::Gas;
    return Take::Coast;
}

DistanceDrive::Take DistanceDrive::blockPath(engine::Engine& e, float dt) {
    CarController* car = CarController::instance;
    engine::RigidBody* body = car ? car->body() : nullptr;
    if (!body) return Take::Free;
    const engine::Vec2 at = body->position();
    const float speed = car->speed;
    // The pick-up from low speed and the top speed, learnt as it drives.
    if (dt > 0 && speed > lastSpeed_ && speed > 0.5f && speed < 0.6f * topSpeed_)
        pickUp_ += 0.1f * ((speed - lastSpeed_) / dt - pickUp_);
    topSpeed_ = std::max(topSpeed_, speed);
    lastSpeed_ = speed;
    if (committed_ > 0) {
        committed_ -= dt;
        if (at.x > crossTo_ || at.y < road_ - 4) committed_ = 0;
        return speed < crossTop_ ? Take::Gas : Take::Coast;
    }
    if (!groundAt(e, at.x, at.y + 40, road_)) return Take::Free;
    const Hole hole = holeAhead(e, at, road_);
    if (!hole.found) {
        holeFrom_ = 0;
        angleSeen_ = false;
        // Never faster than it can stop from before a hole first seen at the edge of its look.
        const float cap = std::sqrt(2 * braking * (look - standBack - 3));
        return speed > cap ? Take::Coast : Take::Free;
    }
    watchTurn(hole, dt);
    crossTop_ = hole.shortLanding ? carefulSpeed : crossSpeed;
    const float front = frontOf(*car, at);
    if (crossNow(hole, at, speed, front)) {
        committed_ = 10;
        crossTo_ = hole.to + 1;
        return Take::Gas;
    }
    return approach(hole, at, speed, front);
}

}  // namespace yokus
