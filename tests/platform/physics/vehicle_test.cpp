// The two-wheel test vehicle on a flat road: motor direction, rolling free, braking, copies.
#include <gtest/gtest.h>

#include "physics_scene.h"

using namespace engine;
using namespace physics_test;

namespace {

// What happens to the motors after the 3 s of driving: left running, switched off so the wheels
// turn freely, or kept on with a target speed of zero so they brake.
enum class After { Drive, MotorOff, Brake };

// One run of the vehicle. Speeds to the left are negative, so for a leftward run the minimum is
// the larger number without its sign.
struct DriveCase {
    const char* name;
    float motorSpeed;
    After after;
    float minDx, maxDx;              // displacement over the 3 s of driving
    float minEndSpeed, maxEndSpeed;  // horizontal speed after one more second
};

class VehicleDrive : public ::testing::TestWithParam<DriveCase> {};

TEST_P(VehicleDrive, MotorMovesTheVehicle) {
    const DriveCase& c = GetParam();
    testing_support::TestGame game;
    Engine& e = game.engine();
    flatRoad(e, -300, 300, 0);
    Vehicle v = makeVehicle(e, {0, 0.05f});
    // Settles first, so that x0 and the height are taken from a vehicle at rest.
    game.runSeconds(1.0);
    float x0 = v.position().x;
    // The root starts at 0.05 and the body sits 1.3 above it, giving 1.35; the tolerance covers
    // the drop and the sag of the springs.
    EXPECT_NEAR(v.position().y, 1.35f, 0.3f) << "rests on its wheels";
    for (WheelJoint* j : {v.rearJoint, v.frontJoint})
        j->setMotor({c.motorSpeed, 50});
    // Setting a motor also switches it on; no test code calls setUseMotor(true).
    EXPECT_TRUE(v.rearJoint->useMotor());
    game.runSeconds(3.0);
    float dx = v.position().x - x0;
    EXPECT_GT(dx, c.minDx);
    // At most 5.65 * 3 = 17 units can be rolled without slipping, so 18 is an upper limit and 10
    // allows for the time spent speeding up.
    EXPECT_LT(dx, c.maxDx);
    for (WheelJoint* j : {v.rearJoint, v.frontJoint}) {
        if (c.after == After::MotorOff) j->setUseMotor(false);
        // The motor stays on with torque 50 and target 0, which is what makes it a brake and not
        // free rolling.
        if (c.after == After::Brake) j->setMotor({0, 50});
    }
    game.runSeconds(1.0);
    float vx = v.body->velocity().x;
    EXPECT_GE(vx, c.minEndSpeed);
    EXPECT_LE(vx, c.maxEndSpeed);
}

// A wheel of radius 0.45 turning at 720 deg/s rolls at about 5.65 units per second.
INSTANTIATE_TEST_SUITE_P(
    Cases, VehicleDrive,
    ::testing::Values(DriveCase{"NegativeDrivesRight", -720, After::Drive, 10, 18, 5, 6.2f},
                      DriveCase{"PositiveDrivesLeft", 720, After::Drive, -18, -10, -6.2f, -5},
                      DriveCase{"MotorOffRolls", -720, After::MotorOff, 10, 18, 4.5f, 6.2f},
                      DriveCase{"ZeroSpeedBrakes", -720, After::Brake, 10, 18, -0.3f, 2.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Vehicle, TemplateCopiesDriveLikeTheOriginal) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    flatRoad(e, -300, 300, 0);
    SceneObject& tpl = e.createTemplate("Car");
    Vehicle parts;
    buildVehicleParts(e, tpl, parts);
    // The pointers in parts lead to the template, which has no Box2D body. The copy's parts must
    // be looked up in the copy itself, as done below.
    EXPECT_EQ(parts.body->box2dBody(), nullptr) << "a template has no physics";

    SceneObject& copy = e.instantiate(tpl, Vec3{5, 0.05f, 0}, 0);
    game.runSeconds(0.5);
    auto joints = copy.findChild("Body")->getComponents<WheelJoint>();
    ASSERT_EQ(joints.size(), 2u);
    for (WheelJoint* j : joints) {
        ASSERT_TRUE(j->isConnected());
        // Copying must redirect the joint from the template's wheel to the wheel in the same copy.
        EXPECT_TRUE(j->connectedBody()->gameObject().isChildOf(copy))
            << "joined to the copy's wheel";
        j->setMotor({-720, 50});
    }
    RigidBody* body = copy.findChild("Body")->getComponent<RigidBody>();
    float x0 = body->position().x;
    game.runSeconds(2.0);
    EXPECT_GT(body->position().x - x0, 6);
    // Checked again at the end: neither copying nor running time may give the template a body.
    EXPECT_EQ(tpl.findChild("Body")->getComponent<RigidBody>()->box2dBody(), nullptr);
}

TEST(Vehicle, MotorSpeedIsHeldToTheStepRotationLimit) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    flatRoad(e, -300, 3000, 0);
    Vehicle v = makeVehicle(e, {0, 0.05f});
    game.runSeconds(0.5);
    // The torque is large so that the wheel reaches its limit within the half second. The limit
    // applies to the turning wheel, while the stored setting still reads -9000.
    v.rearJoint->setMotor({-9000, 10000});
    EXPECT_EQ(v.rearJoint->motor().motorSpeed, -9000) << "the setting is kept as given";
    game.runSeconds(0.5);
    EXPECT_GE(v.rear->angularVelocity(), -WheelJoint::kMaxMotorSpeed - 1);
}

TEST(Vehicle, SuspensionFrequencyZeroHoldsTheWheelRigidly) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    flatRoad(e, -300, 300, 0);
    Vehicle v = makeVehicle(e, {0, 0.05f});
    for (WheelJoint* j : {v.rearJoint, v.frontJoint})
        j->setSuspension({0.7f, 0, 90});
    game.runSeconds(1.5);
    EXPECT_NEAR(v.rearJoint->jointTranslation(), 0, 0.02f);
    // A rigid joint keeps the body 1.3 above the wheels' lowest point, which rests on the road at
    // 0.
    EXPECT_NEAR(v.position().y, 1.30f, 0.02f) << "no spring sag, no wheel sliding off its axis";
    v.rearJoint->setSuspension({0.7f, 2, 90});
    game.runSeconds(1.5);
    // A weight on a spring of f Hz sags by g / (2 * pi * f)^2. At 2 Hz that is about 0.06, just
    // over this limit.
    EXPECT_GT(v.rearJoint->jointTranslation(), 0.05f) << "a soft spring gives under the load";
}

// The springs carry the body's weight shared between its wheels: a body made three times as
// heavy at run time sags as little as before, and three times the gravity sags three times as
// far (the frequency holds), still well short of the wheel's radius.
TEST(Vehicle, SpringsKeepTheirTravelWhenTheBodyGetsHeavier) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    flatRoad(e, -300, 300, 0);
    Vehicle v = makeVehicle(e, {0, 0.05f});
    game.runSeconds(2);
    // The reference for both comparisons, taken once the springs have come to rest. By the same
    // formula 4 Hz gives roughly 0.016, independent of the mass.
    float sag = v.rearJoint->jointTranslation();
    EXPECT_GT(sag, 0.005f);
    v.body->setMass(6);
    game.runSeconds(2);
    EXPECT_NEAR(v.rearJoint->jointTranslation(), sag, 0.005f) << "the same ride height";
    EXPECT_NEAR(v.frontJoint->jointTranslation(), sag, 0.005f);
    // The mass stays at 6, so this step shows the effect of gravity by itself: about 3 * 0.016 =
    // 0.05.
    v.body->setGravityScale(3);
    game.runSeconds(2);
    EXPECT_NEAR(v.rearJoint->jointTranslation(), 3 * sag, 0.01f);
    EXPECT_LT(v.rearJoint->jointTranslation(), 0.2f);
}

}  // namespace
