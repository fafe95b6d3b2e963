#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

// What the coin rows of one piece need. The coin value is asked for at every pair, with m the
// x of the previous point.
struct CoinRowSetup {
    engine::SceneObject* coinTemplate = nullptr;  // a `ScoreItem` whose first child has a text
    engine::SceneObject* levelParent = nullptr;
    std::function<int(float m)> coinValue;
    // Endless pieces only: a fuel can every `fuelSpacing` units.
    engine::SceneObject* fuelTemplate = nullptr;
    engine::Vec2* lastFuelPosition = nullptr;
    float fuelSpacing = 500;
};

// The value of a coin on a level road (10 per level number) and on an endless piece (10 more
// every 100 units).
int levelCoinValue(int level);
int endlessCoinValue(float m);

// Rows of up to five coin pairs along the thinned points of a piece, starting beyond x = 100
// and at least 100 units after the last full row; fuel cans when the setup has a fuel template.
// Places nothing outside a run. Returns the number of coins placed.
int placeCoinRows(engine::Engine& engine, const CoinRowSetup& setup,
                  const std::vector<engine::Vec2>& points);

}  // namespace yokus
