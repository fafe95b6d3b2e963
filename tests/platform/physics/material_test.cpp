// Shared physics materials: a change reaches every collider using it, touches in progress too.
#include <gtest/gtest.h>

#include "physics_scene.h"

using namespace engine;
using namespace physics_test;

namespace {

// The vehicle's tires share one material object with the test, so changing that object is enough
// to change both wheels. The test goes from no friction to grip and back without rebuilding a
// collider, and the wheels stay on the road meanwhile.
TEST(Material, RaisingTireFrictionGripsAtOnce) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    flatRoad(e, -300, 300, 0);
    auto tire = std::make_shared<PhysicsMaterial>(0.0f);
    Vehicle v = makeVehicle(e, {0, 0.05f}, tire);
    game.runSeconds(1.0);
    for (WheelJoint* j : {v.rearJoint, v.frontJoint})
        j->setMotor({-1500, 100});
    game.runSeconds(1.0);
    EXPECT_LT(v.rear->angularVelocity(), -1000) << "the wheels spin";
    EXPECT_NEAR(v.body->velocity().x, 0, 0.05f) << "without grip the vehicle stays";

    tire->setFriction(1.5f);
    EXPECT_FLOAT_EQ(v.rear->gameObject().getComponent<CircleCollider>()->friction(), 1.5f);
    game.runSeconds(0.2);
    EXPECT_GT(v.body->velocity().x, 1.5f) << "the wheels, already touching the road, grip";

    tire->setFriction(0);
    // Read before time runs again, so it is the speed gained while the tires gripped.
    float before = v.body->velocity().x;
    game.runSeconds(0.5);
    EXPECT_GT(v.body->velocity().x, before - 0.3f) << "no grip: no braking by the spinning wheels";
}

TEST(Material, BouncinessAndLateAssignment) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    auto bouncy = std::make_shared<PhysicsMaterial>(0.4f, 0.0f);
    flatRoad(e, -30, 30, 0, 2, bouncy);
    RigidBody& b = ball(e, "Ball", {0, 3});
    game.runSeconds(1.5);
    EXPECT_NEAR(b.position().y, 0.5f, 0.03f) << "no bounce";

    auto rubber = std::make_shared<PhysicsMaterial>(0.4f, 1.0f);
    // Replaces the material of a collider that is already in the world, while the road's own
    // material is edited in place on the next line.
    b.gameObject().getComponent<CircleCollider>()->setSharedMaterial(rubber);
    bouncy->setBounciness(1.0f);
    b.gameObject().setPosition(Vec2{0, 3});
    // Clears any leftover speed so that the second drop starts from rest.
    b.setVelocity({0, 0});
    game.runSeconds(0.7);  // falls 2.5 units in about 0.71 s
    // The ball lands at about 7 units per second. With a full bounce it is near y 2.5 after these
    // 1.1 s, well over the limit of 1.2 and the resting height of 0.5.
    game.runSeconds(0.4);
    EXPECT_GT(b.position().y, 1.2f) << "bounced back up";
}

}  // namespace
