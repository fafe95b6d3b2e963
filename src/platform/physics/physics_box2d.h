#pragma once

// Conversions between the engine's and Box2D's types (inside the physics files only).
#include <box2d/box2d.h>

#include "platform/core/math.h"

namespace engine {

inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

class Collider;
class Joint;
class RigidBody;

inline Collider* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}
inline RigidBody* rigidBodyOf(b2Body* b) {
    return reinterpret_cast<RigidBody*>(b->GetUserData().pointer);
}
inline Joint* jointOf(b2Joint* j) {
    return reinterpret_cast<Joint*>(j->GetUserData().pointer);
}

// A ray against one child shape of a fixture, as the engine's ray casts see it: the segments of
// one-sided chains are hit from both sides.
bool rayHitsShape(b2Fixture& f, int child, const b2RayCastInput& input, b2RayCastOutput& out);

// Wakes the bodies touching the given one (after it was moved by code).
inline void wakeTouching(b2Body& body) {
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next)
        e->other->SetAwake(true);
}

}  // namespace engine
