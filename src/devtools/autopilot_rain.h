#pragma once

#include <vector>

#include "platform/core/math.h"

namespace engine {
class Engine;
}

namespace yokus {

// How the driving bot keeps out of the tire rain, from what a player sees: the tires in the air
// and rolling, where each is heading, and the stretch the vehicle stands on. It follows every
// tire that can still hurt a short while ahead, bouncing on the ground as it goes, and of
// standing, driving right and backing left it takes the move that keeps the vehicle clear the
// longest, without leaving the stretch.
class RainDodge {
  public:
    enum class Move { Stay, Right, Left };

    float horizon = 1.6f;     // seconds of every tire's flight followed ahead
    float burst = 0.6f;       // seconds a move is judged to last before braking
    float edgeMargin = 1.5f;  // room kept between the outer wheels and the stretch's ends
    float braking = 10;       // units per second per second held braked
    float clearance = 0.3f;   // room kept between a tire and the vehicle
    // Where on the stretch it waits (0 its left end, 1 its right end): right of the middle the
    // tires that come bouncing in over the pit mostly fly over the driver and come down behind
    // the vehicle, where they roll off the left end with nothing in their way.
    float homeAt = 0.6f;
    float homeRange = 3;     // how far from its place it goes back from
    float homeSpeed = 3;     // the speed it goes back at
    float outwardCost = 1;   // seconds of gain a move towards an end needs, at the end
    float dodgeGain = 0.3f;  // seconds clear longer a move must keep the driver than standing

    // `dt`: the time since the last choice.
    Move choose(engine::Engine& engine, float dt);

    struct Tire {
        engine::Vec2 at, v;
        float radius;
    };
    // The driver's parts a tire hurts, around the body's position: the torso's box and the head.
    struct Driver {
        engine::Vec2 torso, torsoHalf, head;
        float headRadius;
    };

  private:
    void learnStretch(engine::Engine& engine, float x, float y);
    std::vector<Tire> tiresComing(engine::Engine& engine) const;
    float groundUnder(float x) const;
    // The first time within the horizon the vehicle, moving so, meets a tire, or minus the
    // time it could no longer stop short of an end; infinity when it stays clear.
    float firstTrouble(Move move, engine::Vec2 at, float speed, const Driver& driver,
                       const std::vector<Tire>& tires) const;

    // How the vehicle answers the pedals, learnt as it drives: its pick-up to the right and to
    // the left (units per second per second) and the fastest it has gone each way.
    struct Drive {
        float right = 1.5f, left = 1.5f, topRight = 2, topLeft = 2;
    };
    void learnDrive(float speed, float dt);

    Drive drive_;
    float lastSpeed_ = 0, reach_ = 2;  // reach_: from the body to the outer wheel's rim
    std::vector<float> ground_;        // the stretch's height every half unit from its left end
    float from_ = 0, left_ = 0, right_ = 0;
    Move last_ = Move::Stay;
};

}  // namespace yokus
