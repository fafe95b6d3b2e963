#pragma once

// The test tracks of the vehicle report, written as road descriptions for the road builder: a
// long flat road, ramps of a given grade, a 2-unit step and a jump with its landing.
#include <string>

namespace vehicle_report {

// Where every track starts and how high its flat road lies: far from the first menu's road.
constexpr float kStartX = 1000, kRoadY = 300;
// Where the vehicle is put down, and how far the flat stretch before an obstacle runs.
constexpr float kPlaceX = kStartX + 20, kRunUp = 6;

// Flat road from kStartX over `length` units.
std::string flatTrack(float length);
// Flat, then a straight ramp of `degrees` rising `rise` units, then flat again. The ramp's foot
// is at kPlaceX + kRunUp; its top at the returned x.
std::string rampTrack(float degrees, float rise, float& topX);
// Flat, then a step `height` units high at kPlaceX + kRunUp.
std::string stepTrack(float height);
// A long flat run-up, a kicker of 15 degrees rising 3 units, then a drop to 12 units below the
// run-up and a flat landing. Returns the kicker's lip x.
std::string jumpTrack(float& lipX);
// A long flat run-up ending at a ledge `height` units over a flat landing. Returns the ledge's x.
std::string dropTrack(float height, float& edgeX);

}  // namespace vehicle_report
