// Things to pick up or dodge: the coin (its value is the text the coin carries, so the face is
// left plain), the fuel can (drawn at scale 1.2), the life heart, the "+1" sign and the falling
// items of the rain and world 5 (drawn at scale 0.7).

#include <cmath>

#include "generators.h"
#include "parts.h"
#include "shapes.h"

namespace assetgen {

namespace {

void coinFace(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    shade(cr, pal::gold, r * 0.07, 0.35);
    circle(cr, cx, cy, r * 0.78);
    setColor(cr, darker(pal::gold, 0.18));
    cairo_set_line_width(cr, r * 0.07);
    cairo_stroke(cr);
    circle(cr, cx, cy, r * 0.72);
    setColor(cr, lighter(pal::gold, 0.2));
    cairo_fill(cr);
    gloss(cr, cx - r * 0.8, cy - r * 0.85, r * 0.9, r * 0.7, 0.5);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
    heartPath(cr, cx, cy, s);
    shade(cr, pal::red, s * 0.05, 0.35);
    gloss(cr, cx - s * 0.42, cy - s * 0.4, s * 0.35, s * 0.25, 0.6);
}

}  // namespace

void drawPickups(Output& out) {
    {  // coin, 0.8 units
        Canvas c(80, 80);
        coinFace(c.cr(), 40, 40, 38);
        out.picture("Items/coin", c);
    }
    {  // fuel can, 0.84 x 1.0 units (about 1 x 1.2 at scale 1.2)
        Canvas c(84, 100);
        cairo_t* cr = c.cr();
        roundedRect(cr, 50, 4, 26, 18, 5);  // spout
        shade(cr, pal::darkStone, 2.5);
        smoothClosed(cr, {{8, 22}, {56, 14}, {78, 30}, {78, 92}, {8, 96}}, 0.12);
        shade(cr, pal::red, 3);
        roundedRect(cr, 14, 6, 30, 14, 6);  // handle
        roundedRect(cr, 20, 10, 18, 6, 3);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        shade(cr, pal::red, 2.5);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // Fuel drop emblem.
        cairo_move_to(cr, 43, 36);
        cairo_curve_to(cr, 52, 50, 60, 58, 60, 66);
        cairo_arc(cr, 43, 66, 17, 0, M_PI);
        cairo_curve_to(cr, 26, 58, 34, 50, 43, 36);
        cairo_close_path(cr);
        shade(cr, pal::yellow, 2.5);
        gloss(cr, 12, 26, 26, 40, 0.3);
        out.picture("Items/fuel", c);
    }
    {  // life heart, 0.7 units
        Canvas c(70, 64);
        heart(c.cr(), 35, 34, 62);
        out.picture("Items/life", c);
    }
    {  // "+1" sign
        Canvas c(110, 70);
        outlinedText(c.cr(), "+1", 55, 35, 56, pal::lime, 4);
        out.picture("Items/plus_one", c);
    }
    {  // falling rock, 1.2 units
        Canvas c(120, 110);
        cairo_t* cr = c.cr();
        smoothClosed(cr, {{20, 40}, {52, 10}, {96, 20}, {114, 62}, {88, 100}, {34, 102}, {8, 72}},
                     0.35);
        shade(cr, pal::stone, 3.5);
        cairo_move_to(cr, 50, 40);
        cairo_line_to(cr, 64, 58);
        cairo_line_to(cr, 60, 76);
        setColor(cr, pal::darkStone, 0.7);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        out.picture("Falling/rock", c);
    }
    {  // falling barrel, 1.0 x 1.3 units
        Canvas c(100, 130);
        cairo_t* cr = c.cr();
        smoothClosed(cr, {{14, 6}, {86, 6}, {96, 65}, {86, 124}, {14, 124}, {4, 65}}, 0.2);
        shade(cr, pal::purple, 3.5);
        for (double y : {28.0, 102.0}) {
            roundedRect(cr, 6, y - 5, 88, 10, 4);
            shade(cr, pal::metal, 2);
        }
        outlinedText(cr, "!", 50, 66, 40, pal::yellow, 3);
        out.picture("Falling/barrel", c);
    }
    {  // falling anvil, 1.3 x 0.9 units
        Canvas c(130, 90);
        cairo_t* cr = c.cr();
        cairo_move_to(cr, 6, 12);
        cairo_line_to(cr, 124, 12);
        cairo_curve_to(cr, 116, 30, 100, 36, 86, 38);
        cairo_line_to(cr, 86, 66);
        cairo_line_to(cr, 104, 84);
        cairo_line_to(cr, 26, 84);
        cairo_line_to(cr, 44, 66);
        cairo_line_to(cr, 44, 38);
        cairo_curve_to(cr, 24, 36, 10, 28, 6, 12);
        cairo_close_path(cr);
        shade(cr, pal::darkStone, 3.5, 0.35);
        out.picture("Falling/anvil", c);
    }
    {  // a coin in the rain: the coin with a small sparkle
        Canvas c(96, 96);
        cairo_t* cr = c.cr();
        coinFace(cr, 46, 50, 38);
        starPath(cr, 80, 16, 12, 4, 4);
        setColor(cr, pal::white);
        cairo_fill(cr);
        out.picture("Items/coin_rain", c);
    }
}

}  // namespace assetgen
