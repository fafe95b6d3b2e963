/*
 * Gives the configured coin speed when a coin lies low over road that has fallen away ahead,
 * otherwise a value so large that the caller's minimum ignores it. Each query first renews an
 * x-sorted coin list if it is stale, then walks the stretch ahead.
 */
#include "devtools/autopilot_coins.h"

#include <algorithm>
#include <cmath>

#include "devtools/autopilot.h"
#include "objects/score_item.h"
#include "platform/core/engine.h"

namespace yokus {

namespace {
constexpr double kRefreshSeconds = 2;  // coins put out later (the endless roads) are seen soon
}  // namespace

void CoinLine::refresh(engine::Engine& engine) {
    double now = engine.time().time();
    // A clock reading earlier than the last look also forces a new list, so a time reset cannot
    // keep old coins.
    if (now - seenAt_ < kRefreshSeconds && now >= seenAt_) return;
    seenAt_ = now;
    coins_.clear();
    for (auto* item : engine.findComponents<ScoreItem>())
        if (item->type == ScoreType::Coin && !item->Fade)
            coins_.push_back({item->gameObject().position().xy(), item->gameObject().handle()});
    // The binary search in speedFor relies on this order.
    std::sort(coins_.begin(), coins_.end(),
              [](const Coin& a, const Coin& b) { return a.at.x < b.at.x; });
}

float CoinLine::speedFor(engine::Engine& engine, engine::Vec2 at, float ground, float v, float look,
                         const engine::ColumnCaster* sight) {
    constexpr float kAny = 1e9f;
    refresh(engine);
    float reach = std::clamp(std::fabs(v) * reachTime, minReach, maxReach);
    auto from = std::lower_bound(coins_.begin(), coins_.end(), at.x + 2,
                                 [](const Coin& c, float x) { return c.at.x < x; });
    for (auto it = from; it != coins_.end() && it->at.x <= at.x + reach; ++it) {
        // The list can be two seconds old, so a coin may have gone or begun fading since.
        auto* item = it->object ? it->object->getComponent<ScoreItem>() : nullptr;
        if (!item || item->Fade) continue;
        float road = 0;
        if (!groundAt(engine, it->at.x, look, road, sight)) continue;
        float over = it->at.y - road;
        // With ground at 10 and fallAway at 2, only road below 8 counts.
        if (over >= 0 && over <= onRoad && road < ground - fallAway) return speed;
    }
    return kAny;
}

}  // namespace yokus
