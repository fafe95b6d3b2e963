// Cargo of the trailer (fruit and vegetables, about half a unit across at scale 1) and the dust
// puffs of the wheels.

#include <cmath>

#include "generators.h"
#include "shapes.h"

namespace assetgen {

namespace {

// Origin and rotation move to the leaf's base, so local x runs from base to tip and the curves
// need only len. The y axis points down, so a negative turn lifts the tip.
void leaf(cairo_t* cr, double x, double y, double len, double turn) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.45, len * 0.8, -len * 0.35, len, 0);
    cairo_curve_to(cr, len * 0.7, len * 0.3, len * 0.3, len * 0.3, 0, 0);
    cairo_close_path(cr);
    shade(cr, pal::green, 2);
    cairo_restore(cr);
}

// Strokes one path twice, ink first and then brown. The preserve call keeps the path for the
// second stroke. With w = 5 the ink is 8 wide, leaving a rim of 1.5 on each side.
void stem(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, pal::ink, 0.9);
    cairo_set_line_width(cr, w + 3);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::brown);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

// The body sits 4 pixels below the middle to leave room for the stem. At 64 x 56 the centre is
// (32, 32) and the lobes span y from 9.6 to 54.4.
void pumpkin(cairo_t* cr, double w, double h, Rgb c) {
    double cx = w / 2, cy = h / 2 + 4;
    for (int i : {0, 2, 1}) {  // side lobes first, middle lobe on top
        double dx = (i - 1) * w * 0.22;
        ellipse(cr, cx + dx, cy, w * (i == 1 ? 0.26 : 0.28), h * 0.4);
        shade(cr, i == 1 ? c : darker(c, 0.08), 2.5);
    }
    // The stem starts inside the middle lobe, 0.36 h above the centre against the lobe's 0.4 h, so
    // no gap can open between them.
    stem(cr, cx, cy - h * 0.36, cx + 4, cy - h * 0.5, 5);
    leaf(cr, cx + 3, cy - h * 0.42, w * 0.28, -0.3);
    gloss(cr, cx - w * 0.3, cy - h * 0.32, w * 0.3, h * 0.25);
}

// The loading chute that hangs over the trailer at the start of a cargo level: a ribbed tube
// coming down from above the screen, a flared mouth with a warning band (1.4 x 9 units).
void loadingChute(Output& out) {
    Canvas c(140, 900);
    cairo_t* cr = c.cr();
    const Rgb steel = hex(0x8fa3b8);
    // Starting at y = -10 pushes the rounded top off the canvas, so the tube seems to continue
    // upwards. Its lower end, at 840, runs 8 pixels behind the mouth.
    roundedRect(cr, 46, -10, 48, 850, 6);
    shade(cr, steel, 3, 0.35);
    for (double y = 20; y < 820; y += 34) {
        roundedRect(cr, 42, y, 56, 10, 4);
        shade(cr, darker(steel, 0.2), 2);
    }
    gloss(cr, 52, 0, 10, 830, 0.3);
    // Mouth with hazard stripes.
    cairo_move_to(cr, 42, 832);
    cairo_line_to(cr, 98, 832);
    cairo_line_to(cr, 114, 892);
    cairo_line_to(cr, 26, 892);
    cairo_close_path(cr);
    // Shading consumes the path, and the mouth's shape is needed twice more: as the clip for the
    // stripes and for the final outline. The copy belongs to this function and must be destroyed.
    cairo_path_t* mouth = cairo_copy_path(cr);
    shade(cr, pal::yellow, 3);
    cairo_save(cr);
    cairo_append_path(cr, mouth);
    cairo_clip(cr);
    // Each stripe is 11 wide, repeats every 22 and leans 19 to the right over the mouth's height.
    // They overrun the mouth on purpose; the clip trims them.
    for (double x = 6; x < 140; x += 22) {
        cairo_move_to(cr, x, 892);
        cairo_line_to(cr, x + 11, 892);
        cairo_line_to(cr, x + 30, 832);
        cairo_line_to(cr, x + 19, 832);
        cairo_close_path(cr);
    }
    setColor(cr, pal::ink, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    // The stripes cover the inner half of the outline that shade drew, so it is stroked again.
    // This has to follow the restore, or the clip would cut the new line in half too.
    cairo_append_path(cr, mouth);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_path_destroy(mouth);
    out.picture("Objects/malzeme_borusu", c);
}

}  // namespace

// Each picture has its own canvas in its own scope, so no path, clip or colour carries over to the
// next.
void drawCargo(Output& out) {
    {
        Canvas c(64, 56);
        pumpkin(c.cr(), 64, 56, pal::orange);
        out.picture("Meyveler/kabak", c);
    }
    {
        Canvas c(60, 52);
        pumpkin(c.cr(), 60, 52, pal::yellow);
        out.picture("Meyveler/kabak1", c);
    }
    {
        Canvas c(60, 52);
        pumpkin(c.cr(), 60, 52, pal::green);
        out.picture("Meyveler/kabak2", c);
    }
    {  // watermelon with stripes
        Canvas c(76, 56);
        cairo_t* cr = c.cr();
        ellipse(cr, 38, 28, 35, 25);
        cairo_path_t* path = cairo_copy_path(cr);
        shade(cr, pal::green, 2.5);
        cairo_save(cr);
        cairo_append_path(cr, path);
        cairo_clip(cr);
        // Stripes start at x = 12, 25, 38, 51 and 64 and run from y = 2 to 54, just past the
        // melon's 3 to 53, so the clip ends them at the rind.
        for (int i = 0; i < 5; ++i) {
            double x = 12 + i * 13;
            cairo_move_to(cr, x, 2);
            cairo_curve_to(cr, x - 6, 20, x + 6, 36, x, 54);
        }
        setColor(cr, pal::darkGreen);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_path_destroy(path);
        gloss(cr, 10, 8, 26, 16);
        out.picture("Meyveler/karpuz", c);
    }
    {  // pear
        Canvas c(44, 56);
        cairo_t* cr = c.cr();
        smoothClosed(cr, {{22, 12}, {30, 18}, {38, 40}, {22, 53}, {6, 40}, {14, 18}}, 0.5);
        shade(cr, pal::lime, 2.5);
        stem(cr, 22, 12, 25, 3, 3);
        leaf(cr, 25, 7, 12, -0.5);
        gloss(cr, 10, 20, 12, 16);
        out.picture("Meyveler/armut", c);
    }
    {  // kiwi, fuzzy brown
        Canvas c(44, 36);
        cairo_t* cr = c.cr();
        ellipse(cr, 22, 18, 20, 15);
        shade(cr, hex(0xa07a4a), 2.5);
        // Steps of 0.9 radians with radii cycling through 6, 10, 14 across and 4, 9 down look
        // scattered yet come out the same on each run. For i = 5 the radii are 14 and 9, which
        // puts the dot near (19, 9).
        for (int i = 0; i < 14; ++i) {
            double a = i * 0.9;
            circle(cr, 22 + std::cos(a) * (6 + i % 3 * 4), 18 + std::sin(a) * (4 + i % 2 * 5), 1);
            setColor(cr, darker(hex(0xa07a4a), 0.35), 0.6);
            cairo_fill(cr);
        }
        gloss(cr, 8, 6, 14, 9, 0.25);
        out.picture("Meyveler/kivi", c);
    }
    {  // orange
        Canvas c(46, 48);
        cairo_t* cr = c.cr();
        circle(cr, 23, 26, 20);
        shade(cr, pal::orange, 2.5);
        leaf(cr, 24, 7, 13, -0.4);
        // Two rows of four pores: i = 5 gives column 1, row 1, at (20, 31).
        for (int i = 0; i < 8; ++i) {
            circle(cr, 14 + (i % 4) * 6, 22 + (i / 4) * 9, 0.9);
            setColor(cr, darker(pal::orange, 0.25), 0.6);
            cairo_fill(cr);
        }
        gloss(cr, 9, 12, 14, 11);
        out.picture("Meyveler/portakal", c);
    }
    // Dust puffs for the wheel emitters: soft round clouds.
    for (int snow = 0; snow < 2; ++snow) {
        Canvas c(48, 48);
        cairo_t* cr = c.cr();
        Rgb col = snow ? pal::snow : hex(0xd8b58a);
        for (int i = 0; i < 3; ++i) {
            // The middle puff is raised and larger: centres (16, 28), (24, 20), (32, 28) with
            // radii 12, 16, 12.
            double x = 16 + i * 8, y = 28 - (i % 2) * 8, r = 12 + (i == 1) * 4;
            cairo_pattern_t* g = cairo_pattern_create_radial(x - 3, y - 3, 1, x, y, r);
            cairo_pattern_add_color_stop_rgba(g, 0, lighter(col, 0.3).r, lighter(col, 0.3).g,
                                              lighter(col, 0.3).b, 0.95);
            cairo_pattern_add_color_stop_rgba(g, 0.7, col.r, col.g, col.b, 0.8);
            cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0);
            cairo_set_source(cr, g);
            circle(cr, x, y, r);
            cairo_fill(cr);
            // The context holds its own reference to the pattern, so this releases only the one
            // made here.
            cairo_pattern_destroy(g);
        }
        out.picture(snow ? "bg/tozkar" : "bg/toz", c);
    }
    loadingChute(out);
}

}  // namespace assetgen
