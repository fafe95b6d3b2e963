/*
 * Writes each test track as text: level gives one record, line strings short records into a slope,
 * and road puts the start and the closing marks around them. Tracks are joined from left to right
 * with x growing, and those with a ramp, a kicker or a ledge also hand back the x where it ends,
 * for the caller to measure from.
 */
#include "tracks.h"

#include <cmath>
#include <cstdio>

namespace vehicle_report {

namespace {

// Road points at one height from x0 up to x1.
std::string level(float x0, float x1, float y, float step = 2) {
    char text[96];
    std::snprintf(text, sizeof text, "%.3f|%.3f|%.3f|sabityukseklik|%.3f,", x0, x1, step, y);
    return text;
}

// A straight line of single points every half unit from (x0, y0) to (x1, y1).
std::string line(float x0, float y0, float x1, float y1) {
    std::string out;
    // Rounded up so that points are never more than half a unit apart: 1.2 units give 3 parts and
    // 4 points, both ends included. The minimum of 1 keeps the divisions by n valid on very short
    // lines.
    int n = std::max(1, static_cast<int>(std::ceil((x1 - x0) / 0.5f)));
    for (int i = 0; i <= n; ++i) {
        float x = x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(n);
        float y = y0 + (y1 - y0) * static_cast<float>(i) / static_cast<float>(n);
        out += level(x, x + 0.1f, y, 1);
    }
    return out;
}

std::string road(const std::string& records) {
    char start[64];
    std::snprintf(start, sizeof start, "Baslangic%.1f,%.1f,0Baslangic", kStartX, kRoadY);
    return std::string(start) + "Yol" + records + "Yol";
}

}  // namespace

std::string flatTrack(float length) {
    return road(level(kStartX - 10, kStartX + length, kRoadY));
}

std::string rampTrack(float degrees, float rise, float& topX) {
    float foot = kPlaceX + kRunUp;
    // The length on the ground is rise / tan(degrees): at 45 degrees a rise of 16 puts the top 16
    // units after the foot, at 60 degrees about 9.2.
    topX = foot + rise / std::tan(degrees * 3.14159265f / 180);
    return road(level(kStartX - 10, foot, kRoadY) + line(foot, kRoadY, topX, kRoadY + rise) +
                level(topX + 0.5f, topX + 80, kRoadY + rise));
}

std::string stepTrack(float height) {
    float foot = kPlaceX + kRunUp;
    // The two heights lie only 0.1 unit apart in x, which makes the face of the step almost
    // upright.
    return road(level(kStartX - 10, foot, kRoadY, 0.5f) +
                level(foot + 0.1f, foot + 80, kRoadY + height, 0.5f));
}

std::string jumpTrack(float& lipX) {
    float foot = kPlaceX + 120;
    // A rise of 3 at 15 degrees takes about 11.2 units, so the lip is near x = 1151.2.
    lipX = foot + 3 / std::tan(15 * 3.14159265f / 180);
    // The low road begins 0.2 units after the lip with two close points, so the road falls 15
    // units there almost straight down.
    return road(level(kStartX - 10, foot, kRoadY) + line(foot, kRoadY, lipX, kRoadY + 3) +
                line(lipX + 0.2f, kRoadY - 12, lipX + 0.5f, kRoadY - 12) +
                level(lipX + 1, lipX + 200, kRoadY - 12));
}

std::string dropTrack(float height, float& edgeX) {
    edgeX = kPlaceX + 120;
    return road(level(kStartX - 10, edgeX, kRoadY) +
                line(edgeX + 0.2f, kRoadY - height, edgeX + 0.5f, kRoadY - height) +
                level(edgeX + 1, edgeX + 200, kRoadY - height));
}

}  // namespace vehicle_report
