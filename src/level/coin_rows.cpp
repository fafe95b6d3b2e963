/*
 * Works out what coins are worth and sets coin pairs and fuel cans along the points of a road
 * piece. The walk over the points decides where a row starts, grows and ends, while the helpers
 * write the value on the template and clone it. The fuel position belongs to the caller and is
 * moved on here, which carries the spacing from piece to piece.
 */
#include "level/coin_rows.h"

#include <cmath>
#include <string>

#include "core/game_manager.h"
#include "objects/level_art.h"
#include "objects/level_object_helpers.h"
#include "platform/core/engine.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

int levelCoinValue(int level) {
    return 10 * level;
}

int endlessCoinValue(float m) {
    // At m = 250 this is 10 * 2 + 10 = 30; below 100 it is 10.
    return 10 * static_cast<int>(std::trunc(m / 100)) + 10;
}

namespace {

// Two coins, one above the other, carrying the value of the moment. False when the template
// cannot carry a value.
bool placePair(engine::Engine& engine, const CoinRowSetup& setup, Vec2 at, float m) {
    SceneObject* coin = setup.coinTemplate;
    if (!coin || coin->childCount() == 0 || !hasWorldText(*coin->child(0))) return false;
    int value = setup.coinValue ? setup.coinValue(m) : levelCoinValue(1);
    // The value goes on the template before cloning, so both copies carry it.
    if (auto* item = coin->getComponent<ScoreItem>()) item->Score = value;
    setWorldText(*coin->child(0), std::to_string(value));
    engine.instantiate(*coin, Vec3(at.x, at.y + 4, 0), 0, setup.levelParent);
    engine.instantiate(*coin, Vec3(at.x, at.y + 2, 0), 0, setup.levelParent);
    return true;
}

void placeFuel(engine::Engine& engine, const CoinRowSetup& setup, Vec2 at) {
    SceneObject& can =
        engine.instantiate(*setup.fuelTemplate, Vec3(at.x, at.y + 4, 0), 0, setup.levelParent);
    can.setLocalScale(Vec3(1.2f, 1.2f, 1.2f));
    if (auto* item = can.getComponent<ScoreItem>()) item->type = ScoreType::Fuel;
    // Moves on by one spacing, not to the can, so a longer gap is made up at the following points.
    setup.lastFuelPosition->x += setup.fuelSpacing;
}

}  // namespace

int placeCoinRows(engine::Engine& engine, const CoinRowSetup& setup,
                  const std::vector<Vec2>& points) {
    if (!GameMManager::playing()) return 0;
    float m = 0, l = 0;
    int o = 0, coins = 0;
    for (Vec2 p : points) {
        // A fifth pair at x = 300 sets l to 300; the next point ends the row, and a new one needs
        // m above 400.
        if (m > 100 && o < 5 && std::fabs(l - m) > 100 && std::fabs(m - p.x) > 1) {
            if (placePair(engine, setup, p, m)) {
                coins += 2;
                if (o >= 4) l = p.x;
                ++o;
            }
        } else {
            o = 0;
        }
        if (setup.fuelTemplate && setup.lastFuelPosition &&
            m - setup.lastFuelPosition->x > setup.fuelSpacing)
            placeFuel(engine, setup, p);
        m = p.x;
    }
    return coins;
}

}  // namespace yokus
