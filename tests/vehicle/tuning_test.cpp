// The vehicle records, the garage's prices and the tuning taken from them.
#include <gtest/gtest.h>

#include "drive_scene.h"
#include "platform/render/sprite.h"
#include "vehicle/vehicle_templates.h"

using namespace vehicle_test;

// Walks the price rows by index and loads the data record and both templates of the same number,
// so a price without a matching vehicle fails here. Registration comes before the loop that loads
// the templates by path.
TEST(Records, FourDistinctVehiclesWithRisingPrices) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    ASSERT_GE(registerVehicleTemplates(e), 4);
    auto prices = loadGaragePrices(e);
    ASSERT_TRUE(prices);
    // Both size checks are fatal because element 0 of each list is read right after them.
    ASSERT_GE(prices->vehiclesMoney.size(), 4u);
    ASSERT_GE(prices->tiresMoney.size(), 4u);
    EXPECT_EQ(prices->vehiclesMoney[0].Buy, 0) << "the starter is free";
    EXPECT_EQ(prices->tiresMoney[0], 0);
    for (size_t v = 0; v < prices->vehiclesMoney.size(); ++v) {
        const Vehicles& p = prices->vehiclesMoney[v];
        // The starter has no predecessor to compare with. The comparison is strict, so two
        // vehicles at the same price fail as well.
        if (v > 0) {
            EXPECT_GT(p.Buy, prices->vehiclesMoney[v - 1].Buy);
        }
        // Each of the four upgrade lists must hold ten prices, and each price must exceed the one
        // before it. The inner loop starts at 1 because it looks back at k - 1.
        for (const auto* t :
             {&p.UpgradeEngine, &p.UpgradeFuel, &p.UpgradeTire, &p.UpgradeSuspansion}) {
            ASSERT_EQ(t->size(), 10u);
            for (size_t k = 1; k < t->size(); ++k)
                EXPECT_GT((*t)[k], (*t)[k - 1]);
        }
        auto data = loadVehicleData(e, static_cast<int>(v));
        ASSERT_TRUE(data) << v;
        EXPECT_LT(data->vehicleEngineMin, data->vehicleEngineMax);
        EXPECT_LT(data->vehicleTireMin, data->vehicleTireMax);
        EXPECT_LT(data->vehicleSuspansionMin, data->vehicleSuspansionMax);
        // The strict comparison keeps even the full engine value under the joint's motor speed
        // limit.
        EXPECT_LT(data->vehicleEngineMax, WheelJoint::kMaxMotorSpeed);
        for (bool trailer : {false, true})
            EXPECT_TRUE(
                e.resources().loadTemplate(vehicleTemplatePath(static_cast<int>(v), trailer)));
    }
    for (size_t t = 1; t < prices->tiresMoney.size(); ++t)
        EXPECT_GT(prices->tiresMoney[t], prices->tiresMoney[t - 1]);
    // Counted last, so that it covers errors logged by the loads above.
    EXPECT_EQ(game.log().errorCount(), 0);
}

// The message is cleared between cases, so what is checked after a parse can only come from that
// parse.
TEST(Records, BrokenRecordsAreRefused) {
    std::string error;
    EXPECT_FALSE(parseVehicleData("{", error));
    EXPECT_FALSE(error.empty());
    error.clear();
    // One field is present and its partner is missing; the message has to name the missing one.
    EXPECT_FALSE(parseVehicleData(R"({"vehicleEngineMin": 1})", error));
    EXPECT_NE(error.find("vehicleEngineMax"), std::string::npos) << error;
    error.clear();
    // The message must name the empty upgrade list, although the other upgrade lists are absent
    // too.
    EXPECT_FALSE(parseGaragePrices(
        R"({"vehicles": [{"Buy": 1, "UpgradeEngine": []}], "tires": []})", error));
    EXPECT_NE(error.find("UpgradeEngine"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(parseVehicleBuild(R"({"wheels": {"radius": -1}})", error));
}

// The motor fields are optional: without them a vehicle pulls, brakes and reverses with the plain
// torque at the full engine value and no power limit; given, they must be positive numbers (the
// power may be 0: no limit).
TEST(Records, MotorFieldsAreOptionalAndMustBePositive) {
    // The required fields are kept without the outer braces, so that a case can append its own
    // fields and still form one JSON object.
    const std::string base =
        R"("vehicleEngineMin": 1, "vehicleEngineMax": 2, "vehicleSuspansionMin": 0.1,
           "vehicleSuspansionMax": 0.2, "vehicleTireMin": 1, "vehicleTireMax": 2,
           "vehicleFuelMin": 0, "vehicleFuelMax": 1)";
    std::string error;
    auto plain = parseVehicleData("{" + base + "}", error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FLOAT_EQ(plain->vehicleTorqueMax, CarController::kMotorTorque);
    EXPECT_FLOAT_EQ(plain->vehicleBrakeTorque, CarController::kMotorTorque);
    EXPECT_FLOAT_EQ(plain->vehicleReverse, 1);
    EXPECT_FLOAT_EQ(plain->vehiclePowerMax, 0) << "no power limit";
    auto tuned = parseVehicleData("{" + base +
                                      R"(, "vehicleTorqueMin": 200, "vehicleTorqueMax": 300,
                                         "vehicleBrakeTorque": 400, "vehicleReverse": 0.4,
                                         "vehiclePowerMin": 900, "vehiclePowerMax": 1800})",
                                  error);
    ASSERT_TRUE(tuned) << error;
    EXPECT_FLOAT_EQ(tuned->vehicleTorqueMin, 200);
    EXPECT_FLOAT_EQ(tuned->vehicleReverse, 0.4f);
    EXPECT_FLOAT_EQ(tuned->vehiclePowerMax, 1800);
    // Each entry adds one bad value to an otherwise valid record, so that value alone can cause
    // the refusal. Reverse is tried with 0 but power with -1, since a power of 0 is legal.
    for (const char* bad : {R"("vehicleTorqueMax": "strong")", R"("vehicleReverse": 0)",
                            R"("vehicleBrakeTorque": -5)", R"("vehiclePowerMax": -1)"}) {
        error.clear();
        EXPECT_FALSE(parseVehicleData("{" + base + ", " + bad + "}", error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// Asks twice for a record that does not exist. Both calls must come back empty, but the log may
// mention the path just once, so repeated lookups do not flood it.
TEST(Records, AMissingVehicleLogsOnceAndDrivesNowhere) {
    DriveScene s;
    keys::Vehicle_Selected().write(s.e(), 99);
    EXPECT_FALSE(loadVehicleData(s.e(), 99));
    EXPECT_FALSE(loadVehicleData(s.e(), 99));
    EXPECT_EQ(s.game.log().count("VehicleData/99"), 1);
}

// The arguments are minimum, maximum, level, number of steps and level mode. Level 5 of 10 between
// 900 and 1500 gives 900 + 600 * 0.5 = 1200, and level 1 of 4 between 1 and 2 gives 1.25. Level
// mode ignores the level and returns the maximum.
TEST(Tuning, ValueBetweenMinimumAndMaximum) {
    EXPECT_FLOAT_EQ(attributeValue(900, 1500, 0, 10, true), 1500) << "level mode: the maximum";
    EXPECT_FLOAT_EQ(attributeValue(900, 1500, 0, 10, false), 900);
    EXPECT_FLOAT_EQ(attributeValue(900, 1500, 5, 10, false), 1200);
    EXPECT_FLOAT_EQ(attributeValue(900, 1500, 10, 10, false), 1500);
    EXPECT_FLOAT_EQ(attributeValue(1, 2, 1, 4, false), 1.25f);
}

// One parameter set. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct SettingsCase {
    const char* name;
    const char* gameType;
    int level;  // every upgrade of vehicle 0
};

class AppliedTuning : public ::testing::TestWithParam<SettingsCase> {};

// The settings are stored before the vehicle is placed, and the placed vehicle is then compared
// with values worked out here from its record.
TEST_P(AppliedTuning, FrictionAndDampingCountTheMinimumTwice) {
    const SettingsCase& c = GetParam();
    DriveScene s;
    keys::GameType().write(s.e(), c.gameType);
    keys::Vehicle_Upgrade_Tire(0).write(s.e(), c.level);
    keys::Vehicle_Upgrade_Suspansion(0).write(s.e(), c.level);
    keys::Vehicle_Upgrade_Engine(0).write(s.e(), c.level);
    flatGround(s.e(), -50, 50, 0);
    s.place({0, 10}, 0.1);
    auto data = loadVehicleData(s.e(), 0);
    bool levelMode = std::string(c.gameType) == "SinglePlayer";
    // Level mode counts as fully upgraded even at level 0; otherwise level 5 gives a share of 0.5.
    // The minimum is added once more on top of the interpolated value, so a range of 1 to 2 at
    // half share gives 2.5, not 1.5.
    float share = levelMode ? 1.0f : c.level / 10.0f;
    float friction =
        data->vehicleTireMin * 2 + (data->vehicleTireMax - data->vehicleTireMin) * share;
    float damping = data->vehicleSuspansionMin * 2 +
                    (data->vehicleSuspansionMax - data->vehicleSuspansionMin) * share;
    EXPECT_FLOAT_EQ(s.controller().onfizik->friction(), friction);
    EXPECT_FLOAT_EQ(s.controller().arkafizik->friction(), friction);
    for (int j : {0, 1}) {
        EXPECT_FLOAT_EQ(s.joint(j).suspension().dampingRatio, damping);
        EXPECT_FLOAT_EQ(s.joint(j).suspension().frequency, 2);
        EXPECT_FLOAT_EQ(s.joint(j).suspension().angle, 90);
    }
    // Unlike friction and damping, the engine value counts its minimum once.
    EXPECT_FLOAT_EQ(
        s.controller().GetEngineValue(),
        data->vehicleEngineMin + (data->vehicleEngineMax - data->vehicleEngineMin) * share);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppliedTuning,
                         ::testing::Values(SettingsCase{"LevelMode", "SinglePlayer", 0},
                                           SettingsCase{"DistanceBare", "Single2Player", 0},
                                           SettingsCase{"DistanceHalf", "Single2Player", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tuning, TheSelectedTireShowsOnBothWheels) {
    DriveScene s;
    keys::Tire_Selected().write(s.e(), 2);
    flatGround(s.e(), -50, 50, 0);
    s.place({0, 10}, 0.1);
    auto tire = Sprite::load(s.e().resources(), "Tires/2");
    for (const char* w : {"Drive_Wheel", "Wheel_1"})
        EXPECT_EQ(s.car->findDescendant(w)->getComponentInChildren<SpriteRenderer>()->sprite, tire)
            << w;
}

TEST(Tuning, TheCargoWorldGetsTheTrailer) {
    DriveScene s;
    keys::hangidunya().write(s.e(), 3);
    flatGround(s.e(), -50, 50, 0);
    s.place({0, 10}, 1);
    // The pointer is used below, so a missing trailer has to end the test here.
    SceneObject* trailer = s.car->findDescendant("Trailer");
    ASSERT_TRUE(trailer);
    EXPECT_TRUE(s.car->findDescendant("MalzemePoint"));
    // Pins the order of the children as well as the name: reordering the template's objects breaks
    // this line even if the wheel still exists.
    EXPECT_EQ(s.car->child(1)->child(3)->name(), "TrailerWheel");
    EXPECT_NEAR(trailer->position().y, s.body().position().y, 1.0f) << "hangs on the hitch";
    s.input().Gas();
    // The start is measured after the vehicle has been placed, so the distance covers just the two
    // seconds of driving.
    float x0 = trailer->position().x;
    s.game.runSeconds(2);
    EXPECT_GT(trailer->position().x - x0, 5) << "pulled along";
}
