#pragma once

#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class ColumnCaster;
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

// How the driving bot goes for the coins, from what a player sees: coins lying on the road a
// little ahead where it falls away (over a crest, down into a dip) are flown over at speed, so
// the bot holds its speed down there to keep its wheels on the road and sweep them.
class CoinLine {
  public:
    float reachTime = 1.3f;  // seconds ahead at the present speed that coins are looked for
    float minReach = 8;
    float maxReach = 32;
    float onRoad = 6;       // a coin at most this far over the road lies on the driven line
    float fallAway = 1.0f;  // how much lower than here the road under a coin must lie
    float speed = 13;       // units per second held for such coins

    // The speed to keep for the coins ahead of a vehicle at `at` on ground at `ground` moving at
    // `v`; a very large number when none asks for less. `sight` sees the ground near the vehicle.
    float speedFor(engine::Engine& engine, engine::Vec2 at, float ground, float v, float look,
                   const engine::ColumnCaster* sight);

  private:
    struct Coin {
        engine::Vec2 at;
        engine::Handle<engine::SceneObject> object;
    };
    void refresh(engine::Engine& engine);
    std::vector<Coin> coins_;
    double seenAt_ = -1e9;
};

}  // namespace yokus
