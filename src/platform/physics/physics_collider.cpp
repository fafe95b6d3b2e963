/*
 * Turns colliders into Box2D fixtures and keeps these in line with the scene objects. Enabling
 * registers a collider with the world and attaches it: the nearest live rigid body at or above it
 * takes the shapes, and without one the collider gets a static body of its own. The shape classes
 * compute geometry in the body's frame and pass it to addShape(), which adds material, sensor flag
 * and back pointer. New geometry goes through refresh(), a detach followed by an attach, while
 * material changes are written to the existing fixtures.
 */
#include "platform/physics/physics_collider.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/core/engine.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_box2d.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {
// Boxes and circles beyond this size (world units) are no body part the physics can hold.
constexpr float kMaxShapeExtent = 1e4f;
}  // namespace

// ---- materials --------------------------------------------------------------------------------

void PhysicsMaterial::setFriction(float friction) {
    friction_ = nonNegativeOr(friction, 0);
    changed();
}

void PhysicsMaterial::setBounciness(float bounciness) {
    bounciness_ = nonNegativeOr(bounciness, 0);
    changed();
}

// users_ holds plain pointers to attached colliders: attach() enters them and detach() takes them
// out, so a collider must not go away while still listed.
void PhysicsMaterial::changed() {
    for (Collider* c : users_)
        c->applyMaterial();
}

// ---- placement --------------------------------------------------------------------------------

ShapePlacement::ShapePlacement(const SceneObject& object, Vec2 bodyPosition, float bodyRotation)
    : bodyPosition_(bodyPosition),
      objectPosition_(object.position().xy()),
      objectScale_(object.lossyScale()),
      bodyTurnBack_(-bodyRotation),
      objectTurn_(object.rotation()) {}

// As the object's transformPoint computes it.
Vec2 ShapePlacement::toWorld(Vec2 local) const {
    Vec2 scaled{local.x * objectScale_.x, local.y * objectScale_.y};
    return objectPosition_ + objectTurn_(scaled);
}

// Box2D bodies have no scale, so the object's scale is baked into the shape here. With the object
// at (5, 0) scaled by 2 and the body at (3, 0) turned by 90 degrees, local (1, 0) is (7, 0) in the
// world, (4, 0) from the body and (0, -4) in its frame.
Vec2 ShapePlacement::toBody(Vec2 local) const {
    return bodyTurnBack_(toWorld(local) - bodyPosition_);
}

float ShapePlacement::scaleLength(float length) const {
    // A circle cannot become an ellipse, so the larger axis counts, ignoring mirroring: radius 0.5
    // under scale (2, -3) gives 1.5.
    return length * std::max(std::fabs(objectScale_.x), std::fabs(objectScale_.y));
}

// ---- the collider -----------------------------------------------------------------------------

Collider::Collider(const Collider& o)
    : Component(o), trigger_(o.trigger_), offset_(o.offset_), material_(o.material_) {}

Collider::~Collider() {
    if (world_) detach();
}

void Collider::onEnable() {
    // Set before attach(), which does nothing without a world; onDisable() clears it last because
    // detach() needs it too.
    world_ = &PhysicsWorld::of(engine());
    id_ = world_->nextColliderId();
    world_->addCollider(*this);
    attach();
}

void Collider::onDisable() {
    if (!world_) return;
    detach();
    world_->removeCollider(*this);
    world_ = nullptr;
    id_ = 0;
}

RigidBody* Collider::findBody() const {
    // RigidBody is final: its type compares whole, cheaper than a cast over every component of
    // every object above (the ground's colliders sit under objects with many components).
    for (SceneObject* o = object(); o; o = o->parent())
        for (const auto& owned : o->components()) {
            Component* c = owned.get();
            if (typeid(*c) != typeid(RigidBody)) continue;
            // A body that is not live is passed over and the search goes on upwards, which is how
            // colliders fall to the next body above.
            if (auto* rb = static_cast<RigidBody*>(c); rb->box2dBody()) return rb;
        }
    return nullptr;
}

// Mixes the transform versions from this object up to, but not including, the body's object.
// Versions 3 and 5 give 4, then 4 * 1000003 + 6 = 4000018. Adding 1 lets an object of version 0
// count as well.
uint64_t Collider::chainVersion() const {
    uint64_t v = 0;
    const SceneObject* stop = body_ ? body_->object() : nullptr;
    for (const SceneObject* o = object(); o && o != stop; o = o->parent())
        v = v * 1000003u + o->transformVersion() + 1;
    return v;
}

void Collider::attach() {
    if (!world_ || ownBody_ || body_) return;
    body_ = findBody();
    b2Body* target;
    Vec2 bodyPosition;
    float bodyRotation;
    if (body_) {
        target = body_->box2dBody();
        // Both poses come from scene objects, so the offset between them does not depend on where
        // the Box2D body stands.
        bodyPosition = body_->gameObject().position().xy();
        bodyRotation = body_->gameObject().rotation();
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        Vec2 at = gameObject().position().xy();
        float turn = gameObject().rotation();
        def.position = isFinite(at) ? toB2(at) : b2Vec2(0, 0);  // Box2D asserts on the rest
        def.angle = std::isfinite(turn) ? turn * kDegToRad : 0;
        ownBody_ = world_->box2d().CreateBody(&def);
        target = ownBody_;
        bodyPosition = gameObject().position().xy();
        bodyRotation = gameObject().rotation();
        seenPosition_ = bodyPosition;
        seenRotation_ = bodyRotation;
    }
    // This may add no fixture at all, for example for a squashed box. The collider still counts as
    // attached, and a later refresh() can build its shapes.
    buildShapes(*target, ShapePlacement(gameObject(), bodyPosition, bodyRotation));
    if (material_) material_->users_.push_back(this);
    notePlacement();
    if (body_) {
        body_->colliders_.push_back(this);
        // Creating fixtures with density makes Box2D recompute the mass, so the explicit one is
        // restored once all shapes are in.
        body_->applyMass();
    }
}

void Collider::detach() {
    if (world_ && !fixtures_.empty()) {
        // Box2D keeps one broad-phase proxy per child shape: a box counts 1, a chain through 10
        // points 9. The world is told before the fixtures are destroyed.
        int proxies = 0;
        for (b2Fixture* f : fixtures_)
            proxies += f->GetShape()->GetChildCount();
        world_->beforeTeardown(proxies);
    }
    if (material_) std::erase(material_->users_, this);
    if (body_) {
        if (b2Body* b = body_->box2dBody())
            for (b2Fixture* f : fixtures_)
                b->DestroyFixture(f);
        std::erase(body_->colliders_, this);
        body_->applyMass();
        body_ = nullptr;
    }
    if (ownBody_) {
        world_->box2d().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    // By now the fixtures are gone, singly or along with the collider's own body, and these
    // pointers are stale.
    fixtures_.clear();
}

// Unlike detach(), this calls nothing in Box2D and leaves the body's collider list as it is; both
// are up to the caller.
void Collider::forgetShapes() {
    if (material_) std::erase(material_->users_, this);
    body_ = nullptr;
    ownBody_ = nullptr;
    fixtures_.clear();
}

void Collider::refresh() {
    if (!world_) return;
    // Has to run before detach(), which destroys the old fixtures together with their contacts.
    world_->keepTouches(*this);
    detach();
    attach();
}

b2Fixture* Collider::addShape(b2Body& body, const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    // Only relative weight: on a rigid body applyMass() sets the real mass.
    def.density = 1;
    def.friction = friction();
    def.restitution = bounciness();
    def.isSensor = trigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // CreateFixture() clones the shape, so callers may pass a local one.
    b2Fixture* f = body.CreateFixture(&def);
    fixtures_.push_back(f);
    world_->noteNewShapes(shape.GetChildCount());
    return f;
}

void Collider::applyMaterial() {
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(friction());
        f->SetRestitution(bounciness());
        // Touches in progress keep the values they were made with unless told.
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* c = e->contact;
            // The list covers the whole body, so contacts of its other fixtures are skipped. The
            // resets mix the values of both fixtures anew and therefore follow the setters above.
            if (c->GetFixtureA() != f && c->GetFixtureB() != f) continue;
            c->ResetFriction();
            c->ResetRestitution();
        }
    }
}

bool Collider::placementChanged() const {
    Vec3 s = gameObject().lossyScale();
    if (s.x != seenScale_.x || s.y != seenScale_.y) return true;
    // Scale matters to every collider, as it is baked into the shapes. The chain matters only
    // under a rigid body; a collider with its own static body is moved by followObject() without a
    // rebuild.
    return body_ && chainVersion() != seenChain_;
}

void Collider::notePlacement() {
    Vec3 s = gameObject().lossyScale();
    seenScale_ = {s.x, s.y};
    seenChain_ = body_ ? chainVersion() : 0;
}

void Collider::followObject() {
    Vec2 p = gameObject().position().xy();
    float r = gameObject().rotation();
    // An unusable pose leaves the body and the seen pose untouched, so the collider catches up
    // once the pose is finite again.
    if ((p == seenPosition_ && r == seenRotation_) || !isFinite(p) || !std::isfinite(r)) return;
    ownBody_->SetTransform(toB2(p), r * kDegToRad);
    // SetTransform() wakes nobody, and bodies asleep on this collider would stay hanging where it
    // used to be.
    wakeTouching(*ownBody_);
    seenPosition_ = p;
    seenRotation_ = r;
}

void Collider::setTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    if (!world_) return;
    detach();  // a change of kind: touches start over
    attach();
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    refresh();
}

void Collider::setSharedMaterial(std::shared_ptr<PhysicsMaterial> material) {
    if (material == material_) return;
    bool live = world_ && (body_ || ownBody_);
    // Only attached colliders are listed in users_. The old material must drop this one before
    // material_ is replaced, or its list would keep a pointer that detach() no longer erases.
    if (live && material_) std::erase(material_->users_, this);
    material_ = std::move(material);
    if (live && material_) material_->users_.push_back(this);
    if (live) applyMaterial();
}

// ---- shapes -----------------------------------------------------------------------------------

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    refresh();
}

void BoxCollider::buildShapes(b2Body& body, const ShapePlacement& at) {
    Vec2 h = size_ * 0.5f;
    b2Vec2 corners[4];
    const Vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i) {
        // Each corner is transformed separately, so a turned box under uneven scale keeps its true
        // outline.
        Vec2 c = at.toBody(local[i] + offset());
        if (!isFinite(c) || std::fabs(c.x) > kMaxShapeExtent || std::fabs(c.y) > kMaxShapeExtent)
            return;  // no shape that the physics could hold
        corners[i] = toB2(c);
    }
    // A box squashed below Box2D's tolerance has no shape.
    b2Vec2 e1 = corners[1] - corners[0], e2 = corners[3] - corners[0];
    // The cross product is the area, negative when mirrored. With Box2D's usual slop of 0.005 the
    // limit is 0.0001, so a box of 1 by 0.00005 gets no shape.
    if (std::fabs(b2Cross(e1, e2)) < 4 * b2_linearSlop * b2_linearSlop) return;
    b2PolygonShape shape;
    shape.Set(corners, 4);
    addShape(body, shape);
}

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    refresh();
}

void CircleCollider::buildShapes(b2Body& body, const ShapePlacement& at) {
    b2CircleShape shape;
    Vec2 centre = at.toBody(offset());
    shape.m_p = toB2(centre);
    shape.m_radius = at.scaleLength(radius_);
    // The negated test refuses NaN along with zero and negative radii.
    if (!(shape.m_radius > 0) || shape.m_radius > kMaxShapeExtent || !isFinite(centre)) return;
    addShape(body, shape);
}

void EdgeCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    refresh();
}

void EdgeCollider::setSolidSide(Side side) {
    solid_ = side;
    refresh();
}

void EdgeCollider::buildShapes(b2Body& body, const ShapePlacement& at) {
    if (points_.size() < 2) return;
    std::vector<b2Vec2> pts;
    pts.reserve(points_.size());
    // Spacing is checked after scaling, against the last point kept, because Box2D asserts on
    // chain points that nearly coincide. The factor leaves a margin for rounding.
    const float minSq = kMinimumSpacing * kMinimumSpacing * 1.0001f;
    for (Vec2 p : points_) {
        Vec2 q = at.toBody(p + offset());
        if (!isFinite(q)) continue;
        b2Vec2 v = toB2(q);
        if (pts.empty() || b2DistanceSquared(pts.back(), v) > minSq) pts.push_back(v);
    }
    if (pts.size() < 2) return;
    if (solid_ == Side::BothSides) {
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(pts[i], pts[i + 1]);
            addShape(body, edge);
        }
        return;
    }
    // Box2D's chains collide on the right of each segment's direction: a line solid from above
    // runs right to left, one solid from below left to right (compared in the world).
    float firstX = at.toWorld(points_.front() + offset()).x;
    float lastX = at.toWorld(points_.back() + offset()).x;
    bool runsRight = lastX > firstX;
    // Points running from x = 0 to x = 4 are reversed for Above and kept for Below. Equal ends
    // count as running left.
    if (runsRight == (solid_ == Side::Above)) std::reverse(pts.begin(), pts.end());
    size_t n = pts.size();
    // The neighbours beyond both ends continue the end segments straight on: (0, 0), (1, 0) gives
    // (-1, 0) before. They are computed after the reversal because they depend on the final order.
    b2Vec2 before = pts[0] + (pts[0] - pts[1]);
    b2Vec2 after = pts[n - 1] + (pts[n - 1] - pts[n - 2]);
    b2ChainShape chain;
    chain.CreateChain(pts.data(), static_cast<int32>(n), before, after);
    addShape(body, chain);
}

}  // namespace engine
