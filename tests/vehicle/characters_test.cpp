// The four vehicles as a player feels them in the level worlds: the throttle, the brake and
// reverse every vehicle shares, and what each step up the garage's prices buys.
#include <gtest/gtest.h>

#include <cmath>

#include "drive_scene.h"

using namespace vehicle_test;

namespace {

constexpr int kVehicles = 4;
constexpr float kRunUp = 6;  // flat road between where a vehicle stands and a ramp's foot

struct FlatDrive {
    float toTen = -1;  // seconds from a standstill to 10 units/s
    float top = 0, worstTilt = 0, braking = -1, reverse = 0;
};

float tilt(DriveScene& s) {
    return wrapAngle(s.body().rotation());
}

// The gas held from a standstill until the speed stops growing, then the brake until the
// vehicle stands, and on in reverse.
FlatDrive driveFlat(int vehicle) {
    DriveScene s;
    keys::Vehicle_Selected().write(s.e(), vehicle);
    flatGround(s.e(), -50, 1600, 0);
    s.place({0, 4}, 0.5, true);
    FlatDrive f;
    const double start = s.e().time().time();
    double grew = start;
    s.input().Gas();
    while (s.e().time().time() - grew < 2 && s.e().time().time() - start < 30) {
        s.step();
        float v = s.controller().speed;
        double t = s.e().time().time() - start;
        if (f.toTen < 0 && v >= 10) f.toTen = static_cast<float>(t);
        f.worstTilt = std::max(f.worstTilt, std::fabs(tilt(s)));
        if (v > f.top + 0.05f) f.top = v, grew = s.e().time().time();
    }
    s.input().GasUp();
    s.input().Brake();
    const float from = s.body().position().x;
    for (double end = s.e().time().time() + 20; s.e().time().time() < end;) {
        s.step();
        if (s.controller().speed <= 0.05f) break;
    }
    f.braking = s.body().position().x - from;
    for (double end = s.e().time().time() + 6; s.e().time().time() < end;) {
        s.step();
        f.reverse = std::max(f.reverse, -s.controller().speed);
    }
    return f;
}

// The gas held from a standstill a few units before a straight ramp rising 16 units: true when
// the vehicle gets over its top on its wheels.
bool climbs(int vehicle, float degrees) {
    DriveScene s;
    keys::Vehicle_Selected().write(s.e(), vehicle);
    const float slope = std::tan(degrees * kDegToRad), foot = kRunUp, top = foot + 16 / slope;
    groundLine(
        s.e(), -50, top + 80,
        [&](float x) { return x < foot  ? 0
                              : x < top ? (x - foot) * slope
                                        : 16; }, 0.5f);
    s.place({0, 4}, 0.5, true);
    s.input().Gas();
    for (double end = s.e().time().time() + 20; s.e().time().time() < end;) {
        s.step();
        if (s.failed("head") || std::fabs(tilt(s)) > 120) return false;
        if (s.body().position().x > top + 4) return true;
    }
    return false;
}

}  // namespace

class EveryVehicle : public testing::TestWithParam<int> {};

// Speed builds over a second or more, the vehicle stays on its wheels from a standstill with the
// gas held, the brake stops it within a believable distance, and reverse is slower than forward.
TEST_P(EveryVehicle, TheGasBuildsSpeedTheBrakeStopsAndReverseIsSlower) {
    const FlatDrive f = driveFlat(GetParam());
    EXPECT_GE(f.toTen, 1.0f) << "no jump to speed";
    EXPECT_LE(f.toTen, 3.0f);
    EXPECT_LT(f.worstTilt, 20) << "no wheelie or flip from a standstill";
    ASSERT_GT(f.top, 20);
    // Slowing down at between about one and four times gravity's pull.
    const float slowing = f.top * f.top / (2 * f.braking);
    EXPECT_GT(slowing, 8) << "braking over " << f.braking << " units from " << f.top;
    EXPECT_LT(slowing, 40) << "braking over " << f.braking << " units from " << f.top;
    EXPECT_GT(f.reverse, 3) << "the brake held on backs the vehicle off";
    EXPECT_LT(f.reverse, 0.6f * f.top);
}

INSTANTIATE_TEST_SUITE_P(Garage, EveryVehicle, testing::Range(0, kVehicles));

// What each dearer vehicle promises, it does better than the cheaper ones, and none is slower
// than the free starter: the pickup climbs a grade no other takes, the racer is the fastest and
// quickest off the line, the jeep is faster than the starter and the pickup.
TEST(Garage, EveryStepUpThePricesIsWorthIt) {
    FlatDrive f[kVehicles];
    for (int v = 0; v < kVehicles; ++v)
        f[v] = driveFlat(v);
    for (int v = 1; v < kVehicles; ++v)
        EXPECT_GT(f[v].top, f[0].top) << "vehicle " << v << " against the starter";
    for (int v : {0, 1, 3}) {
        EXPECT_GT(f[2].top, f[v].top + 3) << "the racer against vehicle " << v;
        EXPECT_LT(f[2].toTen, f[v].toTen) << "the racer against vehicle " << v;
    }
    EXPECT_GT(f[3].top, f[1].top + 1) << "the jeep against the pickup";

    for (int v = 0; v < kVehicles; ++v)
        EXPECT_TRUE(climbs(v, 50)) << "vehicle " << v << " climbs a 50 degree grade";
    EXPECT_TRUE(climbs(1, 60)) << "the pickup climbs a 60 degree grade";
    for (int v : {0, 2, 3})
        EXPECT_FALSE(climbs(v, 60)) << "vehicle " << v << " is no climber";
}
