#pragma once

#include <box2d/b2_world.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace engine {

class Collider;
class Joint;
class RigidBody;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;  // facing the ray's origin
    float distance = 0;
    float fraction = 0;  // of the cast length

    explicit operator bool() const { return collider != nullptr; }
    RigidBody* rigidbody() const;
    SceneObject* object() const;
};

// The 2D physics of the scene on Box2D: gravity (0, -9.81), fixed steps of 0.02 s (the engine
// calls physicsStep after every component's fixedUpdate), 8 velocity and 3 position iterations.
// Before each step objects moved by code move their bodies; after it the transforms follow the
// bodies and the contact and trigger entries of the step are delivered.
//
// Entries: the first touch of a pair of colliders (however many chain segments touch) calls
// onCollisionEnter, or onTriggerEnter when either is a trigger, on every component of each
// collider's object and of its body's object (disabled components included, so a touch can
// switch one on), naming the other collider. They come after the step, so callbacks may create
// and destroy anything; an entry whose collider was destroyed or switched off by an earlier
// callback is dropped. Box2D makes touches only where one side is a dynamic body: kinematic and
// static colliders never meet each other, triggers included (a moving trigger that must meet
// static colliders wants a dynamic body with gravity scale 0).
class PhysicsWorld final : public EngineSystem {
  public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    static PhysicsWorld& of(Engine& engine);
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    void physicsStep(float dt) override;

    // The closest collider along the ray (triggers included), skipping the colliders on
    // `skipTree` and its descendants (a vehicle's own parts). Edges are seen from both sides.
    RaycastHit raycast(Vec2 origin, Vec2 direction, float distance,
                       const SceneObject* skipTree = nullptr) const;

    // Keeps numbers small on long roads: moves the world by -offset. Every top-level object
    // holding a body or collider moves with it (children follow their parents), as do the
    // extra objects given (cameras, backgrounds). originShift() sums the offsets so far.
    void shiftOrigin(Vec2 offset, std::span<SceneObject* const> alsoMove = {});
    Vec2 originShift() const { return originShift_; }

    b2World& box2d() { return *world_; }
    // A static body at the origin: the other end of joints without a connected body.
    b2Body& groundBody() { return *ground_; }
    Engine& engine() const { return engine_; }

    // Starts the physics afresh before the next step: a new Box2D world that holds what is live
    // now, made again in the order of the scene (its objects depth first, each object's
    // components in order), with the velocities the bodies have. A run started later in a game
    // then steps exactly as the same run started in a new game, whatever ran before it: Box2D's
    // order of bodies and contacts and the ids of its shapes carry the world's whole history.
    // Pairs touching now continue their touch rather than entering anew.
    void renewBeforeNextStep() { renewPending_ = true; }
    void beginPhysicsStep() override;

  private:
    friend class RigidBody;
    friend class Collider;
    friend class Joint;
    class Listener;

    struct Entry {
        Handle<Collider> a, b;
        Vec2 point, normal, relativeVelocity;  // normal from a to b; velocity of b minus a
        bool trigger;
    };

    void addBody(RigidBody& body);
    void removeBody(RigidBody& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addJoint(Joint& joint);
    void removeJoint(Joint& joint);
    void createPendingJoints();
    uint64_t nextColliderId() { return ++colliderIds_; }

    void syncBeforeStep(float dt);
    void syncAfterStep();
    void deliverEntries();
    void deliver(Collider& self, Collider& other, const Entry& e, bool flip);
    void beginTouch(b2Contact& contact);
    void endTouch(b2Contact& contact);
    void keepTouches(const Collider& rebuilt);
    // Box2D keeps every shape made since the last step in a list that it scans once for each
    // shape destroyed. Settling the list costs about what the next step would pay for it anyway,
    // scanning it once is cheap: it is settled only when both it and the shapes destroyed since
    // the last settling are many, so that tearing down a scene that never ran a step stays
    // linear while a build that replaces a few shapes here and there does not pay for it.
    void noteNewShapes(int proxies) { newProxies_ += proxies; }
    void beforeTeardown(int proxies);
    void renew();
    void makeWorld();

    Engine& engine_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::unique_ptr<Listener> listener_;
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;
    std::map<std::pair<uint64_t, uint64_t>, int> touches_;  // per collider pair
    // Pairs that touched when one side's shapes were rebuilt: touching again in the next step
    // continues the touch rather than entering anew.
    std::set<std::pair<uint64_t, uint64_t>> continuing_;
    std::vector<Entry> entries_;
    uint64_t colliderIds_ = 0;
    int newProxies_ = 0;
    int proxiesTornDown_ = 0;  // since the list was last settled
    bool renewPending_ = false, renewing_ = false;
    Vec2 originShift_;
};

}  // namespace engine
