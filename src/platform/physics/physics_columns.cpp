/*
 * Answers straight up or down ray casts from an index of shapes by column. take() fixes the band
 * and queries Box2D's broad phase; each proxy found passes through ColumnQuery to consider(),
 * which stores the shape with its column range, and take() then groups the shape numbers by
 * column. raycast() tests one column's group and leaves to PhysicsWorld::raycast the casts the
 * index does not cover. The index holds plain fixture pointers, so it must not outlive the
 * fixtures.
 */
#include "platform/physics/physics_columns.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/physics/physics_box2d.h"
#include "platform/physics/physics_collider.h"

namespace engine {

namespace {
constexpr int kMostColumns = 4096;  // a band wider than this is cast the usual way
constexpr float kTall = 1e6f;       // the band reaches this far up and down
}  // namespace

// Box2D's tree hands over the shapes whose boxes overlap the band.
struct ColumnQuery {
    ColumnCaster& caster;
    const b2BroadPhase& broadPhase;
    bool QueryCallback(int32 proxyId) {
        auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        caster.consider(*proxy->fixture, proxy->childIndex);
        // True keeps the query going; false would end it at this shape.
        return true;
    }
};

void ColumnCaster::take(PhysicsWorld& world, float fromX, float toX, const SceneObject* skip) {
    world_ = &world;
    skip_ = skip;
    shapes_.clear();
    columns_ = 0;
    // A band refused here leaves columns_ at 0 with world_ set, so every cast goes to
    // PhysicsWorld::raycast.
    if (!std::isfinite(fromX) || !std::isfinite(toX) || toX < fromX || toX - fromX > kMostColumns)
        return;
    fromX_ = std::floor(fromX);
    // Both end columns count: 2.3 to 5.1 gives fromX_ 2 and 4 columns, covering x from 2 to 6.
    columns_ = static_cast<int>(std::floor(toX) - fromX_) + 1;
    const b2BroadPhase& broadPhase = world.box2d().GetContactManager().m_broadPhase;
    ColumnQuery query{*this, broadPhase};
    b2AABB band;
    band.lowerBound = {fromX_, -kTall};
    band.upperBound = {fromX_ + static_cast<float>(columns_), kTall};
    // consider() runs inside this call and reads skip_, fromX_ and columns_, so they are set
    // before it.
    broadPhase.Query(&query, band);
    // Shapes by column, in the order taken.
    start_.assign(static_cast<size_t>(columns_) + 1, 0);
    for (const Shape& s : shapes_)
        for (int c = s.first; c <= s.last; ++c)
            ++start_[static_cast<size_t>(c) + 1];
    // Counts sit one slot ahead, so summing turns them into start positions: columns with 2 and 1
    // shapes go from {0, 2, 1} to {0, 2, 3}.
    for (size_t c = 1; c < start_.size(); ++c)
        start_[c] += start_[c - 1];
    byColumn_.resize(static_cast<size_t>(start_.back()));
    std::vector<int>& fill = scratch_;
    // A write position per column, kept apart because raycast() needs start_ unchanged.
    fill.assign(start_.begin(), start_.end() - 1);
    for (size_t i = 0; i < shapes_.size(); ++i)
        for (int c = shapes_[i].first; c <= shapes_[i].last; ++c)
            byColumn_[static_cast<size_t>(fill[static_cast<size_t>(c)]++)] = static_cast<int>(i);
}

void ColumnCaster::consider(b2Fixture& f, int child) {
    Collider* c = colliderOf(&f);
    if (!c || (skip_ && (c->object() == skip_ || c->object()->isChildOf(*skip_)))) return;
    // The box the tree holds for the shape: the same shapes come up as for a ray cast.
    const b2AABB& box = f.GetAABB(child);
    float first = std::floor(box.lowerBound.x) - fromX_;
    float last = std::floor(box.upperBound.x) - fromX_;
    if (last < 0 || first >= static_cast<float>(columns_)) return;
    // Clamped while still float, as the column of a very wide shape might not fit an int.
    shapes_.push_back({&f, child, static_cast<int>(std::max(first, 0.0f)),
                       static_cast<int>(std::min(last, static_cast<float>(columns_ - 1))),
                       box.lowerBound.y, box.upperBound.y});
}

RaycastHit ColumnCaster::raycast(Vec2 origin, Vec2 direction, float distance) const {
    if (!world_) return {};
    const float column = std::floor(origin.x) - fromX_;
    const bool inBand = column >= 0 && column < static_cast<float>(columns_);
    if (!inBand || direction.x != 0 || direction.y == 0 || !(distance > 0) ||
        !std::isfinite(distance) || !isFinite(origin))
        return world_->raycast(origin, direction, distance, skip_);
    const Vec2 d{0, direction.y > 0 ? 1.0f : -1.0f};
    const Vec2 end = origin + d * distance;
    if (!isFinite(end)) return {};
    const b2RayCastInput input{toB2(origin), toB2(end), 1.0f};
    const float low = std::min(origin.y, end.y), high = std::max(origin.y, end.y);
    RaycastHit best;
    float bestFraction = 2;
    const auto c = static_cast<size_t>(column);
    for (int k = start_[c]; k < start_[c + 1]; ++k) {
        const Shape& s = shapes_[static_cast<size_t>(byColumn_[static_cast<size_t>(k)])];
        if (s.top < low || s.bottom > high) continue;
        const b2AABB& box = s.fixture->GetAABB(s.child);
        if (origin.x < box.lowerBound.x || origin.x > box.upperBound.x) continue;
        b2RayCastOutput out;
        // Only a strictly nearer hit replaces the best, so of equal hits the first taken stays.
        if (!rayHitsShape(*s.fixture, s.child, input, out) || !(out.fraction < bestFraction))
            continue;
        bestFraction = out.fraction;
        best.collider = colliderOf(s.fixture);
        best.normal = fromB2(out.normal);
    }
    if (!best.collider) return {};
    best.fraction = bestFraction;
    best.distance = bestFraction * distance;
    best.point = origin + d * best.distance;
    return best;
}

}  // namespace engine
