#pragma once
// Path helpers for the larger drawings: smooth outlines through points, car bodies with wheel
// arches.

#include <cairo.h>

#include <vector>

namespace assetgen {

struct Pt {
    double x, y;
};

// A closed smooth outline through the points (Catmull-Rom turned into Bézier curves).
void smoothClosed(cairo_t* cr, const std::vector<Pt>& pts, double tension = 0.5);
// An open smooth line through the points, appended to the current path.
void smoothOpen(cairo_t* cr, const std::vector<Pt>& pts, bool moveFirst, double tension = 0.5);

struct Arch {
    double cx, r;
};

// A body outline: `top` runs from the rear bottom corner over the roof to the front bottom
// corner (left to right); the bottom edge at `bottomY` runs back right to left with an arch
// cut around each wheel (centre x and radius, arches centred on `wheelY`).
void bodyPath(cairo_t* cr, const std::vector<Pt>& top, double bottomY, double wheelY,
              std::vector<Arch> arches);

}  // namespace assetgen
