// vehicle_report [VEHICLE]: drives every vehicle (or one) in level tuning and in base and full
// distance tuning over test tracks built by the road builder, and prints one table: time from
// 0 to 10 units/s, top speed, braking distance from top speed, reverse speed, steepest grade
// climbed (ramps up to 60 degrees), the 2-unit step, the largest tilt with the gas held from a
// standstill, the jump and its landing, a hard landing with the gas held, and the coins swept per
// pair.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tracks.h"
#include "trial.h"

namespace vr = vehicle_report;

namespace {

constexpr int kVehicles = 4;
const char* const kNames[kVehicles] = {"0 Minik", "1 Keçi", "2 Rüzgar", "3 Ayı"};
const vr::Tuning kTunings[] = {
    {"level", true, 0}, {"distance base", false, 0}, {"distance full", false, 10}};

struct Flat {
    float toTen = -1, top = 0, braking = -1, reverse = 0, tilt = 0;
    bool flipped = false;
    int coinsPlaced = 0, coinsPicked = 0;
};

// The gas held from a standstill until the speed stops growing, then the brake until the
// vehicle stands and a while longer in reverse.
Flat flat(int v, const vr::Tuning& t) {
    Flat f;
    vr::Trial trial(YOKUS_BUILD_RESOURCES, v, t, vr::flatTrack(1400));
    trial.gas(true);
    double grew = 0;
    while (trial.time() < 40 && !trial.over() && trial.position().x < vr::kStartX + 1200) {
        trial.frame();
        float s = trial.speed();
        if (f.toTen < 0 && s >= 10) f.toTen = static_cast<float>(trial.time());
        if (trial.time() < 5) f.tilt = std::max(f.tilt, std::fabs(trial.tilt()));
        f.flipped = f.flipped || std::fabs(trial.tilt()) > 90;
        if (s > f.top + 0.05f) {
            f.top = s;
            grew = trial.time();
        }
        if (trial.time() - grew > 3 && trial.position().x > vr::kStartX + 420) break;
    }
    f.flipped = f.flipped || trial.over();
    trial.coinsBehind(trial.position().x, f.coinsPlaced, f.coinsPicked);
    if (trial.over()) return f;
    trial.gas(false);
    trial.brake(true);
    float from = trial.position().x;
    while (trial.time() < 80 && trial.speed() > 0.05f && !trial.over())
        trial.frame();
    f.braking = trial.position().x - from;
    for (double end = trial.time() + 6; trial.time() < end && !trial.over();) {
        trial.frame();
        f.reverse = std::max(f.reverse, -trial.speed());
    }
    return f;
}

// The gas held from a standstill before a ramp: true when the vehicle gets over its top.
bool climbs(int v, const vr::Tuning& t, float degrees) {
    float top = 0;
    vr::Trial trial(YOKUS_BUILD_RESOURCES, v, t, vr::rampTrack(degrees, 16, top));
    trial.gas(true);
    while (trial.time() < 25 && !trial.over())
        if (trial.frame(), trial.position().x > top + 4) return true;
    return false;
}

bool stepsUp(int v, const vr::Tuning& t) {
    vr::Trial trial(YOKUS_BUILD_RESOURCES, v, t, vr::stepTrack(2));
    trial.gas(true);
    while (trial.time() < 20 && !trial.over())
        if (trial.frame(), trial.position().x > vr::kPlaceX + vr::kRunUp + 10) return true;
    return false;
}

// The gas held up to the kicker's lip and again once down, let off in the flight (the gas in
// the air turns the nose up): how far it flies and how steeply it lands.
std::string jump(int v, const vr::Tuning& t) {
    float lip = 0;
    vr::Trial trial(YOKUS_BUILD_RESOURCES, v, t, vr::jumpTrack(lip));
    trial.gas(true);
    float length = -1, landing = 0, flewFrom = 0;
    bool flying = false;
    while (trial.time() < 40 && !trial.over() && trial.position().x < lip + 160) {
        trial.frame();
        float x = trial.position().x;
        if (!flying && length < 0 && x > lip - 3 && !trial.grounded()) {
            flying = true;
            flewFrom = x;
            trial.gas(false);
        } else if (flying && trial.grounded()) {
            flying = false;
            length = x - flewFrom;
            landing = trial.tilt();
            trial.gas(true);
        }
    }
    char text[64];
    if (trial.over())
        std::snprintf(text, sizeof text, "fails (%s)", trial.reason().c_str());
    else if (length < 0)
        std::snprintf(text, sizeof text, "no take-off");
    else
        std::snprintf(text, sizeof text, "%.0f long, lands at %.0f°", length, landing);
    return text;
}

// The careless driver: the gas held all the way off a 12-unit ledge at full speed and on after
// the landing (the gas in the air turns the nose up). Whether the vehicle lands on its wheels.
std::string hardLanding(int v, const vr::Tuning& t) {
    float edge = 0;
    vr::Trial trial(YOKUS_BUILD_RESOURCES, v, t, vr::dropTrack(12, edge));
    trial.gas(true);
    bool flew = false, flipped = false;
    float landing = 0;
    double landedAt = -1;
    while (trial.time() < 40 && !trial.over() && trial.position().x < edge + 160) {
        trial.frame();
        flipped = flipped || std::fabs(trial.tilt()) > 90;
        if (!flew && trial.position().x > edge && !trial.grounded()) flew = true;
        if (flew && landedAt < 0 && trial.grounded()) {
            landedAt = trial.time();
            landing = trial.tilt();
        }
        if (landedAt >= 0 && trial.time() - landedAt > 3) break;
    }
    flipped = flipped || trial.over();
    char text[64];
    if (landedAt < 0 && !trial.over())
        std::snprintf(text, sizeof text, "never lands");
    else
        std::snprintf(text, sizeof text, "lands at %.0f°, %s", landing,
                      flipped ? "flipped" : "upright");
    return text;
}

std::string seconds(float s) {
    char text[32];
    if (s < 0) return "never";
    std::snprintf(text, sizeof text, "%.2f s", s);
    return text;
}

void row(int v, const vr::Tuning& t) {
    Flat f = flat(v, t);
    int steepest = 0;
    for (int g : {15, 30, 45, 50, 55, 60})
        if (climbs(v, t, static_cast<float>(g))) steepest = g;
    bool step = stepsUp(v, t);
    std::string j = jump(v, t);
    std::string hard = hardLanding(v, t);
    char braking[32], coins[32], tilt[32];
    std::snprintf(braking, sizeof braking, f.braking < 0 ? "-" : "%.1f", f.braking);
    std::snprintf(coins, sizeof coins, "%.2f (%d/%d)",
                  f.coinsPlaced ? 2.0f * f.coinsPicked / f.coinsPlaced : 0.0f, f.coinsPicked,
                  f.coinsPlaced);
    std::snprintf(tilt, sizeof tilt, "%.0f°, %s", f.tilt, f.flipped ? "flipped" : "upright");
    std::printf("| %s | %s | %s | %.1f | %s | %.1f | %s | %s | %s | %s | %s | %s |\n", kNames[v],
                t.name, seconds(f.toTen).c_str(), f.top, braking, f.reverse,
                steepest ? (std::to_string(steepest) + "°").c_str() : "< 15°", step ? "yes" : "no",
                tilt, j.c_str(), hard.c_str(), coins);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    int only = argc > 1 ? std::atoi(argv[1]) : -1;
    std::printf(
        "| vehicle | tuning | 0 to 10 u/s | top speed u/s | braking from top | reverse u/s | "
        "steepest climb | 2-unit step | tilt, gas from standstill | jump | hard landing, gas held "
        "| "
        "coins per pair |\n"
        "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |\n");
    for (int v = 0; v < kVehicles; ++v) {
        if (only >= 0 && v != only) continue;
        for (const vr::Tuning& t : kTunings)
            row(v, t);
    }
    return 0;
}
