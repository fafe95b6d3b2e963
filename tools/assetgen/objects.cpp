// Level objects built from road records (100 px per unit; blocks and links are drawn at scale 3,
// so a 200x50 px block is 6 x 1.5 units in the level) and the parked vehicles.

#include <cmath>
#include <string>

#include "generators.h"
#include "noise.h"
#include "parts.h"
#include "shapes.h"

namespace assetgen {

namespace {

void concrete(cairo_t* cr, double x, double y, double w, double h, Rgb base, uint32_t seed,
              bool stripes) {
    roundedRect(cr, x, y, w, h, std::min(w, h) * 0.18);
    // The outline is kept as a copy so the same shape can serve again as the clip once the body is
    // shaded. The copy belongs to this function and must be freed with cairo_path_destroy.
    cairo_path_t* path = cairo_copy_path(cr);
    shade(cr, base, 2.5, 0.25);
    cairo_save(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    if (stripes) {  // hazard stripes along the lower edge of moving blocks
        // Each stripe is 8 px wide with an 8 px gap, and leans right by as much as it rises: h *
        // 0.35, or 16.1 px for h = 46. Starting at x - h lets slanted stripes reach the left edge
        // too; the clip trims whatever overhangs.
        for (double sx = x - h; sx < x + w + h; sx += 16) {
            cairo_move_to(cr, sx, y + h);
            cairo_line_to(cr, sx + 8, y + h);
            cairo_line_to(cr, sx + 8 + h * 0.35, y + h * 0.65);
            cairo_line_to(cr, sx + h * 0.35, y + h * 0.65);
            cairo_close_path(cr);
        }
        setColor(cr, pal::yellow, 0.9);
        cairo_fill(cr);
    }
    Rng rng(seed);
    for (int i = 0; i < 6; ++i) {  // pores
        // Centres stay in the upper 60 %, which keeps pores off the stripes: for h = 46 the lowest
        // reaches 27.6 + 2.2 = 29.8, while the stripes begin at 29.9.
        circle(cr, x + rng.range(6, w - 6), y + rng.range(4, h * 0.6), rng.range(1, 2.2));
        setColor(cr, darker(base, 0.3), 0.5);
        cairo_fill(cr);
    }
    // Drops the clip. Without this, whatever the caller draws next on the same context, such as
    // moss over the top edge, would be cut off at the slab's outline.
    cairo_restore(cr);
    cairo_path_destroy(path);
    // Top light edge.
    cairo_move_to(cr, x + 6, y + 3.5);
    cairo_line_to(cr, x + w - 6, y + 3.5);
    setColor(cr, pal::white, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void bolt(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r);
    shade(cr, pal::metal, 1.2, 0.4);
}

// Two nested outlines form one path, and the even-odd rule leaves the inner one open as a hole.
// The wall is 6 px at the sides and 7 px at the ends, so w must exceed 12 and the height 14.
void link(cairo_t* cr, double cx, double top, double bottom, double w) {
    roundedRect(cr, cx - w / 2, top, w, bottom - top, w / 2);
    roundedRect(cr, cx - w / 2 + 6, top + 7, w - 12, bottom - top - 14, (w - 12) / 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shade(cr, pal::metal, 2, 0.4);
    // The fill rule stays set on the context, so it goes back to cairo's default before the caller
    // draws more shapes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// All main proportions scale with the side s. For s = 56 the frame is b = 8.96 px wide, and the
// two plank lines fall at about 21.7 and 34.3, a third and two thirds of the way down the inner
// panel.
void crate(cairo_t* cr, double s) {
    const Rgb wood = hex(0xd9953f);
    roundedRect(cr, 1.5, 1.5, s - 3, s - 3, s * 0.08);
    shade(cr, wood, 2.5);
    double b = s * 0.16;
    roundedRect(cr, b, b, s - 2 * b, s - 2 * b, 2);
    setColor(cr, darker(wood, 0.2));
    cairo_fill(cr);
    for (int i = 1; i < 3; ++i) {  // planks
        cairo_move_to(cr, b, b + (s - 2 * b) * i / 3.0);
        cairo_line_to(cr, s - b, b + (s - 2 * b) * i / 3.0);
    }
    setColor(cr, darker(wood, 0.4), 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, b + 2, s - b - 2);  // brace
    cairo_line_to(cr, s - b - 2, b + 2);
    setColor(cr, lighter(wood, 0.15));
    cairo_set_line_width(cr, b * 0.9);
    // Keeping the path lets the second stroke run a thin dark line along the middle of the same
    // wide brace.
    cairo_stroke_preserve(cr);
    setColor(cr, darker(wood, 0.45), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (double cx : {b / 2 + 1, s - b / 2 - 1})
        for (double cy : {b / 2 + 1, s - b / 2 - 1})
            bolt(cr, cx, cy, s * 0.035);
}

}  // namespace

// Each picture has its own canvas and scope, so no drawing state carries over from one to the
// next. Within a picture the order of calls is the stacking order: later shapes cover earlier
// ones.
void drawLevelObjects(Output& out) {
    {  // moving and dynamic block: 2 x 0.5 units
        Canvas c(200, 50);
        concrete(c.cr(), 2, 2, 196, 46, pal::stone, 1, true);
        out.picture("beton", c);
    }
    {  // fixed block: 7 x 0.95 units of darker stone with moss, long enough to span a pit
        Canvas c(700, 95);
        cairo_t* cr = c.cr();
        concrete(cr, 2, 2, 696, 91, hex(0x8d8a99), 2, false);
        // Tufts sit 40 px apart, from x = 30 to x = 30 + 16 * 40 = 670, so a change of block width
        // needs a new count.
        for (int i = 0; i < 17; ++i) {
            ellipse(cr, 30 + i * 40, 6, 16, 5);
            setColor(cr, pal::green, 0.85);
            cairo_fill(cr);
        }
        for (double x : {18.0, 682.0})
            for (double y : {30.0, 65.0})
                bolt(cr, x, y, 5);
        out.picture("betonsabit", c);
    }
    {  // hanging slab: 6.2 x 4.8 units frame, the slab across the bottom, cables to a ring on top
        Canvas c(620, 480);
        cairo_t* cr = c.cr();
        // Cables come first because the slab, whose top is at y = 406, has to cover their lower
        // ends at y = 410.
        for (double x : {40.0, 580.0}) {
            cairo_move_to(cr, 310, 24);
            cairo_line_to(cr, x, 410);
            setColor(cr, pal::ink, 0.85);
            cairo_set_line_width(cr, 8);
            // The 8 px dark stroke under the 5 px one leaves a 1.5 px outline on both sides of the
            // cable.
            cairo_stroke_preserve(cr);
            setColor(cr, pal::darkStone);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        }
        circle(cr, 310, 22, 14);
        circle(cr, 310, 22, 7);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        shade(cr, pal::metal, 2.5, 0.4);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        concrete(cr, 2, 406, 616, 68, pal::stone, 3, false);
        for (double x : {40.0, 580.0})
            bolt(cr, x, 418, 7);
        out.picture("beton1", c);
    }
    {  // ceiling anchor: bolted plate with a hook ring below
        Canvas c(80, 100);
        cairo_t* cr = c.cr();
        // The ring starts at y = 40 and the plate reaches down to y = 44, so drawing the plate
        // second hides the joint.
        link(cr, 40, 40, 96, 26);
        roundedRect(cr, 4, 4, 72, 40, 8);
        shade(cr, pal::darkStone, 2.5);
        for (double x : {18.0, 62.0})
            bolt(cr, x, 24, 5);
        out.picture("sabit", c);
    }
    {  // chain link: 0.36 x 1.0 units
        Canvas c(36, 100);
        link(c.cr(), 18, 3, 97, 30);
        out.picture("zincir", c);
    }
    {  // bridge plank: 0.72 x 0.22 units
        Canvas c(72, 22);
        cairo_t* cr = c.cr();
        roundedRect(cr, 1.5, 1.5, 69, 19, 5);
        shade(cr, hex(0xc98a4b), 2);
        cairo_move_to(cr, 8, 11);
        cairo_line_to(cr, 64, 11);
        setColor(cr, darker(hex(0xc98a4b), 0.3), 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        bolt(cr, 8, 11, 2.5);
        bolt(cr, 64, 11, 2.5);
        out.picture("kopru", c);
    }
    {
        Canvas c(56, 56);
        crate(c.cr(), 56);
        out.picture("kutu", c);
    }
    {  // roadside sign that clatters when hit: 1.2 x 1.6 units
        Canvas c(120, 160);
        cairo_t* cr = c.cr();
        // The post goes first so that the board covers its top end.
        roundedRect(cr, 52, 60, 16, 98, 4);
        shade(cr, hex(0xb7793e), 2);
        smoothClosed(cr, {{8, 14}, {92, 10}, {116, 42}, {92, 74}, {8, 70}}, 0.15);
        shade(cr, pal::yellow, 3);
        cairo_move_to(cr, 26, 42);
        cairo_line_to(cr, 78, 42);
        cairo_move_to(cr, 64, 28);
        cairo_line_to(cr, 80, 42);
        cairo_line_to(cr, 64, 56);
        setColor(cr, pal::ink);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        out.picture("Objects/tabela", c);
    }
}

// Both variants share one outline, so a change of shape affects the two alike. Only the paint, the
// colour of the spots, the chocks and the picture name depend on `fixed`.
void drawParkedVehicles(Output& out) {
    // An old van that stands on the road: 3.4 x 1.8 units, wheels drawn in.
    for (int fixed = 0; fixed < 2; ++fixed) {
        Canvas c(340, 180);
        cairo_t* cr = c.cr();
        Rgb paint = fixed ? hex(0x8e8ab0) : hex(0xe07b5a);
        std::vector<Pt> top = {{10, 140}, {8, 70},   {20, 40},  {60, 30},  {220, 30},
                               {250, 40}, {276, 80}, {326, 92}, {332, 140}};
        // The arches use the same wheel centres as the tires below, (70, 148) and (270, 148).
        // Radius 42 against a tire's 32 leaves a 10 px gap, so move both together.
        bodyPath(cr, top, 140, 148, {{70, 42}, {270, 42}});
        shade(cr, paint, 3.5);
        for (double x : {40.0, 120.0}) {
            roundedRect(cr, x, 48, 66, 34, 8);
            shade(cr, pal::ice, 2.5, 0.2);
        }
        cairo_move_to(cr, 226, 46);
        cairo_line_to(cr, 252, 46);
        cairo_line_to(cr, 270, 80);
        cairo_line_to(cr, 226, 80);
        cairo_close_path(cr);
        shade(cr, pal::ice, 2.5, 0.2);
        for (int i = 0; i < 4; ++i) {  // rust spots or stickers
            circle(cr, 60 + i * 56, 112 - (i % 2) * 8, 8 + (i % 3) * 2);
            setColor(cr, fixed ? pal::lime : darker(paint, 0.3), 0.55);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 316, 100, 18, 14);
        shade(cr, pal::yellow, 2);
        // Tires are painted over the body. Their lowest point, 148 + 32 = 180, is the bottom edge
        // of the canvas, which is also the line the chocks stand on.
        paintTire(cr, 0, 70, 148, 32);
        paintTire(cr, 0, 270, 148, 32);
        if (fixed) {  // chocks under the wheels: this one does not roll
            for (double x : {40.0, 300.0}) {
                cairo_move_to(cr, x - 12, 180);
                cairo_line_to(cr, x + 12, 180);
                cairo_line_to(cr, x, 158);
                cairo_close_path(cr);
                shade(cr, pal::yellow, 2);
            }
        }
        out.picture(fixed ? "Parked/car1_fixed" : "Parked/car1", c);
    }
}

}  // namespace assetgen
