// How a run fails through the vehicle: the fuel, the ground below and the wheels.
#include <gtest/gtest.h>

#include "core/run_state.h"
#include "drive_scene.h"

using namespace vehicle_test;

// The tank holds 40 units and burns one a second: after 26.05 s, 14 are left. Reaching 0 doesn't
// fail the run yet; one more second has to pass, which makes 41.
TEST(Fuel, AFullTankFailsTheRunFortyOneSecondsAfterTheRefill) {
    DriveScene s;
    keys::FuelActive().write(s.e(), 1);
    flatGround(s.e(), -50, 50, 0);
    s.place({0, 10}, 0);  // the start step fills the tank
    double refill = s.e().time().time();
    EXPECT_EQ(s.controller().fuelCount, 40);
    EXPECT_TRUE(s.controller().fuelStart);
    s.game.runSeconds(26.05);
    EXPECT_EQ(s.controller().fuelCount, 14);
    // Runs to a point measured from the refill, so frame rounding in the earlier wait doesn't add
    // up.
    s.game.runSeconds(refill + 40.9 - s.e().time().time());
    EXPECT_EQ(s.controller().fuelCount, 0);
    EXPECT_FALSE(s.failed("fuel"));
    s.game.runSeconds(0.2);
    EXPECT_TRUE(s.failed("fuel"));
    EXPECT_FALSE(s.controller().fuelStart) << "burning stops";
    EXPECT_EQ(s.game.log().count("level failed"), 1);
}

TEST(Fuel, TheWarningBlinksFromFourteenDownAndTheBarFollows) {
    DriveScene s;
    keys::FuelActive().write(s.e(), 1);
    flatGround(s.e(), -50, 50, 0);
    s.place({0, 10}, 0);
    FuelGauge& gauge = FuelGauge::of(s.e());
    EXPECT_FALSE(gauge.warning);
    EXPECT_EQ(gauge.count, "40");
    EXPECT_FLOAT_EQ(gauge.fill, 1);
    // Records the warning at each change of the count, 39 down to 0, which makes the 40 entries
    // asserted below.
    std::vector<std::pair<int, bool>> seen;
    while (s.controller().fuelCount > 0) {
        int before = s.controller().fuelCount;
        s.game.runFrames(1);
        if (s.controller().fuelCount != before)
            seen.push_back({s.controller().fuelCount, gauge.warning});
    }
    ASSERT_EQ(seen.size(), 40u);
    for (auto [count, warning] : seen) {
        // The blink is tied to the count's parity: shown at 14, hidden at 13, shown at 12, and so
        // on to 0.
        bool expected = count <= 14 && count % 2 == 0;
        EXPECT_EQ(warning, expected) << count;
    }
    EXPECT_EQ(gauge.count, "0");
    EXPECT_FLOAT_EQ(gauge.fill, 0);
    EXPECT_FALSE(gauge.oldBar);
    // At 0 the warning is showing, as 0 is even, so the refill has something to hide.
    s.controller().SetFullFuel();
    EXPECT_FALSE(gauge.warning) << "a refill hides it";
}

// FuelActive is left unset here, and 45 s is longer than the 41 a full tank lasts.
TEST(Fuel, WithoutFuelTheTankStaysOff) {
    DriveScene s;
    flatGround(s.e(), -50, 50, 0);
    s.place({0, 10});
    s.game.runSeconds(45);
    EXPECT_FALSE(s.controller().fuelStart);
    EXPECT_FALSE(s.failed("fuel"));
}

// Sixty seconds in all would outlast one tank. The refill restarts the count at 40, so 30 s later
// 10 are left.
TEST(Fuel, APickupRefills) {
    DriveScene s;
    keys::FuelActive().write(s.e(), 1);
    flatGround(s.e(), -50, 50, 0);
    s.place({0, 10}, 0);
    s.game.runSeconds(30);
    s.controller().SetFullFuel();
    s.game.runSeconds(30);
    EXPECT_FALSE(s.failed("fuel"));
    EXPECT_EQ(s.controller().fuelCount, 10);
}

// With no ground below, the countdown runs from the start: no failure at 2.9 s, failure by 3.1 s.
// failedbirkez is then false, and five more seconds must not log a second failure.
TEST(WheelLoss, NothingBelowForThreeSecondsFailsOnce) {
    DriveScene s;  // no ground at all
    s.place({0, 500}, 0);
    s.game.runSeconds(2.9);
    EXPECT_FALSE(s.failed("tekerpatladi"));
    s.game.runSeconds(0.2);
    EXPECT_TRUE(s.failed("tekerpatladi"));
    EXPECT_FALSE(s.controller().failedbirkez);
    s.game.runSeconds(5);
    EXPECT_EQ(s.game.log().count("level failed (tekerpatladi)"), 1);
    SceneObject* smoke = s.controller().gameObject().findChild("Duman");
    EXPECT_FALSE(smoke->activeSelf()) << "smoke only for a lost wheel";
}

TEST(WheelLoss, WorldTwoWaitsFiveSeconds) {
    DriveScene s;
    keys::hangidunya().write(s.e(), 2);
    flatGround(s.e(), -50, 50, 0);
    s.place({0, 10});
    s.game.runSeconds(1);
    // Over ground the countdown stays at its full length, which is 5 in world 2.
    EXPECT_FLOAT_EQ(s.controller().timeLeft, 5);
}

// The car stands on a line named as a box, so the only road collider is the one laid later, 5
// units up and above the wheels. That costs it just one wheel.
TEST(WheelLoss, GroundAboveAWheelTearsOneWheelOff) {
    DriveScene s;
    groundLine(
        s.e(), -50, 50, [](float) { return 0.0f; }, 2.0f, "TestKutu");
    s.place({0, 10}, 1);
    ASSERT_EQ(s.controller().wheelJointCount(), 2);
    groundLine(s.e(), -30, 30, [](float) { return 5.0f; });  // the road's collider, above
    s.game.runFrames(2);
    EXPECT_EQ(s.controller().wheelJointCount(), 1) << "one wheel off, the other stays";
    EXPECT_FALSE(s.controller().motorWheel[0]) << "the rear wheel went first";
    EXPECT_TRUE(s.controller().motorWheel[1]);
    EXPECT_TRUE(s.controller().gameObject().findChild("Duman")->activeSelf());
    s.game.runSeconds(2.9);
    EXPECT_FALSE(s.failed("tekerpatladi"));
    s.game.runSeconds(0.2);
    // The lost joint starts the three-second countdown even though the other wheel still has
    // ground below it.
    EXPECT_TRUE(s.failed("tekerpatladi")) << "a missing joint counts as lost";
    EXPECT_EQ(s.controller().wheelJointCount(), 1);
}
