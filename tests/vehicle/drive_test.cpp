// Driving the vehicles: the pedals' commands, the motors, gravity and the air rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "drive_scene.h"
#include "objects/score_item.h"
#include "platform/ui/ui_system.h"
#include "support/events.h"

using namespace vehicle_test;

// Position is compared with x0, read only after place has waited out its half second, so movement
// during the drop from y 10 doesn't count towards the 20 units.
TEST(Drive, GasDrivesTheStarterRight) {
    DriveScene s;
    flatGround(s.e(), -50, 400, 0);
    s.place({0, 10});
    float x0 = s.body().position().x;
    s.input().Gas();
    s.game.runSeconds(4);
    EXPECT_GT(s.body().position().x - x0, 20);
    EXPECT_GT(s.controller().speed, 5);
    EXPECT_NEAR(s.body().rotation(), 0, 30) << "still on its wheels";
}

// Brake outranks gas while both are held: HoriTemp becomes -1, and the motors get a positive speed
// where gas alone gives a negative one. The gas pedal stays held throughout, so it takes effect
// again without a second press.
TEST(Drive, GasAndBrakeTogetherBrakeAndTheHeldPedalTakesOver) {
    DriveScene s;
    flatGround(s.e(), -50, 400, 0);
    s.place({0, 10});
    float e = s.controller().GetEngineValue();
    s.input().Brake();
    s.input().Gas();
    s.step();
    EXPECT_EQ(s.controller().HoriTemp, -1);
    const VehicleData& data = *s.controller().vData;
    EXPECT_FLOAT_EQ(s.joint(0).motor().motorSpeed, e * data.vehicleReverse)
        << "motors turn backwards at the reverse speed";
    EXPECT_FLOAT_EQ(s.joint(1).motor().motorSpeed, e * data.vehicleReverse);
    EXPECT_FLOAT_EQ(s.joint(0).motor().maxMotorTorque, data.vehicleBrakeTorque);
    s.input().BrakeUp();
    // Checked before any step runs, because BrakeUp itself must zero HoriTemp. The held gas is
    // sent again only when the next step runs, which then gives 1.
    EXPECT_EQ(s.controller().HoriTemp, 0) << "the release resets the controller";
    s.step();
    EXPECT_EQ(s.controller().HoriTemp, 1);
    EXPECT_FLOAT_EQ(s.joint(0).motor().motorSpeed, -e);
    EXPECT_FLOAT_EQ(s.joint(0).motor().maxMotorTorque, s.controller().GetTorqueValue());
}

// A wheel that turns slowly gets the engine's full torque; one spinning fast only what the
// engine's power leaves (power / spin), so the pull fades as the speed builds.
TEST(Drive, TheEnginesPowerLimitsTheTorqueOfAFastWheel) {
    DriveScene s;
    flatGround(s.e(), -50, 600, 0);
    s.place({0, 10});
    // The tuning is done on a copy, since vData is shared and other holders of the original must
    // keep their values.
    auto tuned = std::make_shared<VehicleData>(*s.controller().vData);
    // Torque is capped at power / spin, so with this ratio a wheel at 20 radians/s gets 10 / 20,
    // half of vehicleTorqueMax.
    tuned->vehiclePowerMax = tuned->vehicleTorqueMax * 10;  // full torque up to 10 radians/s
    s.controller().vData = tuned;
    const VehicleData& data = *tuned;
    s.input().Gas();
    s.step();
    EXPECT_FLOAT_EQ(s.joint(0).motor().maxMotorTorque, data.vehicleTorqueMax) << "from a stand";
    s.game.runSeconds(4);
    for (int i : {0, 1}) {
        // jointSpeed is in degrees a second, while the power formula needs radians.
        float spin = std::fabs(s.joint(i).jointSpeed()) * engine::kDegToRad;
        // Guards the check below: unless spin is above 10 radians/s the full torque would still
        // apply and power / spin would be the wrong expectation.
        ASSERT_GT(spin * data.vehicleTorqueMax, data.vehiclePowerMax) << "spinning fast";
        EXPECT_NEAR(s.joint(i).motor().maxMotorTorque, data.vehiclePowerMax / spin,
                    0.05f * data.vehiclePowerMax / spin);
    }
}

// GasUp cuts both motors at once, without waiting for a step, and sets motorBosta. The car then
// has to coast: after two seconds it keeps more than 60 percent of its speed at release while the
// engine pitch sinks back to minP.
TEST(Drive, ReleasingBothPedalsSwitchesTheMotorsOff) {
    DriveScene s;
    flatGround(s.e(), -50, 400, 0);
    s.place({0, 10});
    s.input().Gas();
    s.game.runSeconds(2);
    ASSERT_TRUE(s.joint(0).useMotor());
    ASSERT_TRUE(s.joint(1).useMotor());
    EXPECT_GT(s.controller().enginePitch(), 2.0f) << "full gas pitches the engine up";
    s.input().GasUp();
    EXPECT_FALSE(s.joint(0).useMotor());
    EXPECT_FALSE(s.joint(1).useMotor());
    EXPECT_TRUE(s.controller().motorBosta);
    float v = s.controller().speed;
    s.game.runSeconds(2);
    EXPECT_FALSE(s.joint(0).useMotor());
    EXPECT_GT(s.controller().speed, v * 0.6f) << "rolls on freely";
    EXPECT_NEAR(s.controller().enginePitch(), s.controller().minP, 0.05f);
}

// Brackets the pedals' start delay: at 0.25 s the held gas is still ignored, and by 0.35 s it has
// been sent. The pedal is pressed once only, so the input has to remember it through the delay.
TEST(Drive, PedalsWaitAMomentAfterTheStart) {
    DriveScene s;  // the pedal input had its first frame in the constructor
    flatGround(s.e(), -50, 400, 0);
    // A wait of 0 replaces the default half second, which is longer than the delay and would hide
    // it. Other tests rely on that default so their pedals act straight away.
    s.place({0, 10}, 0);
    s.input().Gas();
    s.game.runSeconds(0.25);
    EXPECT_TRUE(s.controller().motorBosta) << "nothing is sent while waiting";
    EXPECT_EQ(s.controller().HoriTemp, 0);
    s.game.runSeconds(0.1);
    EXPECT_FALSE(s.controller().motorBosta) << "a pedal still held takes effect";
    EXPECT_EQ(s.controller().HoriTemp, 1);
}

// Outside Play the pedal still reaches the controller and HoriTemp becomes 1, but the motors stay
// off. The state changes only after place, so the car has already been through its start in Play.
TEST(Drive, NothingHappensOutsidePlay) {
    DriveScene s;
    flatGround(s.e(), -50, 400, 0);
    s.place({0, 10});
    s.manager->gameState = GameState::FirstMenu;
    float x0 = s.body().position().x;
    s.input().Gas();
    s.game.runSeconds(1);
    EXPECT_EQ(s.controller().HoriTemp, 1) << "the command is still written";
    EXPECT_FALSE(s.joint(0).useMotor());
    EXPECT_NEAR(s.body().position().x, x0, 0.2f);
}

// In the air a short press latches a turn that outlives the pedal: gas sets sagadon, brake sets
// soladon. The ground lies 400 units down so that no contact ends the turn while it is measured.
TEST(Air, ATapOfGasTurnsTheNoseUpAtSixtyDegreesASecond) {
    DriveScene s;
    flatGround(s.e(), -50, 50, -400);
    s.place({0, 10});
    ASSERT_FALSE(s.controller().isGrounded);
    s.input().Gas();
    s.step();
    s.input().GasUp();
    ASSERT_TRUE(s.controller().sagadon);
    // The angle is taken after the release, so the next second measures the latched turn alone.
    float a0 = s.body().rotation();
    s.game.runSeconds(1);
    EXPECT_NEAR(s.body().rotation() - a0, 60, 2.5f) << "keeps turning without a command";
    s.input().Brake();
    s.step();
    s.input().BrakeUp();
    EXPECT_TRUE(s.controller().soladon);
    a0 = s.body().rotation();
    s.game.runSeconds(0.5);
    // The brake tap replaces the upward turn with one of the same rate the other way: half a
    // second at 60 degrees a second is 30 degrees, now negative.
    EXPECT_NEAR(s.body().rotation() - a0, -30, 2.5f);
}

TEST(Air, LandingLevelStopsTheTurn) {
    DriveScene s;
    flatGround(s.e(), -50, 50, 0);
    // The wait has to be long enough for the pedals' start delay to pass, yet short enough that
    // the car is still above the height at which it counts as grounded.
    s.place({0, 9.5f}, 0.35);  // wheels 4.5 units up: in the air until 3 units
    s.input().Gas();
    s.step();
    s.input().GasUp();
    ASSERT_FALSE(s.controller().isGrounded);
    ASSERT_TRUE(s.controller().sagadon);
    // At 60 degrees a second, 17 degrees is reached about 0.28 s after the tap, so contact falls
    // well inside this half second.
    s.game.runSeconds(0.5);  // grounded by the 3-unit ray at about 17 degrees
    EXPECT_TRUE(s.controller().isGrounded);
    EXPECT_FALSE(s.controller().sagadon);
    EXPECT_GT(s.body().rotation(), 8);
    s.game.runSeconds(1.5);
    EXPECT_NEAR(s.body().rotation(), 0, 5) << "settles on its wheels";
}

// One case of a pedal pressed against the direction of travel, with the gravity scale and body
// mass expected one step later.
struct GravityCase {
    const char* name;
    int world;
    bool brakeWhileForward;  // else gas while rolling backward
    float gravity;
    float mass;  // 0: unchanged
};

class Gravity : public ::testing::TestWithParam<GravityCase> {};

// Two seconds on one pedal build up speed, then the opposite pedal is pressed for a single step.
// The changed gravity scale must reach the body and both wheels alike, not just the chassis.
TEST_P(Gravity, OfAllThreeBodies) {
    const GravityCase& c = GetParam();
    DriveScene s;
    // Must follow the scene's construction, which writes world 0 itself and would overwrite an
    // earlier value.
    keys::hangidunya().write(s.e(), c.world);
    flatGround(s.e(), -400, 400, 0);
    s.place({0, 10});
    float mass = s.body().mass();
    c.brakeWhileForward ? s.input().Gas() : s.input().Brake();
    s.game.runSeconds(2);
    c.brakeWhileForward ? s.input().GasUp() : s.input().BrakeUp();
    c.brakeWhileForward ? s.input().Brake() : s.input().Gas();
    s.step();
    for (const char* part : {"Body", "Drive_Wheel", "Wheel_1"})
        EXPECT_FLOAT_EQ(s.gravity(part), c.gravity) << part;
    // A case mass of 0 means the mass read before driving must still hold; only the world 4 case
    // expects a different one.
    EXPECT_FLOAT_EQ(s.body().mass(), c.mass ? c.mass : mass);
}

INSTANTIATE_TEST_SUITE_P(Cases, Gravity,
                         ::testing::Values(GravityCase{"BrakingFast", 0, true, 2, 0},
                                           GravityCase{"GasRollingBack", 0, false, 2, 0},
                                           GravityCase{"World4", 4, true, 3,
                                                       CarController::kTireWorldMass}),
                         [](const auto& info) { return std::string(info.param.name); });

// Neither gas in the direction of travel nor a release counts as braking, so the scale is 0.98 in
// both states, one step after the release included.
TEST(Gravity, DrivingOrCoastingKeepsItNearOne) {
    DriveScene s;
    flatGround(s.e(), -50, 400, 0);
    s.place({0, 10});
    s.input().Gas();
    s.game.runSeconds(1);
    EXPECT_FLOAT_EQ(s.gravity("Body"), 0.98f);
    s.input().GasUp();
    s.step();
    EXPECT_FLOAT_EQ(s.gravity("Wheel_1"), 0.98f);
}

// One combination of game mode and engine upgrade level, and whether the front motor should run
// under gas.
struct MotorCase {
    const char* name;
    const char* gameType;
    int engineLevel;
    bool frontDriven;
};

class FrontMotor : public ::testing::TestWithParam<MotorCase> {};

// The rear motor, joint 0, runs in each case. The front one, joint 1, stays off only for
// Single2Player at engine level 0; raising the level to 1 switches it on. Both settings are
// written before place loads the vehicle.
TEST_P(FrontMotor, DrivenUnlessDistanceModeWithoutUpgrade) {
    const MotorCase& c = GetParam();
    DriveScene s;
    keys::GameType().write(s.e(), c.gameType);
    keys::Vehicle_Upgrade_Engine(0).write(s.e(), c.engineLevel);
    flatGround(s.e(), -50, 400, 0);
    s.place({0, 10});
    s.input().Gas();
    s.game.runSeconds(0.5);
    EXPECT_TRUE(s.joint(0).useMotor());
    EXPECT_EQ(s.joint(1).useMotor(), c.frontDriven);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrontMotor,
                         ::testing::Values(MotorCase{"LevelMode", "SinglePlayer", 0, true},
                                           MotorCase{"DistanceNoUpgrade", "Single2Player", 0,
                                                     false},
                                           MotorCase{"DistanceUpgraded", "Single2Player", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Works the pedals through the buttons rather than by calling the input directly, with two fingers
// overlapping: the brake wins while it is down, and the gas finger, never lifted, drives on
// afterwards.
TEST(Pedals, TheOnScreenPedalsDriveAndKeepTheirLabels) {
    DriveScene s;
    flatGround(s.e(), -50, 400, 0);
    s.place({0, 10});
    float x0 = s.body().position().x;
    ASSERT_TRUE(s.game.press("GasButton"));
    s.game.runSeconds(0.1);
    EXPECT_TRUE(s.input()._gas);
    SceneObject* label = s.input().GasButton->findDescendant("GazText");
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->activeSelf()) << "a held pedal still says what it is";
    ASSERT_TRUE(s.game.press("BrakeButton")) << "a second finger on the brake";
    s.game.runSeconds(0.1);
    EXPECT_EQ(s.controller().HoriTemp, -1);
    s.game.release("BrakeButton");
    s.game.runSeconds(2);
    s.game.release("GasButton");
    EXPECT_TRUE(label->activeSelf());
    EXPECT_FALSE(s.joint(0).useMotor());
    EXPECT_GT(s.body().position().x - x0, 10);
}

// Right arrow stands for gas and the A key for brake. A couple of frames pass after each event so
// that the input can pick it up before the flags are checked.
TEST(Pedals, TheArrowKeysWorkThePedals) {
    DriveScene s;
    flatGround(s.e(), -50, 400, 0);
    s.place({0, 10});
    s.game.sendEvent(testing_support::keyEvent(SDLK_RIGHT, true));
    s.game.runSeconds(0.5);
    EXPECT_TRUE(s.input()._gas);
    EXPECT_TRUE(s.joint(0).useMotor());
    s.game.sendEvent(testing_support::keyEvent(SDLK_RIGHT, false));
    s.game.runFrames(2);
    EXPECT_FALSE(s.input()._gas);
    EXPECT_FALSE(s.joint(0).useMotor());
    s.game.sendEvent(testing_support::keyEvent(SDLK_a, true));
    s.game.runFrames(2);
    EXPECT_TRUE(s.input()._fren);
    EXPECT_EQ(s.controller().HoriTemp, -1);
}

// Both pedal labels draw over their pictures; a pedal held by any means (here the keys) sinks in
// and keeps its label, and the other pedal stays as it was.
TEST(Pedals, LabelsDrawOverThePicturesAndAHeldPedalLooksPressed) {
    DriveScene s;
    flatGround(s.e(), -50, 400, 0);
    s.place({0, 10});
    auto& ui = engine::UiSystem::of(s.e());
    // Position in the draw list, where later entries are painted over earlier ones; -1 means not
    // drawn, so a missing label can't pass as being on top. The layout is redone on each call
    // because a pedal's state changes between checks.
    auto drawIndex = [&](const SceneObject* o) {
        ui.layout();
        const auto& list = ui.drawList();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].graphic->object() == o) return static_cast<int>(i);
        return -1;
    };
    for (const char* pedal : {"GasButton", "BrakeButton"}) {
        SceneObject* button = s.game.object(pedal);
        ASSERT_NE(button, nullptr);
        SceneObject* label = button->child(0);
        EXPECT_GT(drawIndex(label), drawIndex(button)) << pedal;
    }
    SceneObject* gas = s.game.object("GasButton");
    SceneObject* brake = s.game.object("BrakeButton");
    s.game.sendEvent(testing_support::keyEvent(SDLK_RIGHT, true));
    s.game.runFrames(2);
    // Sinking in shows as a scale below 1; the release must restore exactly 1, and the brake must
    // not shrink along with the gas.
    EXPECT_LT(gas->localScale().x, 1.0f);
    EXPECT_GT(drawIndex(gas->findChild("GazText")), drawIndex(gas)) << "the held pedal's label";
    EXPECT_FLOAT_EQ(brake->localScale().x, 1.0f);
    EXPECT_GT(drawIndex(brake->findChild("BrakeText")), drawIndex(brake));
    s.game.sendEvent(testing_support::keyEvent(SDLK_RIGHT, false));
    s.game.runFrames(2);
    EXPECT_FLOAT_EQ(gas->localScale().x, 1.0f);
    EXPECT_GT(drawIndex(gas->findChild("GazText")), drawIndex(gas));
}

// A coin inside the body's picture is swept, however far it is from the chassis, the wheels and
// the driver; one just above the picture is not.
TEST(Pickups, TheWholeBodyPictureSweepsACoin) {
    DriveScene s;
    flatGround(s.e(), -50, 100, 0);
    // Two seconds let the car come to rest, since the coins are placed relative to this one
    // reading of its position.
    s.place({0, 10}, 2);
    const Vec2 at = s.body().position();
    // Makes a trigger coin of radius 0.4 at an offset from the body and returns its item so that
    // Fade can be checked.
    auto coin = [&](Vec2 offset) -> ScoreItem& {
        auto& o = s.e().createObject("Coin");
        o.setPosition(at + offset);
        o.addComponent<CircleCollider>(0.4f).setTrigger(true);
        auto& item = o.addComponent<ScoreItem>();
        item.type = ScoreType::Coin;
        return item;
    };
    // Ahead of the driver, above the chassis and the front wheel, under the picture's top.
    ScoreItem& inside = coin({2.2f, 0.9f});
    // Same x as the other coin but 1.3 higher: with its radius it spans 1.8 to 2.6 above the
    // body's position.
    ScoreItem& above = coin({2.2f, 2.2f});
    s.game.runSeconds(0.2);
    EXPECT_TRUE(inside.Fade) << "swept by the body's picture";
    EXPECT_FALSE(above.Fade);
}
