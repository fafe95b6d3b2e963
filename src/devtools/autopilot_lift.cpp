// The bot at a lift: ground ahead that moves up and down is waited for, standing back from it,
// until it comes up level with the road; then the vehicle drives across without stopping.
#include <algorithm>
#include <cmath>

#include "core/settings_keys.h"
#include "core/world.h"
#include "devtools/autopilot.h"
#include "platform/core/math.h"

namespace yokus {

namespace {

constexpr float kMoving = 0.8f;      // units per second of rise or fall that a player notices
constexpr float kTurning = 0.03f;    // a turning block moves its top at least this much...
constexpr int kTurnColumns = 2;      // ...over this many columns
constexpr float kTooFast = 8;        // faster is a sliding edge passing, not ground rising
constexpr float kSameRise = 0.4f;    // columns of one lift rise alike...
constexpr float kSameHeight = 0.3f;  // ...and stand level
constexpr int kLiftColumns = 3;      // whole units of lift top seen moving together
constexpr float kBarLow = 6;         // a turning block this far from flat (degrees) and
constexpr float kBarHigh = 28;       // closing is driven for
constexpr float kRemember = 10;      // seconds a lift out of sight (low in its pit) is waited for
constexpr float kStandBack = 6.0f;   // from the lift's first column to the vehicle's centre
constexpr float kLeadLow = 3.2f;     // a rising lift this far below the road is driven for...
constexpr float kLeadHigh = 0.8f;    // ...until it is this far below

}  // namespace

// A lift moves all of its top together: a few columns side by side that rise or fall at the
// same rate and stand at the same height. Single columns that twitch (planks of a rope bridge) or
// columns turning at different rates (a spinning block) are not lifts.
Autopilot::MovingGround Autopilot::watchGround(engine::Vec2 at, float look, float dt) {
    MovingGround seen;
    std::map<int, float> now;
    // World 2's crates and parked vans are shoved aside or driven over, never waited for.
    const bool pushedAbout = keys::hangidunya().read(engine()) == world::Unselected;
    const int first = static_cast<int>(std::floor(at.x)) - 2;
    int runStart = 0, runLength = 0, turnStart = 0, turnLength = 0;
    bool turnUp = false, turnDown = false;
    float runRise = 0, runHeight = 0;
    for (int x = first; x <= first + 20; ++x) {
        float h = 0;
        bool found = pushedAbout ? fixedGroundAt(engine(), static_cast<float>(x), look, h, sight())
                                 : groundAt(engine(), static_cast<float>(x), look, h, sight());
        if (found) now[x] = h;
        auto before = heights_.find(x);
        float rise = found && before != heights_.end() && dt > 0 ? (h - before->second) / dt : 0;
        bool moving = std::fabs(rise) >= kMoving && std::fabs(rise) <= kTooFast;
        bool together = runLength > 0 && std::fabs(rise - runRise) < kSameRise &&
                        std::fabs(h - runHeight) < kSameHeight;
        bool turning = std::fabs(rise) >= kTurning && std::fabs(rise) <= kTooFast;
        if (!turning) turnLength = 0;
        if (turning && turnLength++ == 0) {
            turnStart = x;
            turnUp = turnDown = false;
        }
        turnUp = turnUp || (turning && rise > 0);
        turnDown = turnDown || (turning && rise < 0);
        // Neighbouring columns of a turning block go opposite ways about its middle.
        if (turnLength >= kTurnColumns && turnUp && turnDown &&
            static_cast<float>(turnStart) > at.x + 2) {
            if (!seen.turning) seen.turnX = static_cast<float>(turnStart);
            seen.turning = true;
            seen.turnEnd = static_cast<float>(x);
        }
        if (!moving) {
            runLength = 0;
            continue;
        }
        if (!seen.glimpsed && static_cast<float>(x) > at.x + 2) {
            seen.glimpsed = true;
            seen.glimpseX = static_cast<float>(x);
            seen.glimpseHeight = h;
            seen.glimpseRise = rise;
        }
        if (!together) {
            runStart = x;
            runLength = 0;
            runRise = rise;
            runHeight = h;
        }
        if (++runLength < kLiftColumns || seen.seen || seen.under) continue;
        if (static_cast<float>(runStart) <= at.x + 2) {
            seen.under = static_cast<float>(x) >= at.x - 2;
            continue;
        }
        seen.seen = true;
        seen.x = static_cast<float>(runStart);
        seen.height = runHeight;
        seen.rise = runRise;
    }
    heights_ = std::move(now);
    return seen;
}

// A block turning in a pit is driven for while it turns towards lying flat, far enough ahead of
// that for the vehicle to reach it as it does.
bool Autopilot::barComingLevel(float look, float road) {
    // It turns about the middle of all the ground seen moving.
    float centre = (barFrom_ + barTo_) / 2, near = 0, far = 0;
    bool both = groundAt(engine(), centre - 1.5f, look, near, sight()) &&
                groundAt(engine(), centre + 1.5f, look, far, sight());
    float angle = both ? std::atan2(far - near, 3.0f) * 57.29578f : 90;
    bool closing = std::fabs(angle) < std::fabs(barAngle_);
    barAngle_ = angle;
    return closing && std::fabs(angle) > kBarLow && std::fabs(angle) < kBarHigh &&
           std::fabs((near + far) / 2 - road) < 1.5f;
}

// True while the vehicle is held back for a lift; `wanted` is then the pedal to press.
bool Autopilot::waitsForLift(engine::Vec2 at, float tilt, float look, float speed, float dt,
                             Pedal& wanted) {
    MovingGround lift = watchGround(at, look, dt);
    if (lift.under) committed_ = std::max(committed_, 0.5f);
    if (committed_ > 0) {
        committed_ -= dt;
        wanted = Pedal::Gas;
        return true;
    }
    if (lift.seen || lift.turning) {
        // A lift low in its pit shows less of itself; its near end stays where it was seen.
        float x = lift.seen ? lift.x : lift.turnX;
        if (liftMemory_ <= 0) {
            spinner_ = true;
            barFrom_ = lift.turnX;
            barTo_ = lift.turnEnd;
        }
        spinner_ = spinner_ && !lift.seen;  // once seen rising all alike, it is a lift
        if (lift.turning) {
            barFrom_ = std::min(barFrom_, lift.turnX);
            barTo_ = std::max(barTo_, lift.turnEnd);
        }
        liftX_ = liftMemory_ > 0 ? std::min(liftX_, x) : x;
        liftMemory_ = kRemember;
    } else {
        liftMemory_ -= dt;
    }
    if (liftMemory_ <= 0 || liftX_ < at.x) {
        liftMemory_ = 0;
        return false;
    }
    float road = at.y - 1;
    groundAt(engine(), at.x, look, road, sight());
    bool settled = std::fabs(engine::wrapAngle(tilt)) < 12;
    if (spinner_ && settled && barComingLevel(look, road)) {
        committed_ = 2.0f;
        wanted = Pedal::Gas;
        return true;
    }
    // Low in its pit only a little of the lift shows: any of it moving where it was seen does.
    bool glimpse = lift.glimpsed && lift.glimpseX >= liftX_ - 1 && lift.glimpseX <= liftX_ + 8;
    if (!spinner_ && settled && glimpse && lift.glimpseRise > 0 &&
        lift.glimpseHeight > road - kLeadLow && lift.glimpseHeight < road - kLeadHigh) {
        committed_ = 1.5f;  // long enough to reach it; once on it, it keeps the gas down
        wanted = Pedal::Gas;
        return true;
    }
    float stopAt = liftX_ - kStandBack;
    // Slower the nearer the place to stand; too close, back off a little.
    float towards = std::clamp(stopAt - at.x, 0.0f, slowSpeed);
    if (at.x > stopAt + 1.5f)
        wanted = speed > -1 ? Pedal::Brake : Pedal::None;
    else if (towards < 0.5f)
        wanted = speed > 0.5f ? Pedal::Brake : Pedal::None;  // stand and let it settle
    else
        wanted = speed > towards + 2      ? Pedal::Brake
                 : speed < towards - 0.5f ? Pedal::Gas
                                          : Pedal::None;
    return true;
}

}  // namespace yokus
