/*
 * Builds small physics scenes from engine objects and hands back references or raw pointers to the
 * parts a test needs. The engine keeps the objects, so the results are valid only while the test's
 * game lives. A vehicle is a root with a body and two wheels as children, joined by wheel joints
 * on the body; buildVehicleParts works on a root that already exists, and makeVehicle creates and
 * places one first. The contact recorder and the ball serve tests that need to see touches or a
 * single loose body.
 */
#pragma once

// Small scenes shared by the physics tests: a flat road and the two-wheel test vehicle.
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/physics.h"
#include "support/harness.h"

namespace physics_test {

using namespace engine;

// A ground line from x0 to x1 at height y, one point every `step` units.
inline EdgeCollider& flatRoad(Engine& e, float x0, float x1, float y, float step = 2.0f,
                              std::shared_ptr<PhysicsMaterial> material = nullptr) {
    std::vector<Vec2> pts;
    // The small margin keeps the end point when repeated adding of the step lands just past x1.
    for (float x = x0; x <= x1 + 1e-3f; x += step)
        pts.push_back({x, y});
    SceneObject& piece = e.createObject("AnaParca0");
    SceneObject& line = e.createObject("MeshPieceFizikyakup", &piece);
    auto& edge = line.addComponent<EdgeCollider>(pts);
    // Without a material the collider keeps its default.
    if (material) edge.setSharedMaterial(std::move(material));
    return edge;
}

// Non-owning pointers to the parts, null until buildVehicleParts fills them.
struct Vehicle {
    SceneObject* root = nullptr;
    RigidBody* body = nullptr;
    RigidBody* rear = nullptr;
    RigidBody* front = nullptr;
    WheelJoint* rearJoint = nullptr;
    WheelJoint* frontJoint = nullptr;

    Vec2 position() const { return body->position(); }
};

// Builds the vehicle parts under `root` (a scene object or a template).
inline void buildVehicleParts(Engine& e, SceneObject& root, Vehicle& v,
                              std::shared_ptr<PhysicsMaterial> tire = nullptr) {
    v.root = &root;
    SceneObject& body = e.createObject("Body", &root);
    // Heights are relative to the root. With radius 0.45 and centre at 0.45 the wheels touch the
    // root's y, so a root at 0.05 starts just above a road at 0.
    body.setLocalPosition({0, 1.3f, 0});
    v.body = &body.addComponent<RigidBody>();
    v.body->setMass(2);
    body.addComponent<BoxCollider>(Vec2{2.4f, 0.5f}).setSharedMaterial(nullptr);
    // The head has a collider but no rigid body of its own, so it counts as part of the body: a
    // ray that hits it reports the body's RigidBody.
    SceneObject& head = e.createObject("Kafa", &body);
    head.setLocalPosition({0, 0.6f, 0});
    head.addComponent<CircleCollider>(0.25f);
    auto wheel = [&](const char* name, float x) {
        SceneObject& w = e.createObject(name, &root);
        w.setLocalPosition({x, 0.45f, 0});
        auto& rb = w.addComponent<RigidBody>();
        rb.setMass(0.5f);
        auto& c = w.addComponent<CircleCollider>(0.45f);
        if (tire) c.setSharedMaterial(tire);
        return &rb;
    };
    v.rear = wheel("Drive_Wheel", -0.9f);
    v.front = wheel("Wheel_1", 0.9f);
    auto joint = [&](RigidBody* w, float x) {
        auto& j = body.addComponent<WheelJoint>();
        // In the body's space: 1.3 - 0.85 = 0.45, the height of the wheel centres, and x matches
        // the wheel too. The joint therefore starts without any offset; change these numbers
        // together.
        j.setAnchor({x, -0.85f});
        j.setConnectedBody(w);
        j.setSuspension({0.7f, 4, 90});
        return &j;
    };
    v.rearJoint = joint(v.rear, -0.9f);
    v.frontJoint = joint(v.front, 0.9f);
}

inline Vehicle makeVehicle(Engine& e, Vec2 at, std::shared_ptr<PhysicsMaterial> tire = nullptr) {
    Vehicle v;
    SceneObject& root = e.createObject("TempVehicle");
    root.setTag("TempVehicle");
    // The root is placed before the parts are made, so their bodies are created at the right spot.
    root.setPosition(at);
    buildVehicleParts(e, root, v, std::move(tire));
    return v;
}

}  // namespace physics_test

namespace physics_test {

// Writes down every entry it receives: "collision self->other" or "trigger self->other", by
// object names; optionally runs an action inside the callback.
struct EntryRecorder : Behaviour<EntryRecorder> {
    // Not owned; the vector must outlive the recorder's callbacks. Null turns the writing off.
    std::vector<std::string>* log = nullptr;
    std::function<void(const Contact&)> action;

    void record(const char* kind, const Contact& c) {
        if (log)
            log->push_back(std::string(kind) + " " + c.self->gameObject().name() + "->" +
                           c.other->gameObject().name());
        // Runs after the entry is written, so both names are read before the action can change the
        // scene.
        if (action) action(c);
    }
    void onCollisionEnter(const Contact& c) override { record("collision", c); }
    void onTriggerEnter(const Contact& c) override { record("trigger", c); }
};

inline RigidBody& ball(Engine& e, const char* name, Vec2 at, float radius = 0.5f) {
    SceneObject& o = e.createObject(name);
    o.setPosition(at);
    auto& rb = o.addComponent<RigidBody>();
    o.addComponent<CircleCollider>(radius);
    return rb;
}

}  // namespace physics_test
