// Values the physics cannot use (from damaged data or arithmetic gone wrong) never reach Box2D,
// whose assertions would end the game: each case builds the test vehicle, spoils one value and
// runs a second of physics.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "physics_scene.h"

using namespace engine;
using namespace physics_test;

namespace {

// Feeds unusable numbers to bodies, colliders, joints and rays, one case at a time, and passes if
// the process is still running at the end. A Spoil pairs a label with a function that damages a
// freshly built vehicle, or the ground, through ordinary setters. Each case gets its own game, so
// no damage carries over to the next one. Results are not compared, so the label in the trace and
// the survival of the run are all a case yields.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Spoil {
    const char* what;
    // Takes the engine as well because the ground case has to find its collider by name; the
    // vehicle cases ignore it.
    std::function<void(Engine&, Vehicle&)> apply;
};

TEST(BadValues, NeverReachThePhysics) {
    const Spoil cases[] = {
        {"NaN position",
         [](Engine&, Vehicle& v) {
             v.body->gameObject().setPosition(Vec2{kNan, 1});
         }},
        {"infinite rotation", [](Engine&, Vehicle& v) { v.body->gameObject().setRotation(kInf); }},
        {"NaN mass", [](Engine&, Vehicle& v) { v.body->setMass(kNan); }},
        {"mass too large for a float sum", [](Engine&, Vehicle& v) { v.body->setMass(3e38f); }},
        {"centre of mass far away",
         [](Engine&, Vehicle& v) {
             // Finite, so a test for NaN and infinity alone would let it through, yet its square
             // overflows a float, whose largest value is about 3.4e38.
             v.body->setCenterOfMass({1e30f, 0});
         }},
        {"NaN centre of mass",
         [](Engine&, Vehicle& v) {
             v.body->setCenterOfMass({kNan, 0});
         }},
        {"negative angular drag", [](Engine&, Vehicle& v) { v.body->setAngularDrag(-1); }},
        {"NaN drag", [](Engine&, Vehicle& v) { v.body->setDrag(kNan); }},
        {"NaN gravity scale", [](Engine&, Vehicle& v) { v.body->setGravityScale(kNan); }},
        {"infinite velocity",
         [](Engine&, Vehicle& v) {
             v.body->setVelocity({kInf, 0});
         }},
        {"NaN move target",
         [](Engine&, Vehicle& v) {
             v.body->movePosition({kNan, 0});
         }},
        {"box of no size",
         [](Engine&, Vehicle& v) {
             v.body->gameObject().getComponent<BoxCollider>()->setSize({0, 0});
         }},
        {"box of infinite size",
         [](Engine&, Vehicle& v) {
             v.body->gameObject().getComponent<BoxCollider>()->setSize({kInf, 1});
         }},
        {"box scaled to nothing",
         [](Engine&, Vehicle& v) {
             // The collider's own size stays good here; it becomes zero only once multiplied by
             // the object's scale.
             v.body->gameObject().setLocalScale(Vec3{0, 0, 1});
         }},
        {"NaN wheel radius",
         [](Engine&, Vehicle& v) {
             v.rear->gameObject().getComponent<CircleCollider>()->setRadius(kNan);
         }},
        {"huge wheel radius",
         [](Engine&, Vehicle& v) {
             v.rear->gameObject().getComponent<CircleCollider>()->setRadius(1e30f);
         }},
        {"negative friction",
         [](Engine&, Vehicle& v) {
             auto m = std::make_shared<PhysicsMaterial>(-3.0f);
             v.rear->gameObject().getComponent<CircleCollider>()->setSharedMaterial(m);
         }},
        {"NaN friction",
         [](Engine&, Vehicle& v) {
             auto m = std::make_shared<PhysicsMaterial>();
             v.front->gameObject().getComponent<CircleCollider>()->setSharedMaterial(m);
             // Set after the collider already holds the material, so the bad value arrives through
             // the shared object and not through a collider setter.
             m->setFriction(kNan);
         }},
        {"NaN motor speed",
         [](Engine&, Vehicle& v) {
             v.rearJoint->setMotor({kNan, 50});
         }},
        {"negative suspension",
         [](Engine&, Vehicle& v) {
             v.rearJoint->setSuspension({-1, -2, 90});
         }},
        {"NaN suspension angle",
         [](Engine&, Vehicle& v) {
             v.frontJoint->setSuspension({0.5f, 2, kNan});
         }},
        {"NaN ground point",
         [](Engine& e, Vehicle&) {
             // Bad points stand both between and beside good ones: (-10, 0), (0, 0) and (20, 0)
             // are usable, the other two are not.
             e.find("MeshPieceFizikyakup")
                 ->getComponent<EdgeCollider>()
                 ->setPoints({{-10, 0}, {kNan, 0}, {0, 0}, {10, kInf}, {20, 0}});
         }},
    };
    for (const Spoil& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TestGame game;
        Engine& e = game.engine();
        flatRoad(e, -20, 20, 0);
        Vehicle v = makeVehicle(e, {0, 0.05f});
        // Runs with good values first, so the spoiling hits a simulation already in motion and not
        // only its setup.
        game.runSeconds(0.2);
        c.apply(e, v);
        game.runSeconds(1.0);
        // The vehicle's position may itself have been spoiled by the case, so it serves as a ray
        // origin beside the two fixed bad ones.
        for (Vec2 ray : {Vec2{kNan, 0}, Vec2{0, kInf}, v.position()})
            PhysicsWorld::of(e).raycast(ray, {0, -1}, 30);
        PhysicsWorld::of(e).raycast({0, 5}, {kNan, -1}, 30);
        PhysicsWorld::of(e).raycast({0, 5}, {0, -1}, kInf);
    }
}

}  // namespace
