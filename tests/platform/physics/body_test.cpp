// Rigid body settings against the Box2D behaviours that would undo them.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "physics_scene.h"

using namespace engine;
using namespace physics_test;

namespace {

// Checks that a rigid body's settings and motion hold when shapes, body type, enabled state or the
// object's place change through the engine. The tests build a small scene, let it run and read the
// result from the component or, for mass and centre, from the b2Body beneath it. Positions cross
// between object and body in both directions, so tests that move something by setPosition or
// movePosition run the game before comparing, while the origin shift is compared at once.
TEST(Body, MassIsExplicitAndSurvivesShapeAndTypeChanges) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    SceneObject& o = e.createObject("Crate");
    auto& rb = o.addComponent<RigidBody>();
    o.addComponent<BoxCollider>(Vec2{10, 10});
    EXPECT_FLOAT_EQ(rb.box2dBody()->GetMass(), 1) << "default mass 1, whatever the area";
    rb.setMass(3);
    rb.setCenterOfMass({0.5f, -0.25f});
    auto check = [&](const char* when) {
        // Fetched again on each call, so the check does not depend on one b2Body living through
        // all the changes.
        b2Body* b = rb.box2dBody();
        EXPECT_FLOAT_EQ(b->GetMass(), 3) << when;
        EXPECT_NEAR(b->GetLocalCenter().x, 0.5f, 1e-6) << when;
        EXPECT_NEAR(b->GetLocalCenter().y, -0.25f, 1e-6) << when;
        // A 10 x 10 box of mass 3 about its middle: 3 * (100 + 100) / 12 (the small extra
        // circle takes a little share of the mass).
        EXPECT_NEAR(rb.inertia(), 50, 0.1f) << when;
    };
    check("after setting");
    SceneObject& child = e.createObject("Extra", &o);
    // The circle sits on a child without a body, so it joins the crate's. Box2D recomputes mass
    // and centre from the fixtures when one with density is added, when one is destroyed and when
    // the type changes; any of these would overwrite the values set above.
    auto& extra = child.addComponent<CircleCollider>(0.1f);
    check("after adding a shape");
    rb.setBodyType(BodyType::Kinematic);
    EXPECT_NEAR(rb.box2dBody()->GetLocalCenter().x, 0, 1e-6)
        << "a kinematic body turns about its origin";
    // The centre read 0 just before, so the next check passes only if 0.5 and -0.25 were
    // remembered outside Box2D and applied again.
    rb.setBodyType(BodyType::Dynamic);
    check("after kinematic and back");
    e.destroyImmediate(extra);
    check("after removing a shape");
    EXPECT_EQ(extra.attachedRigidbody(), nullptr);
}

TEST(Body, CollidersBelongToTheNearestBodyAbove) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    SceneObject& root = e.createObject("Root");
    auto& staticBox = root.addComponent<BoxCollider>();
    SceneObject& a = e.createObject("A", &root);
    auto& aBox = a.addComponent<BoxCollider>();
    auto& aBody = a.addComponent<RigidBody>();  // added after its collider
    SceneObject& b = e.createObject("B", &a);
    auto& bBox = b.addComponent<BoxCollider>();
    SceneObject& c = e.createObject("C", &b);
    auto& cBody = c.addComponent<RigidBody>();
    auto& cBox = c.addComponent<CircleCollider>();
    EXPECT_EQ(staticBox.attachedRigidbody(), nullptr);
    EXPECT_EQ(aBox.attachedRigidbody(), &aBody);
    EXPECT_EQ(bBox.attachedRigidbody(), &aBody);
    EXPECT_EQ(cBox.attachedRigidbody(), &cBody);
    // Neither A nor Root has another active body, so the box has to move its fixtures to something
    // static instead of losing them.
    aBody.setEnabled(false);
    EXPECT_EQ(aBox.attachedRigidbody(), nullptr) << "falls back to static";
    EXPECT_FALSE(aBox.fixtures().empty());
    aBody.setEnabled(true);
    // Checked on B's box, because switching the body back on must win back colliders on child
    // objects too, not just those beside it.
    EXPECT_EQ(bBox.attachedRigidbody(), &aBody);
    game.runSeconds(0.1);
}

TEST(Body, MovedByCodeMovesTheBodyAndTheBodyMovesTheObject) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    RigidBody& b = ball(e, "Ball", {0, 10});
    b.setGravityScale(0);
    b.setVelocity({2, 0});
    game.runSeconds(1.0);
    EXPECT_NEAR(b.gameObject().position().x, 2, 1e-3);
    b.gameObject().setPosition(Vec2{-5, 3});
    b.gameObject().setRotation(30);
    game.runSeconds(0.02);  // at least one step
    // The kept velocity of 2 carries the ball about 0.04 in 0.02 s, so x gets a slack of 0.1,
    // while y, which has no speed, must match closely.
    EXPECT_NEAR(b.position().x, -5, 0.1f);
    EXPECT_NEAR(b.position().y, 3, 1e-4);
    EXPECT_NEAR(b.rotation(), 30, 1e-3);
    EXPECT_NEAR(b.velocity().x, 2, 1e-4) << "teleporting keeps the velocity";
}

TEST(Body, ABodyInsideAnotherBodysObjectKeepsItsOwnMotion) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    SceneObject& outer = e.createObject("Outer");
    outer.setPosition(Vec2{0, 10});
    SceneObject& inner = e.createObject("Inner", &outer);
    inner.setLocalPosition({5, 0, 0});
    auto& innerBody = inner.addComponent<RigidBody>();  // made before its parent's body
    innerBody.setGravityScale(0);
    innerBody.setVelocity({0, 1});
    auto& outerBody = outer.addComponent<RigidBody>();
    outerBody.setGravityScale(0);
    outerBody.setVelocity({1, 0});
    game.runSeconds(1.0);
    // Inner starts at world (5, 10). Were the parent's move of 1 added, x would read 6; its own
    // velocity alone takes y to 11.
    EXPECT_NEAR(inner.position().x, 5, 1e-3) << "moving the parent does not drag the inner body";
    EXPECT_NEAR(inner.position().y, 11, 1e-3);
    EXPECT_NEAR(outer.position().x, 1, 1e-3);
}

TEST(Body, KinematicMovesSweepAndKeepTheVelocity) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    SceneObject& platform = e.createObject("TestKutu_");
    auto& rb = platform.addComponent<RigidBody>();
    rb.setBodyType(BodyType::Kinematic);
    // The box spans x 1 to 5 with its top at 0.25, so a ball of radius 0.5 starts at rest at 0.75.
    // Its offset of 3 also lets the turn below tell the origin from the box's middle as the pivot.
    platform.addComponent<BoxCollider>(Vec2{4, 0.5f}, Vec2{3, 0});
    RigidBody& rider = ball(e, "Ball", {3, 0.75f}, 0.5f);
    game.runSeconds(0.5);
    for (int i = 1; i <= 50; ++i) {  // rise 1 unit over 50 steps
        // Covers 0.02 in 0.02 s, a sweep at 1 unit per second that contact can pass on to the
        // ball.
        rb.movePosition({0, i * 0.02f});
        game.runSeconds(0.02);
    }
    EXPECT_NEAR(rb.position().y, 1, 1e-3);
    EXPECT_NEAR(rider.position().y, 1.75f, 0.05f) << "the ball rode up";
    EXPECT_NEAR(rb.velocity().length(), 0, 1e-4) << "the move's velocity is not left behind";
    rb.moveRotation(90);
    game.runSeconds(0.02);
    EXPECT_NEAR(rb.rotation(), 90, 1e-2);
    EXPECT_NEAR(rb.position().x, 0, 1e-4) << "turned about its origin";
    EXPECT_NEAR(rb.angularVelocity(), 0, 1e-3);
}

TEST(Body, SwitchedAtRunTime) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    RigidBody& b = ball(e, "Coin", {0, 10});
    b.setBodyType(BodyType::Static);
    game.runSeconds(0.5);
    EXPECT_NEAR(b.position().y, 10, 1e-5);
    b.setBodyType(BodyType::Dynamic);
    game.runSeconds(0.5);
    EXPECT_LT(b.position().y, 9);
    b.setSimulated(false);
    float y = b.position().y;
    game.runSeconds(0.5);
    EXPECT_FLOAT_EQ(b.position().y, y);
    EXPECT_FALSE(PhysicsWorld::of(e).raycast({0, 20}, {0, -1}, 30)) << "not simulated: not seen";
    b.setSimulated(true);
    // Clears whatever speed the fall left, so the rise under reversed gravity need not cancel it
    // first.
    b.setVelocity({0, 0});
    b.setGravityScale(-1);
    game.runSeconds(0.5);
    EXPECT_GT(b.position().y, y);
}

TEST(World, ShiftOriginMovesEverythingTogether) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    flatRoad(e, 1900, 2300, 0);
    Vehicle v = makeVehicle(e, {2000, 0.05f});
    SceneObject& camera = e.createObject("Camera");
    camera.setPosition(Vec3{2000, 5, -10});
    game.runSeconds(1.0);
    for (WheelJoint* j : {v.rearJoint, v.frontJoint})
        j->setMotor({-720, 50});
    game.runSeconds(1.0);
    Vec2 before = v.position();
    Vec2 speed = v.body->velocity();
    // The camera has no physics component, so it is handed over by name to be shifted with the
    // rest.
    std::vector<SceneObject*> extra{&camera};
    PhysicsWorld::of(e).shiftOrigin({2000, 0}, extra);
    EXPECT_NEAR(v.position().x, before.x - 2000, 1e-3);
    EXPECT_NEAR(v.body->gameObject().position().x, before.x - 2000, 1e-3);
    EXPECT_NEAR(camera.position().x, 0, 1e-3);
    EXPECT_FLOAT_EQ(camera.position().z, -10);
    EXPECT_NEAR(v.body->velocity().x, speed.x, 1e-4);
    EXPECT_EQ(PhysicsWorld::of(e).originShift(), (Vec2{2000, 0}));
    game.runSeconds(1.0);
    EXPECT_GT(v.position().x, before.x - 2000 + 3) << "drives on over the moved road";
    // Height catches a road that stayed behind at 1900 to 2300: the vehicle, now near x 0, would
    // drop. Moved along, the road spans -100 to 300.
    EXPECT_NEAR(v.position().y, before.y, 0.2f);
}

}  // namespace
