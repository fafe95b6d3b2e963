// Short effects (burst, smoke, dizzy stars) and the finish: flags, the cargo flag, the finish
// gate and the chequered line.

#include <cmath>
#include <tuple>

#include "generators.h"
#include "noise.h"
#include "shapes.h"

namespace assetgen {

namespace {

// Fills cell by cell, starting with white at the top left. A path still pending in the context
// would be filled along with the first cell, so callers must come with none.
void chequer(cairo_t* cr, double x, double y, double w, double h, int cols, int rows) {
    double cw = w / cols, ch = h / rows;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            cairo_rectangle(cr, x + i * cw, y + j * ch, cw, ch);
            setColor(cr, (i + j) % 2 ? pal::ink : pal::white);
            cairo_fill(cr);
        }
}

// x is the centre line and top is the centre of the gold ball, which reaches 0.9 w above it. The
// ball is drawn last to cover the shaft's rounded end.
void pole(cairo_t* cr, double x, double top, double bottom, double w) {
    roundedRect(cr, x - w / 2, top, w, bottom - top, w / 2);
    shade(cr, pal::metal, 2.5, 0.35);
    circle(cr, x, top, w * 0.9);
    shade(cr, pal::gold, 2);
}

// The lower edge repeats the upper edge's wave shifted down by h, so the cloth keeps its height
// all along. The colour c counts only when the flag is not chequered.
void flag(cairo_t* cr, double x, double y, double w, double h, bool chequered, Rgb c) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + w * 0.35, y - h * 0.12, x + w * 0.65, y + h * 0.12, x + w, y);
    cairo_line_to(cr, x + w, y + h);
    cairo_curve_to(cr, x + w * 0.65, y + h * 1.12, x + w * 0.35, y + h * 0.88, x, y + h);
    cairo_close_path(cr);
    // Both branches use up the path, by clipping or by shading, so a copy is kept for the outline.
    cairo_path_t* path = cairo_copy_path(cr);
    if (chequered) {
        cairo_save(cr);
        cairo_clip(cr);
        // The grid starts 0.2 h above the cloth and ends 0.2 h below it. The wave's control points
        // stray only 0.12 h, so no corner of the cloth stays bare.
        chequer(cr, x, y - h * 0.2, w, h * 1.4, 6, 6);
        cairo_restore(cr);
    } else {
        shade(cr, c, 0);
    }
    // Stroked after the restore, so the clip does not cut off the outer half of the line. The
    // plain flag is shaded with outline 0 because this stroke serves both kinds.
    cairo_append_path(cr, path);
    setColor(cr, pal::ink, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_path_destroy(path);
}

}  // namespace

// Where a block gives a size in units, its canvas has 100 pixels per unit.
void drawEffects(Output& out) {
    {  // burst: a star of yellow and orange with flying bits, 1.6 units
        Canvas c(160, 160);
        cairo_t* cr = c.cr();
        starPath(cr, 80, 80, 74, 36, 10, 0.1);
        shade(cr, pal::orange, 3);
        // Fewer points and a different turn keep the inner star's spikes from lining up with those
        // of the outer one.
        starPath(cr, 80, 80, 48, 24, 8, 0.3);
        shade(cr, pal::yellow, 2.5);
        circle(cr, 80, 80, 16);
        setColor(cr, pal::white, 0.9);
        cairo_fill(cr);
        out.picture("Effects/burst", c);
    }
    {  // smoke puff ("Duman"), grey
        Canvas c(96, 80);
        cairo_t* cr = c.cr();
        for (auto [x, y, r] :
             {std::tuple{30.0, 50.0, 22.0}, {52.0, 36.0, 26.0}, {70.0, 52.0, 20.0}}) {
            cairo_pattern_t* g = cairo_pattern_create_radial(x - 6, y - 6, 2, x, y, r);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.84, 0.88, 0.95);
            cairo_pattern_add_color_stop_rgba(g, 0.75, 0.55, 0.54, 0.6, 0.8);
            // Opacity falls to 0 at the same radius as the filled circle, so the puff has no hard
            // edge.
            cairo_pattern_add_color_stop_rgba(g, 1, 0.45, 0.44, 0.5, 0);
            cairo_set_source(cr, g);
            circle(cr, x, y, r);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        out.picture("Effects/smoke", c);
    }
    {  // dizzy stars circling the head, 1.4 x 0.7 units
        Canvas c(140, 70);
        cairo_t* cr = c.cr();
        ellipse(cr, 70, 38, 60, 20);
        setColor(cr, pal::white, 0.6);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        for (int i = 0; i < 5; ++i) {
            // Stars sit 72 degrees apart on the ring just drawn, sharing its centre and radii: the
            // first lands near (125, 46). Odd ones are smaller and orange.
            double a = i * 2 * M_PI / 5 + 0.4;
            double x = 70 + std::cos(a) * 60, y = 38 + std::sin(a) * 20;
            starPath(cr, x, y, 13 - (i % 2) * 3, 5.5 - (i % 2), 5, a);
            shade(cr, i % 2 ? pal::orange : pal::yellow, 2);
        }
        out.picture("Effects/stars", c);
    }
    {  // finish flag on a pole, 1.2 x 3.0 units
        Canvas c(120, 300);
        cairo_t* cr = c.cr();
        pole(cr, 12, 12, 296, 9);
        // The cloth starts at x = 16, just inside the shaft's right edge at 16.5, so the two meet.
        flag(cr, 16, 20, 96, 70, true, pal::white);
        out.picture("Finish/flag", c);
    }
    {  // a piece of the flag's pole, stretched down to the ground under a flag, 0.16 x 1 unit
        Canvas c(16, 100);
        cairo_t* cr = c.cr();
        // As wide as the shaft of the flag's pole and shaded alike, so the two match. The square
        // ends fill the full height, with no rounding to stretch.
        cairo_rectangle(cr, 3.5, 0, 9, 100);
        shade(cr, pal::metal, 2.5, 0.35);
        out.picture("Finish/pole", c);
    }
    {  // the cargo world's finish flag: red with a crate badge
        Canvas c(120, 300);
        cairo_t* cr = c.cr();
        pole(cr, 12, 12, 296, 9);
        flag(cr, 16, 20, 96, 70, false, pal::red);
        roundedRect(cr, 48, 36, 34, 34, 5);
        shade(cr, hex(0xd9953f), 2.5);
        cairo_move_to(cr, 52, 66);
        cairo_line_to(cr, 78, 40);
        setColor(cr, darker(hex(0xd9953f), 0.4));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        out.picture("Finish/flag_cargo", c);
    }
    {  // finish gate: two poles and a chequered banner, 6 x 5 units
        Canvas c(600, 500);
        cairo_t* cr = c.cr();
        pole(cr, 30, 30, 496, 16);
        pole(cr, 570, 30, 496, 16);
        // The banner comes after the poles and spans 20 to 580, so it covers both shafts at 30 and
        // 570.
        roundedRect(cr, 20, 44, 560, 84, 14);
        shade(cr, pal::red, 3.5);
        // Squares are 20 wide and about 18.7 high, inside a red margin of 20 at the sides and 14
        // above and below.
        chequer(cr, 40, 58, 520, 56, 26, 3);
        roundedRect(cr, 40, 58, 520, 56, 4);
        setColor(cr, pal::ink, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (int i = 0; i < 9; ++i) {  // pennants under the banner
            // Centres run from 60 to 540; each pennant is 36 wide with a gap of 24, hanging from
            // the banner's lower edge at 128.
            double x = 60 + i * 60;
            cairo_move_to(cr, x - 18, 128);
            cairo_line_to(cr, x + 18, 128);
            cairo_line_to(cr, x, 156);
            cairo_close_path(cr);
            shade(cr, i % 3 == 0 ? pal::yellow : i % 3 == 1 ? pal::blue : pal::green, 2);
        }
        out.picture("Finish/gate", c);
    }
    {  // chequered line across the finish area, 6 x 0.4 units
        Canvas c(600, 40);
        cairo_t* cr = c.cr();
        // The inset of 2 leaves room for the outer half of the 3-pixel outline, which would
        // otherwise be cut at the canvas edge.
        chequer(cr, 2, 2, 596, 36, 30, 2);
        roundedRect(cr, 2, 2, 596, 36, 4);
        setColor(cr, pal::ink, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        out.picture("Finish/line", c);
    }
}

}  // namespace assetgen
