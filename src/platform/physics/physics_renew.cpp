// Starting the physics afresh: a new Box2D world made from what is live, in the scene's order.
#include <algorithm>
#include <unordered_map>

#include "platform/core/scene_object.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_box2d.h"
#include "platform/physics/physics_collider.h"
#include "platform/physics/physics_joint.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {

// Every component of the scene numbered in the scene's order: roots in order, each object
// before its children, an object's components in order.
std::unordered_map<const Component*, size_t> sceneOrder(const Engine& engine) {
    std::unordered_map<const Component*, size_t> order;
    std::vector<const SceneObject*> stack;
    std::vector<SceneObject*> roots = engine.roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        stack.push_back(*it);
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->components())
            order.emplace(c.get(), order.size());
        for (int i = o->childCount() - 1; i >= 0; --i)
            stack.push_back(o->child(i));
    }
    return order;
}

// Sorts the list into the scene's order; anything outside the scene keeps its place after it.
template <class T>
void sortByScene(std::vector<T*>& list, const std::unordered_map<const Component*, size_t>& order) {
    auto rank = [&](const T* x) {
        auto it = order.find(x);
        return it == order.end() ? order.size() : it->second;
    };
    std::stable_sort(list.begin(), list.end(),
                     [&](const T* a, const T* b) { return rank(a) < rank(b); });
}

}  // namespace

void PhysicsWorld::beginPhysicsStep() {
    if (!renewPending_) return;
    renewPending_ = false;
    renew();
}

void PhysicsWorld::renew() {
    auto order = sceneOrder(engine_);
    std::vector<RigidBody*> bodies = bodies_;
    std::vector<Collider*> colliders = colliders_;
    std::vector<Joint*> joints = joints_;
    sortByScene(bodies, order);
    sortByScene(colliders, order);
    sortByScene(joints, order);

    // Let go of everything the old world holds; its pointers die with it.
    for (Joint* j : joints)
        j->joint_ = nullptr;
    std::vector<Collider*> shaped;
    for (Collider* c : colliders) {
        if (c->body_ || c->ownBody_) shaped.push_back(c);
        c->forgetShapes();
    }
    for (RigidBody* rb : bodies) {
        rb->velocity_ = fromB2(rb->body_->GetLinearVelocity());
        rb->angularVelocity_ = rb->body_->GetAngularVelocity() * kRadToDeg;
        rb->body_ = nullptr;
        rb->colliders_.clear();
    }
    for (auto& [key, count] : touches_)
        continuing_.insert(key);
    touches_.clear();
    makeWorld();
    newProxies_ = 0;
    proxiesTornDown_ = 0;

    // Make it again: bodies, then their shapes, then the joints between them.
    renewing_ = true;
    bodies_.clear();
    for (RigidBody* rb : bodies)
        rb->makeBox2dBody();
    renewing_ = false;
    colliders_ = colliders;
    for (Collider* c : shaped)
        c->attach();
    for (RigidBody* rb : bodies_)
        rb->applyMass();
    joints_ = joints;
    createPendingJoints();
}

}  // namespace engine
