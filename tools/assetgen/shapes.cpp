/*
 * Adds outlines to the current cairo path and leaves painting to the caller. Smooth curves are
 * built from one cubic per pair of neighbouring points, and a car body joins such a roofline to a
 * straight bottom edge with arches.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

void segment(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3, double t) {
    // Callers pass twice their tension, so the default 0.5 gives t = 1.
    double k = t / 6.0;  // t = 1 is the classic Catmull-Rom handle length
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                   p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
}

}  // namespace

void smoothClosed(cairo_t* cr, const std::vector<Pt>& p, double tension) {
    size_t n = p.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i)
        segment(cr, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n], tension * 2);
    cairo_close_path(cr);
}

void smoothOpen(cairo_t* cr, const std::vector<Pt>& p, bool moveFirst, double tension) {
    size_t n = p.size();
    if (n < 2) return;
    if (moveFirst)
        cairo_move_to(cr, p[0].x, p[0].y);
    else
        cairo_line_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i + 1 < n; ++i) {
        Pt p0 = i == 0 ? p[0] : p[i - 1];
        // At the ends the missing neighbour is replaced by the end point itself.
        Pt p3 = i + 2 < n ? p[i + 2] : p[n - 1];
        segment(cr, p0, p[i], p[i + 1], p3, tension * 2);
    }
}

void bodyPath(cairo_t* cr, const std::vector<Pt>& top, double bottomY, double wheelY,
              std::vector<Arch> arches) {
    cairo_new_sub_path(cr);
    smoothOpen(cr, top, true, 0.35);
    // Right to left, the direction in which the bottom edge is drawn.
    std::sort(arches.begin(), arches.end(), [](Arch a, Arch b) { return a.cx > b.cx; });
    cairo_line_to(cr, top.back().x, bottomY);
    for (const Arch& a : arches) {
        double dy = wheelY - bottomY;
        // An arch too small to reach the bottom edge is skipped, which also keeps the root real.
        // With r = 42 and dy = 8, dx is about 41.2.
        if (dy >= a.r) continue;
        double dx = std::sqrt(a.r * a.r - dy * dy);
        double from = std::atan2(-dy, dx), to = std::atan2(-dy, -dx);  // over the top
        cairo_line_to(cr, a.cx + dx, bottomY);
        cairo_arc_negative(cr, a.cx, wheelY, a.r, from, to);
    }
    cairo_line_to(cr, top.front().x, bottomY);
    cairo_close_path(cr);
}

}  // namespace assetgen
