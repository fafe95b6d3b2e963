/*
 * Keeps a Box2D world and the scene's objects in step. physicsStep carries changes made by code
 * from the objects into the bodies, steps Box2D, writes the moved bodies back to their objects and
 * then hands out the queued touch entries. seenPosition_ and seenRotation_ remember the transform
 * last exchanged, so a difference from the object's own means that code moved it. The lists hold
 * plain pointers in both directions, so whoever destroys a world must first clear the pointers
 * into it.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/physics/physics_body.h"
#include "platform/physics/physics_box2d.h"
#include "platform/physics/physics_collider.h"
#include "platform/physics/physics_joint.h"

namespace engine {

// Box2D's callbacks: touches are only counted and queued here; nothing is created or destroyed
// inside them.
class PhysicsWorld::Listener final : public b2ContactListener, public b2DestructionListener {
  public:
    explicit Listener(PhysicsWorld& w) : world_(w) {}
    void BeginContact(b2Contact* contact) override { world_.beginTouch(*contact); }
    void EndContact(b2Contact* contact) override { world_.endTouch(*contact); }
    // Box2D calls this when a joint dies along with one of its bodies. The Joint stays in joints_
    // with a null joint_, which makes createPendingJoints try it again.
    void SayGoodbye(b2Joint* joint) override {
        if (Joint* j = jointOf(joint)) j->joint_ = nullptr;
    }
    void SayGoodbye(b2Fixture* fixture) override {
        if (Collider* c = colliderOf(fixture)) std::erase(c->fixtures_, fixture);
    }

  private:
    PhysicsWorld& world_;
};

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    if (auto* w = engine.system<PhysicsWorld>()) return *w;
    return engine.addSystem<PhysicsWorld>(engine);
}

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), listener_(std::make_unique<Listener>(*this)) {
    makeWorld();
}

// Destroys the current world, if there is one, and with it all its bodies, fixtures and joints, so
// pointers to them must be dropped beforehand. Gravity is carried over, and the default applies
// only to the first world.
void PhysicsWorld::makeWorld() {
    b2Vec2 gravity = world_ ? world_->GetGravity() : b2Vec2(0, -9.81f);
    world_.reset();
    world_ = std::make_unique<b2World>(gravity);
    world_->SetContactListener(listener_.get());
    world_->SetDestructionListener(listener_.get());
    // A default b2BodyDef describes a static body at the origin, which is what groundBody()
    // promises.
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // Normally every component has let go already (the engine destroys the scene first).
    for (Joint* j : joints_)
        j->joint_ = nullptr, j->world_ = nullptr;
    for (Collider* c : colliders_) {
        c->fixtures_.clear();
        c->ownBody_ = nullptr;
        c->body_ = nullptr;
        c->world_ = nullptr;
    }
    for (RigidBody* b : bodies_)
        b->body_ = nullptr, b->world_ = nullptr, b->colliders_.clear();
    // listener_ is declared after world_ and so is destroyed before it; unhooking it keeps the
    // world from holding a dangling pointer meanwhile.
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const {
    return fromB2(world_->GetGravity());
}
void PhysicsWorld::setGravity(Vec2 g) {
    world_->SetGravity(toB2(g));
}

static int depthOf(const SceneObject* o) {
    int d = 0;
    for (; o->parent(); o = o->parent())
        ++d;
    return d;
}

// Kept in order of depth, so that after a step a body inside another body's object is placed
// after its parent has moved it along.
void PhysicsWorld::addBody(RigidBody& body) {
    int depth = depthOf(body.object());
    // Inserting before the first deeper body keeps bodies of equal depth in the order they were
    // added: with depths 0, 1, 1, 2 a new body of depth 1 goes in just before the 2.
    auto at = std::find_if(bodies_.begin(), bodies_.end(),
                           [&](RigidBody* b) { return depthOf(b->object()) > depth; });
    bodies_.insert(at, &body);
    // The new body may be the end that a joint was waiting for. During renew this is put off,
    // because renew creates the joints itself once the bodies and shapes are back.
    if (!renewing_) createPendingJoints();
}
void PhysicsWorld::removeBody(RigidBody& body) {
    std::erase(bodies_, &body);
}
void PhysicsWorld::addCollider(Collider& c) {
    colliders_.push_back(&c);
}
void PhysicsWorld::removeCollider(Collider& c) {
    std::erase(colliders_, &c);
}
void PhysicsWorld::addJoint(Joint& j) {
    joints_.push_back(&j);
}
void PhysicsWorld::removeJoint(Joint& j) {
    std::erase(joints_, &j);
}

void PhysicsWorld::createPendingJoints() {
    for (size_t i = 0; i < joints_.size(); ++i)
        if (!joints_[i]->joint_) joints_[i]->tryCreate();
}

void PhysicsWorld::beforeTeardown(int proxies) {
    constexpr int kMany = 64;
    proxiesTornDown_ += proxies;
    // Both counts must reach 64. With 200 new shapes and colliders going 10 at a time, the seventh
    // call brings the second count to 70 and settles the list; then both start from zero.
    if (newProxies_ < kMany || proxiesTornDown_ < kMany) return;
    // Finds the new shapes' touches as the next step would, which empties Box2D's list. Box2D
    // hands out its contact manager as const only; the world itself is ours and not const.
    const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
    newProxies_ = 0;
    proxiesTornDown_ = 0;
}

// dt must be above zero, since pending moves are divided by it. Entries go last, when Box2D is
// unlocked and the objects already stand where the step left them.
void PhysicsWorld::physicsStep(float dt) {
    syncBeforeStep(dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    newProxies_ = 0;
    proxiesTornDown_ = 0;
    syncAfterStep();
    // Only touches begun within this step may count as continued; a pair that meets again later
    // enters anew.
    continuing_.clear();
    deliverEntries();
}

void PhysicsWorld::syncBeforeStep(float dt) {
    createPendingJoints();
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        if (c.placementChanged())
            c.refresh();
        else if (c.ownBody_)
            c.followObject();
    }
    for (RigidBody* rb : bodies_) {
        b2Body& b = *rb->body_;
        SceneObject& o = rb->gameObject();
        Vec2 p = o.position().xy();
        float r = o.rotation();
        // An exact comparison works because the seen values are read back from the object itself.
        // A transform that is not finite never reaches Box2D: the body stays where it is, and the
        // check repeats each step until the numbers are usable.
        if ((p != rb->seenPosition_ || r != rb->seenRotation_) && isFinite(p) && std::isfinite(r)) {
            b.SetTransform(toB2(p), r * kDegToRad);
            b.SetAwake(true);
            // Moving a static body does not wake those asleep on it, so without this a sleeping
            // box could stay hanging in the air.
            if (b.GetType() == b2_staticBody) wakeTouching(b);
            rb->seenPosition_ = p;
            rb->seenRotation_ = r;
        }
        if (!rb->hasMoveTarget_ && !rb->hasRotateTarget_) continue;
        if (!isFinite(rb->moveTarget_) || !std::isfinite(rb->rotateTarget_))
            rb->hasMoveTarget_ = rb->hasRotateTarget_ = false;  // a move nowhere is dropped
        if (!rb->hasMoveTarget_ && !rb->hasRotateTarget_) continue;
        rb->savedVelocity_ = fromB2(b.GetLinearVelocity());
        rb->savedAngularVelocity_ = b.GetAngularVelocity();
        // A move becomes the velocity that covers the way in one step: from x = 1 to 1.5 with dt
        // 0.02 is 25 units a second. Contacts therefore still act on the body on its way, which a
        // plain SetTransform would not allow.
        rb->moveVelocity_ = rb->hasMoveTarget_ ? (rb->moveTarget_ - fromB2(b.GetPosition())) / dt
                                               : rb->savedVelocity_;
        rb->moveAngularVelocity_ = rb->hasRotateTarget_
                                       ? (rb->rotateTarget_ * kDegToRad - b.GetAngle()) / dt
                                       : rb->savedAngularVelocity_;
        b.SetLinearVelocity(toB2(rb->moveVelocity_));
        b.SetAngularVelocity(rb->moveAngularVelocity_);
        b.SetAwake(true);
        rb->hasMoveTarget_ = rb->hasRotateTarget_ = false;
        rb->moving_ = true;
    }
}

void PhysicsWorld::syncAfterStep() {
    for (RigidBody* rb : bodies_) {
        b2Body& b = *rb->body_;
        if (rb->moving_) {
            // Keep what forces and contacts did during the step, drop the move's own velocity.
            rb->moving_ = false;
            // For example, with a saved velocity of 2 and a move velocity of 25, a step that ends
            // at 24.5 leaves 2 + 24.5 - 25 = 1.5.
            b.SetLinearVelocity(
                toB2(rb->savedVelocity_ + fromB2(b.GetLinearVelocity()) - rb->moveVelocity_));
            b.SetAngularVelocity(rb->savedAngularVelocity_ + b.GetAngularVelocity() -
                                 rb->moveAngularVelocity_);
        }
        if (b.GetType() == b2_staticBody || !b.IsAwake() || !b.IsEnabled()) continue;
        SceneObject& o = rb->gameObject();
        Vec3 now = o.position();
        o.setPosition(Vec3(fromB2(b.GetPosition()), now.z));
        o.setRotation(b.GetAngle() * kRadToDeg);
        // Read back from the object rather than copied from the body: rounding on the way through
        // a parent's transform would otherwise look like a move by code in the next step.
        rb->seenPosition_ = o.position().xy();
        rb->seenRotation_ = o.rotation();
    }
}

static SceneObject* rootOf(SceneObject* o) {
    while (o->parent())
        o = o->parent();
    return o;
}

// Box2D subtracts the offset from all its positions and the objects get the same, so an object at
// x = 1010 shifted by 1000 lands at 10 and distances between things stay as they were. Must not be
// called from inside a Box2D step, while the world is locked.
void PhysicsWorld::shiftOrigin(Vec2 offset, std::span<SceneObject* const> alsoMove) {
    world_->ShiftOrigin(toB2(offset));
    std::vector<SceneObject*> roots;
    // Each root is listed once, however many bodies and colliders sit below it, so that it moves
    // by the offset only once.
    auto addRoot = [&](SceneObject* o) {
        if (std::find(roots.begin(), roots.end(), o) == roots.end()) roots.push_back(o);
    };
    for (RigidBody* rb : bodies_)
        addRoot(rootOf(rb->object()));
    for (Collider* c : colliders_)
        addRoot(rootOf(c->object()));
    for (SceneObject* o : roots)
        o->setPosition(o->position() - Vec3(offset, 0));
    for (SceneObject* o : alsoMove) {
        // An extra object below a root that has moved already came along with it.
        if (!o || std::find(roots.begin(), roots.end(), rootOf(o)) != roots.end()) continue;
        o->setPosition(o->position() - Vec3(offset, 0));
    }
    // Without new seen values the next step would take the shift for a move by code and wake every
    // body. Pending move targets are world positions and have to shift too.
    for (RigidBody* rb : bodies_) {
        rb->seenPosition_ = rb->gameObject().position().xy();
        rb->seenRotation_ = rb->gameObject().rotation();
        if (rb->hasMoveTarget_) rb->moveTarget_ -= offset;
    }
    for (Collider* c : colliders_)
        if (c->ownBody_) c->seenPosition_ = c->gameObject().position().xy();
    originShift_ += offset;
}

}  // namespace engine
