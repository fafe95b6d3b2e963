// Tires: eight wheel pictures (garage tire numbers 0..7), 128x128 pixels, 1.28 units across at
// scale 1. Each has its own tread and rim so it is recognisable on the vehicle and in the rain.

#include <cmath>
#include <string>

#include "generators.h"
#include "parts.h"

namespace assetgen {

namespace {

// One row of the look table. knobs does more than shape the outline: paintTire also places the
// studs and chevrons by it, so a look with studs needs a count above zero.
struct TireLook {
    Rgb rim, hub;
    int knobs;         // tread blocks around the tire (0: smooth)
    double knobDepth;  // fraction of the radius
    double rimSize;    // rim radius as a fraction of the tire radius
    int spokes;
    bool studs, whitewall, starRim;
};

// The index is the tire number, which drawTires also uses as the picture name, so reordering rows
// changes which tire is which.
const TireLook kLooks[kTireCount] = {
    {pal::metal, pal::darkStone, 0, 0, 0.52, 5, false, false, false},    // 0 everyday
    {pal::yellow, pal::orange, 18, 0.09, 0.5, 6, false, false, false},   // 1 off-road knobs
    {pal::red, pal::metal, 0, 0, 0.66, 10, false, false, false},         // 2 racing slick
    {pal::sky, pal::white, 24, 0.04, 0.5, 4, true, false, false},        // 3 snow studs
    {pal::orange, pal::yellow, 12, 0.13, 0.46, 3, false, false, false},  // 4 monster chevrons
    {pal::gold, pal::yellow, 28, 0.035, 0.56, 5, false, false, true},    // 5 golden star
    {pal::metal, pal::white, 0, 0, 0.44, 0, false, true, false},         // 6 classic whitewall
    {pal::lime, pal::teal, 16, 0.06, 0.58, 7, false, false, false},      // 7 bright sport
};

// Builds the outline but leaves painting to the caller. Every knob takes an equal slice: 16%
// rising flank, 46% outer face, 16% falling flank and 22% valley. With 18 knobs a slice is 20
// degrees, and the outer face runs from 3.2 to 12.4 degrees.
void treadPath(cairo_t* cr, double cx, double cy, double r, int knobs, double depth) {
    cairo_new_sub_path(cr);
    if (knobs == 0) {
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_close_path(cr);
        return;
    }
    double inner = r * (1 - depth);
    for (int i = 0; i < knobs; ++i) {
        double a0 = 2 * M_PI * i / knobs, step = 2 * M_PI / knobs;
        double a = a0, b = a0 + step * 0.16, c = a0 + step * 0.62, d = a0 + step * 0.78;
        // Only the first knob needs a starting point, since each valley arc ends at the angle
        // where the next knob begins.
        if (i == 0) cairo_move_to(cr, cx + std::cos(a) * inner, cy + std::sin(a) * inner);
        cairo_line_to(cr, cx + std::cos(b) * r, cy + std::sin(b) * r);
        cairo_arc(cr, cx, cy, r, b, c);
        cairo_line_to(cr, cx + std::cos(d) * inner, cy + std::sin(d) * inner);
        cairo_arc(cr, cx, cy, inner, d, a0 + step);
    }
    cairo_close_path(cr);
}

}  // namespace

void paintTire(cairo_t* cr, int style, double cx, double cy, double r) {
    const TireLook& t = kLooks[style % kTireCount];
    cairo_save(cr);
    // The lower limit keeps the outline visible on small tires; at r = 62 the width is 2.79.
    double line = std::max(1.5, r * 0.045);
    // Half the line width is taken off the radius so that the outline has room inside r.
    treadPath(cr, cx, cy, r - line / 2, t.knobs, t.knobDepth);
    shade(cr, pal::rubber, line, 0.22);
    // Sidewall ring and tread grooves.
    double side = r * (t.knobs ? 1 - t.knobDepth - 0.08 : 0.86);
    // On knobbed tires the ring stays 0.08 r inside the valleys: for knobDepth 0.09 it is at 0.83
    // r, with the valleys near 0.91 r.
    circle(cr, cx, cy, side);
    setColor(cr, lighter(pal::rubber, 0.12));
    cairo_fill(cr);
    if (t.whitewall) {
        // The band is centred at about 0.74 r and is 0.12 r wide, so it clears both the sidewall
        // edge at 0.86 r and this look's rim at 0.44 r.
        circle(cr, cx, cy, side * 0.86);
        setColor(cr, pal::white);
        cairo_set_line_width(cr, r * 0.12);
        cairo_stroke(cr);
    }
    if (style == 4)  // chevrons on the monster tread
        for (int i = 0; i < t.knobs; ++i) {
            // A knob's outer face spans 0.16 to 0.62 of its slice, so 0.4 puts the chevron at
            // about its middle.
            double a = 2 * M_PI * (i + 0.4) / t.knobs;
            cairo_move_to(cr, cx + std::cos(a - 0.12) * side * 0.9,
                          cy + std::sin(a - 0.12) * side * 0.9);
            cairo_line_to(cr, cx + std::cos(a) * side * 0.98, cy + std::sin(a) * side * 0.98);
            cairo_line_to(cr, cx + std::cos(a + 0.12) * side * 0.9,
                          cy + std::sin(a + 0.12) * side * 0.9);
            setColor(cr, darker(pal::rubber, 0.4));
            cairo_set_line_width(cr, r * 0.05);
            cairo_stroke(cr);
        }
    if (t.studs)
        for (int i = 0; i < t.knobs; ++i) {
            double a = 2 * M_PI * (i + 0.5) / t.knobs;
            circle(cr, cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9, r * 0.035);
            setColor(cr, pal::ice);
            cairo_fill(cr);
        }
    // Rim.
    double rr = r * t.rimSize;
    circle(cr, cx, cy, rr);
    shade(cr, t.rim, line * 0.8, 0.35);
    if (t.starRim) {
        starPath(cr, cx, cy, rr * 0.86, rr * 0.42, 5);
        shade(cr, lighter(t.rim, 0.25), line * 0.6, 0.3);
    }
    // The first spoke points straight up. With zero spokes the loop does not run, so the division
    // by the count is not reached.
    for (int i = 0; i < t.spokes; ++i) {
        double a = 2 * M_PI * i / t.spokes - M_PI / 2;
        cairo_move_to(cr, cx + std::cos(a) * rr * 0.3, cy + std::sin(a) * rr * 0.3);
        cairo_line_to(cr, cx + std::cos(a) * rr * 0.86, cy + std::sin(a) * rr * 0.86);
        setColor(cr, darker(t.rim, 0.35));
        // Rims with more than six spokes get half the width, so the gaps between them stay open.
        cairo_set_line_width(cr, std::max(1.5, rr * (t.spokes > 6 ? 0.08 : 0.16)));
        cairo_stroke(cr);
    }
    // The hub is drawn after the spokes because its radius, 0.34 rr, covers their inner ends at
    // 0.3 rr.
    circle(cr, cx, cy, rr * 0.34);
    shade(cr, t.hub, line * 0.6, 0.35);
    // Bolts are left out when the rim radius is 12 or less, where they would be about half a unit
    // in radius.
    for (int i = 0; i < 5 && rr > 12; ++i) {
        double a = 2 * M_PI * i / 5 - M_PI / 2;
        circle(cr, cx + std::cos(a) * rr * 0.2, cy + std::sin(a) * rr * 0.2, rr * 0.045);
        setColor(cr, darker(t.hub, 0.45));
        cairo_fill(cr);
    }
    gloss(cr, cx - r * 0.75, cy - r * 0.8, r * 0.9, r * 0.7, 0.22);
    cairo_restore(cr);
}

void drawTires(Output& out) {
    for (int t = 0; t < kTireCount; ++t) {
        Canvas c(128, 128);
        // A radius of 62 leaves a 2 pixel margin in the 128 pixel picture.
        paintTire(c.cr(), t, 64, 64, 62);
        out.picture("Tires/" + std::to_string(t), c);
    }
}

}  // namespace assetgen
