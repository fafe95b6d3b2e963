#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace engine {
class Engine;
}

namespace yokus {

// How the driving bot goes for distance, from what a player sees. Fuel burns by the second, so
// distance comes from going fast while the wheels stay on the ground. On the endless fuel road
// nothing ahead moves but the things that fall on it: there is no lift to wait for, and the
// vehicle keeps going. On the path of floating blocks it looks far ahead for a hole it cannot
// jump (a block turning in its slot, or a gap too wide), keeps a speed it can stop from before
// it, stands back from its edge, and crosses when the turning block will lie about flat as the
// vehicle reaches it.
class DistanceDrive {
  public:
    enum class Take { Free, Gas, Brake, Coast };

    float look = 80;  // how far ahead the block path is watched
    // From the hole's near edge to the front of the vehicle, standing: room to gather speed, so
    // that it is across before the turning block has turned far.
    float standBack = 12;
    float braking = 6;  // units per second per second it counts on to stop
    float arriveWithin =
        12;                  // degrees from flat the turning block may be as the vehicle reaches it
    float crossWithin = 34;  // ... and as it leaves it
    float crossSpeed = 12;   // the most it crosses a turning block at, not to be thrown off its end
    float carefulSpeed = 8;  // ... when the block beyond is short, to stop on it

    // On the block path, with the wheels on a block: what to do now, or Free to leave it to the
    // ordinary driver. `dt`: the time since the last look.
    Take blockPath(engine::Engine& engine, float dt);

  private:
    struct Hole {
        bool found = false;
        float from = 0, to = 0;     // the near edge and where still ground comes back
        bool closed = false;        // still ground beyond it is in sight
        bool shortLanding = false;  // ... and it ends in sight, too soon to stop on at speed
        int seen = 0;               // columns of the turning block inside it
        float angle = 0;            // the turning block's slope (degrees, up ahead positive)
        std::vector<std::pair<float, float>> inside;  // the columns of it seen: x, height
    };
    Hole holeAhead(engine::Engine& engine, engine::Vec2 at, float road);
    void watchTurn(const Hole& hole, float dt);
    // Seconds to cover `distance` from `speed`, picking up to the top speed.
    float timeFor(float distance, float speed) const;
    bool crossNow(const Hole& hole, engine::Vec2 at, float speed, float front);
    float timedSpeed(const Hole& hole, engine::Vec2 at, float front) const;
    Take approach(const Hole& hole, engine::Vec2 at, float speed, float front) const;

    float holeFrom_ = 0;  // the hole watched, by its near edge
    float angle_ = 0, turn_ = 0;
    bool angleSeen_ = false;
    float watched_ = 0;                            // seconds the hole's turn has been measured
    std::vector<std::pair<float, float>> inside_;  // the hole's columns at the last look
    std::map<int, float> seen_;                    // the ground ahead at the last look
    float committed_ = 0, crossTo_ = 0;
    float topSpeed_ = 5, pickUp_ = 3;  // as learnt while driving
    float lastSpeed_ = 0, road_ = 0;
    float crossTop_ = 12;  // the most it crosses the hole ahead at
};

}  // namespace yokus
