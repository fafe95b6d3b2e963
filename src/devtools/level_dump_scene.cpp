// What a run has built so far, read off the scene: the road pieces under the level parent with
// their collider lines, the level objects, the coins and the fuel cans. Endless and distance
// worlds build as they go, so this is how their dump sees them.
#include "devtools/level_dump_scene.h"

#include <algorithm>

#include "devtools/road_dump.h"
#include "level/yol_ciz.h"
#include "objects/score_item.h"
#include "platform/core/engine.h"
#include "platform/core/names.h"
#include "platform/physics/physics_collider.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;
using json = nlohmann::ordered_json;

namespace {

json point(Vec2 p) {
    return json::array({jsonFloat(p.x), jsonFloat(p.y)});
}

// A piece group: its name and the world points of every collider line it holds.
json describePiece(SceneObject& piece) {
    json lines = json::array();
    float from = 1e9f, to = -1e9f;
    for (int i = 0; i < piece.childCount(); ++i) {
        SceneObject& part = *piece.child(i);
        auto* edge = part.getComponent<engine::EdgeCollider>();
        if (!edge) continue;
        json points = json::array();
        for (Vec2 local : edge->points()) {
            Vec2 p = part.transformPoint(local);
            from = std::min(from, p.x);
            to = std::max(to, p.x);
            points.push_back(point(p));
        }
        lines.push_back(
            {{"name", std::string(engine::baseName(part.name()))}, {"points", std::move(points)}});
    }
    json out = {{"name", piece.name()}, {"colliders", std::move(lines)}};
    if (from <= to) out["x"] = {jsonFloat(from), jsonFloat(to)};
    return out;
}

}  // namespace

json describeBuiltScene(const YolCiz& yol) {
    json pieces = json::array(), objects = json::array(), fuel = json::array();
    int coins = 0;
    if (SceneObject* parent = yol.levelParent.get()) {
        for (int i = 0; i < parent->childCount(); ++i) {
            SceneObject& o = *parent->child(i);
            if (o.tag() == "Way") {
                pieces.push_back(describePiece(o));
                continue;
            }
            if (auto* item = o.getComponent<ScoreItem>()) {
                if (item->type == ScoreType::Coin)
                    ++coins;
                else
                    fuel.push_back(point(o.position().xy()));
                continue;
            }
            objects.push_back({{"name", std::string(engine::baseName(o.name()))},
                               {"position", point(o.position().xy())}});
        }
    }
    return {{"pieces", std::move(pieces)},
            {"objects", std::move(objects)},
            {"coins", coins},
            {"fuel", std::move(fuel)}};
}

}  // namespace yokus
