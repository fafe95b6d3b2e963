// Contact and trigger entries: counted per collider pair while Box2D steps, delivered after it.
#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_box2d.h"
#include "platform/physics/physics_collider.h"
#include "platform/physics/physics_world.h"

namespace engine {

// Smaller id first, so a pair has one key whichever way round its fixtures come: ids 7 and 3 give
// (3, 7) both times.
static std::pair<uint64_t, uint64_t> pairKey(const Collider& a, const Collider& b) {
    return a.id() < b.id() ? std::pair{a.id(), b.id()} : std::pair{b.id(), a.id()};
}

void PhysicsWorld::beginTouch(b2Contact& contact) {
    b2Fixture* fa = contact.GetFixtureA();
    b2Fixture* fb = contact.GetFixtureB();
    Collider* a = colliderOf(fa);
    Collider* b = colliderOf(fb);
    if (!a || !b) return;
    // A chain reports one contact per segment: only the pair's first touch is an entry.
    auto key = pairKey(*a, *b);
    // The count rises even for a pair in continuing_, so that endTouch() stays balanced. A wheel
    // that reaches the next segment before leaving the last counts 1, 2, 1 and makes one entry.
    if (++touches_[key] != 1 || continuing_.count(key)) return;

    Entry e{a->handle<Collider>(),           b->handle<Collider>(), {}, {}, {},
            fa->IsSensor() || fb->IsSensor()};
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    int n = contact.GetManifold()->pointCount;
    if (n > 0 && !e.trigger) {
        b2Vec2 p = wm.points[0];
        if (n > 1) p = 0.5f * (wm.points[0] + wm.points[1]);
        e.point = fromB2(p);
        e.normal = fromB2(wm.normal);
    } else {
        // A sensor contact has no manifold points, so the point is halfway between the box
        // centres, and the normal runs from A to B as a manifold's does.
        b2Vec2 ca = fa->GetAABB(0).GetCenter(), cb = fb->GetAABB(0).GetCenter();
        e.point = fromB2(0.5f * (ca + cb));
        e.normal = fromB2(cb - ca).normalized();
    }
    // Taken at the touch point so that spin counts too: B's velocity as seen from A.
    b2Vec2 p = toB2(e.point);
    e.relativeVelocity = fromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(p) -
                                fa->GetBody()->GetLinearVelocityFromWorldPoint(p));
    entries_.push_back(e);
}

void PhysicsWorld::endTouch(b2Contact& contact) {
    Collider* a = colliderOf(contact.GetFixtureA());
    Collider* b = colliderOf(contact.GetFixtureB());
    if (!a || !b) return;
    auto it = touches_.find(pairKey(*a, *b));
    // Erased at zero, so the pair's next touch counts from 1 again and can be an entry. An entry
    // already queued stays.
    if (it != touches_.end() && --it->second <= 0) touches_.erase(it);
}

// Has to run while the old shapes' touches are still counted, since endTouch() erases the pairs
// this looks for.
void PhysicsWorld::keepTouches(const Collider& rebuilt) {
    for (auto& [key, count] : touches_)
        if (key.first == rebuilt.id() || key.second == rebuilt.id()) continuing_.insert(key);
}

void PhysicsWorld::deliverEntries() {
    if (entries_.empty()) return;
    // Moved out first, so entries added during the callbacks wait for the next delivery and cannot
    // disturb this loop.
    std::vector<Entry> list = std::move(entries_);
    entries_.clear();
    for (const Entry& e : list) {
        // Either side may have been destroyed or switched off by an earlier callback.
        auto live = [](Collider* c) { return c && c->isActiveAndEnabled(); };
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (!live(a) || !live(b)) continue;
        deliver(*a, *b, e, false);
        a = e.a.get();
        b = e.b.get();
        if (!live(a) || !live(b)) continue;
        deliver(*b, *a, e, true);
    }
}

// Each side gets the normal pointing from itself to the other, and the other's velocity relative
// to its own: with A still and B moving at -5, A is told -5 and B is told 5.
void PhysicsWorld::deliver(Collider& self, Collider& other, const Entry& e, bool flip) {
    Contact c{&self, &other, e.point, flip ? -e.normal : e.normal,
              flip ? -e.relativeVelocity : e.relativeVelocity};
    // Handles are gathered before any callback, as a callback may add or remove components and
    // upset a walk over the live list.
    std::vector<Handle<Component>> targets;
    auto collect = [&](SceneObject& o) {
        for (auto& comp : o.components())
            if (!comp->destroyed()) targets.push_back(comp->handle());
    };
    collect(self.gameObject());
    // The body's object hears too when it is a different one; the check keeps components beside
    // both from being told twice.
    if (RigidBody* rb = self.attachedRigidbody(); rb && rb->object() != self.object())
        collect(rb->gameObject());
    for (auto& h : targets) {
        Component* comp = h.get();
        if (!comp || !comp->object()->activeInHierarchy()) continue;
        if (e.trigger)
            comp->onTriggerEnter(c);
        else
            comp->onCollisionEnter(c);
    }
}

// ---- ray casts --------------------------------------------------------------------------------

bool rayHitsShape(b2Fixture& f, int child, const b2RayCastInput& input, b2RayCastOutput& out) {
    if (f.GetType() != b2Shape::e_chain) return f.RayCast(&out, input, child);
    // One-sided chains ignore rays from behind; test the segment as two-sided.
    b2EdgeShape edge;
    static_cast<b2ChainShape*>(f.GetShape())->GetChildEdge(&edge, child);
    // The edge is a local copy, so the chain itself stays one-sided for collisions.
    edge.m_oneSided = false;
    return edge.RayCast(&out, input, f.GetBody()->GetTransform(), 0);
}

namespace {

struct RayQuery {
    const b2BroadPhase& broadPhase;
    const SceneObject* skip;
    RaycastHit best;
    float bestFraction = 2;

    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        b2Fixture* f = proxy->fixture;
        Collider* c = colliderOf(f);
        if (!c) return input.maxFraction;
        if (skip && (c->object() == skip || c->object()->isChildOf(*skip)))
            return input.maxFraction;
        b2RayCastOutput out;
        if (!rayHitsShape(*f, proxy->childIndex, input, out)) return input.maxFraction;
        if (out.fraction < bestFraction) {
            bestFraction = out.fraction;
            best.collider = c;
            best.normal = fromB2(out.normal);
        }
        // Shortens the ray to this hit, so the tree passes over what lies beyond: a hit at 0.25 of
        // 8 units leaves 2 to search.
        return out.fraction;
    }
};

}  // namespace

RaycastHit PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance,
                                 const SceneObject* skipTree) const {
    // Unit length, so distance is in world units: direction (3, 4) with distance 10 ends at offset
    // (6, 8).
    Vec2 d = direction.normalized();
    // Box2D's tree asserts on a ray it cannot follow.
    if (!(distance > 0) || !std::isfinite(distance) || d == Vec2{} || !isFinite(d) ||
        !isFinite(origin) || !isFinite(origin + d * distance))
        return {};
    b2RayCastInput input{toB2(origin), toB2(origin + d * distance), 1.0f};
    RayQuery q{world_->GetContactManager().m_broadPhase, skipTree, {}};
    q.broadPhase.RayCast(&q, input);
    if (!q.best.collider) return {};
    q.best.fraction = q.bestFraction;
    q.best.distance = q.bestFraction * distance;
    q.best.point = origin + d * q.best.distance;
    return q.best;
}

// Null for a miss and also for a hit on a static collider.
RigidBody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
SceneObject* RaycastHit::object() const {
    return collider ? collider->object() : nullptr;
}

}  // namespace engine
