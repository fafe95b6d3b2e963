// The distance mode's authoring operations: they prepare road records and take no part in a run.
#include <cmath>
#include <string>

#include "distance/bezier_path.h"
#include "distance/way_creator.h"
#include "platform/core/engine.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int kRandomRoadSteps = 10000;
constexpr float kFlatRoadEnd = 20000, kFlatStep = 250;

void destroyChildren(engine::Engine& e, SceneObject* parent) {
    if (!parent) return;
    // Goes from the last child down, so a removal does not shift the children still to be visited.
    for (int i = parent->childCount() - 1; i >= 0; --i)
        e.destroyImmediate(*parent->child(i));
}

}  // namespace

void WayCreator::CreateRandomRoad() {
    PathCreator* path = pathCreator.get();
    if (!path) return;
    lastRoadX = lastRoadY = 0;
    // An empty path starts where every road starts.
    if (path->bezierPath().NumPoints() == 0) path->bezierPath().AddSegmentToEnd({0, 0});
    // lastRoadX gains 250 a step from 0, so it reaches 20000 after 80 segments; the step count is
    // a second bound that ends the loop even if the step were set to 0.
    for (int i = 0; i < kRandomRoadSteps && lastRoadX < kFlatRoadEnd; ++i) {
        Vec2 next{lastRoadX + kFlatStep, 0};
        path->bezierPath().AddSegmentToEnd(next);
        lastRoadX = next.x;
        lastRoadY = next.y;
    }
}

void WayCreator::CreatWay() {
    PathCreator* path = pathCreator.get();
    if (!path) return;
    engine::Engine& e = engine();
    saygenelparca += 1;
    destroyChildren(e, levelParent.get());
    const BezierPath& bezier = path->bezierPath();
    waylist.clear();
    // Anchors and controls alike go into waylist, which collectedWay hands out; the ground below
    // is drawn from the sampled line in way instead.
    for (int i = 0; i < bezier.NumPoints(); ++i) {
        Vec2 p = bezier.GetPoint(i);
        waylist.push_back({Vec3(p.x, p.y, 0), i});
    }
    wayAngle.clear();
    for (int a = 0; a < bezier.NumAnchorPoints(); ++a)
        wayAngle.push_back(bezier.GetAnchorNormalAngle(a));
    way = path->worldPoints();
    std::vector<Vec2> thinned;
    Vec2 kept{0, -1000};
    // Thins the samples: on a flat road, points at x 0, 1, 2, 3 and 4 leave only 0 and 4, since a
    // gap of exactly 3 is not enough. The start value of kept lies far below the road, so the
    // first sample passes.
    for (const Vec3& p : way)
        if (std::fabs(p.y - kept.y) > 0.2f || std::fabs(p.x - kept.x) > 3) {
            kept = {p.x, p.y};
            thinned.push_back(kept);
        }
    destroyChildren(e, levelParent.get());
    SceneObject& group = e.createObject("AnaParca" + std::to_string(saygenelparca));
    group.setTag("Way");
    group.setParent(levelParent.get());
    // While this handle is set, the three builders below hang their objects under the new group;
    // once cleared, they fall back to levelParent.
    currentPiece_ = group.handle();
    ZeminCiz(thinned, tersmi);
    ZeminAltiCiz(thinned, tersmi, altuzunluk);
    ZeminFizikCiz(thinned, tersmi, fizikcizgifarki, "MeshPieceFizikyakup");
    currentPiece_ = {};
}

// way and wayAngle are filled even without a path creator; only loading the Bézier path is skipped
// then.
void WayCreator::ImportWay() {
    way.clear();
    for (const Way_Transform& t : source.WayList)
        way.push_back(t.position);
    wayAngle = source.WayAngle;
    PathCreator* path = pathCreator.get();
    if (!path) return;
    std::vector<Vec2> points;
    for (const Vec3& p : way)
        points.push_back({p.x, p.y});
    path->bezierPath().SetPoints(std::move(points));
    path->bezierPath().SetAnchorNormalAngles(wayAngle);
}

// Needs a CreatWay first, since ImportWay does not fill waylist. Name and enemy count keep their
// defaults.
WayData WayCreator::collectedWay() const {
    WayData record;
    record.WayList = waylist;
    record.WayAngle = wayAngle;
    return record;
}

}  // namespace yokus
