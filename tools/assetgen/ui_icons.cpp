// Icons, 96x96 pixels: pause and the menu buttons, coin and fuel, the level display (distance,
// cargo, target, level, score, lives) and the garage upgrades.

#include <cmath>
#include <functional>
#include <string>

#include "generators.h"
#include "parts.h"
#include "shapes.h"

namespace assetgen {

namespace {

void thick(cairo_t* cr, double w, Rgb c = pal::white) {
    setColor(cr, pal::ink, 0.9);
    cairo_set_line_width(cr, w + 5);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

// Sixteen arcs of 22.5 degrees alternate between the full radius and 0.78 of it. cairo_arc joins
// each arc to the previous end with a straight line, and these lines form the flanks of the teeth.
void gear(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    const int teeth = 8;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 2; ++i) {
        double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        double rr = i % 2 ? r * 0.78 : r;
        cairo_arc(cr, cx, cy, rr, a0, a1);
    }
    cairo_close_path(cr);
    circle(cr, cx, cy, r * 0.34);
    // With the even-odd rule the inner circle becomes a hole whichever way it was drawn. The rule
    // belongs to the context, so it is set back to winding afterwards.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shade(cr, c, 3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The pole is drawn first so that the cloth and its border lie over it where they meet.
void flagIcon(cairo_t* cr) {
    cairo_move_to(cr, 24, 84);
    cairo_line_to(cr, 24, 14);
    thick(cr, 6, pal::metal);
    cairo_rectangle(cr, 27, 16, 52, 36);
    cairo_save(cr);
    // Clipping uses up the path, so the cells start from an empty one. The same rectangle has to
    // be built again below for the border.
    cairo_clip(cr);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i) {
            // Four cells of 13 by three of 12 fill the 52 by 36 cloth exactly. Changing one size
            // means changing the others.
            cairo_rectangle(cr, 27 + i * 13, 16 + j * 12, 13, 12);
            setColor(cr, (i + j) % 2 ? pal::ink : pal::white);
            cairo_fill(cr);
        }
    // The clip has to go before the border is stroked, or the outer half of its line would be cut
    // off.
    cairo_restore(cr);
    cairo_rectangle(cr, 27, 16, 52, 36);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace

void drawUiIcons(Output& out) {
    // Pairs a picture name with the function that paints it. Coordinates are pixels of a 96x96
    // canvas. The functions take nothing but the context, so a new icon needs just a new entry
    // here.
    const std::pair<const char*, std::function<void(cairo_t*)>> icons[] = {
        {"pause",
         [](cairo_t* cr) {
             // Both bars go into one path and are shaded together. They lie evenly about x = 48,
             // the middle of the canvas.
             roundedRect(cr, 22, 16, 18, 64, 6);
             roundedRect(cr, 56, 16, 18, 64, 6);
             shade(cr, pal::white, 4, 0.1);
         }},
        {"play",
         [](cairo_t* cr) {
             cairo_move_to(cr, 30, 14);
             cairo_line_to(cr, 80, 48);
             cairo_line_to(cr, 30, 82);
             cairo_close_path(cr);
             shade(cr, pal::white, 4, 0.1);
         }},
        {"retry",
         [](cairo_t* cr) {
             cairo_new_sub_path(cr);
             // The arc runs clockwise on screen from -45 to 261 degrees, which leaves a 54 degree
             // gap at the upper right. The arrowhead below sits over its starting point, near (68,
             // 30).
             cairo_arc(cr, 48, 50, 28, -M_PI * 0.25, M_PI * 1.45);
             thick(cr, 10);
             cairo_move_to(cr, 60, 12);
             cairo_line_to(cr, 84, 28);
             cairo_line_to(cr, 58, 40);
             cairo_close_path(cr);
             shade(cr, pal::white, 4, 0.1);
         }},
        {"home",
         [](cairo_t* cr) {
             cairo_move_to(cr, 48, 12);
             cairo_line_to(cr, 86, 46);
             cairo_line_to(cr, 76, 46);
             cairo_line_to(cr, 76, 84);
             cairo_line_to(cr, 20, 84);
             cairo_line_to(cr, 20, 46);
             cairo_line_to(cr, 10, 46);
             cairo_close_path(cr);
             shade(cr, pal::white, 4, 0.1);
             // The door ends at y = 84, level with the bottom of the walls.
             roundedRect(cr, 40, 58, 16, 26, 3);
             setColor(cr, pal::blue);
             cairo_fill(cr);
         }},
        {"back",
         [](cairo_t* cr) {
             cairo_move_to(cr, 12, 48);
             cairo_line_to(cr, 46, 16);
             cairo_line_to(cr, 46, 34);
             cairo_line_to(cr, 84, 34);
             cairo_line_to(cr, 84, 62);
             cairo_line_to(cr, 46, 62);
             cairo_line_to(cr, 46, 80);
             cairo_close_path(cr);
             shade(cr, pal::white, 4, 0.1);
         }},
        {"close",
         [](cairo_t* cr) {
             // Both strokes of the cross are in one path, so the dark outline of both is laid down
             // before the white. Two separate calls would draw an outline across the first stroke
             // at the centre.
             cairo_move_to(cr, 24, 24);
             cairo_line_to(cr, 72, 72);
             cairo_move_to(cr, 72, 24);
             cairo_line_to(cr, 24, 72);
             thick(cr, 14);
         }},
        {"settings", [](cairo_t* cr) { gear(cr, 48, 48, 40, pal::metal); }},
        {"language",
         [](cairo_t* cr) {  // a globe: meridians and parallels on a blue ball
             circle(cr, 48, 48, 38);
             shade(cr, pal::sky, 4, 0.15);
             cairo_save(cr);
             // The clip is 2 pixels smaller than the ball and keeps the lines off its rim.
             circle(cr, 48, 48, 36);
             cairo_clip(cr);
             // The ellipse and the straight lines gather in one path, as cairo_move_to starts a
             // new piece without dropping the old ones, and a single stroke paints them.
             ellipse(cr, 48, 48, 16, 38);
             for (double y : {30.0, 48.0, 66.0}) {
                 cairo_move_to(cr, 8, y);
                 cairo_line_to(cr, 88, y);
             }
             cairo_move_to(cr, 48, 8);
             cairo_line_to(cr, 48, 88);
             setColor(cr, pal::white);
             cairo_set_line_width(cr, 4);
             cairo_stroke(cr);
             cairo_restore(cr);
         }},
        {"music",
         [](cairo_t* cr) {
             // Stems and beam are one open line. The note heads come after it and cover its two
             // lower ends at (36, 70) and (76, 62).
             cairo_move_to(cr, 36, 70);
             cairo_line_to(cr, 36, 18);
             cairo_line_to(cr, 76, 10);
             cairo_line_to(cr, 76, 62);
             thick(cr, 7);
             ellipse(cr, 28, 72, 13, 10);
             ellipse(cr, 68, 64, 13, 10);
             shade(cr, pal::white, 3.5, 0.1);
         }},
        {"sound",
         [](cairo_t* cr) {
             cairo_move_to(cr, 12, 36);
             cairo_line_to(cr, 30, 36);
             cairo_line_to(cr, 52, 16);
             cairo_line_to(cr, 52, 80);
             cairo_line_to(cr, 30, 60);
             cairo_line_to(cr, 12, 60);
             cairo_close_path(cr);
             shade(cr, pal::white, 4, 0.1);
             for (int i = 0; i < 2; ++i) {
                 // Starts a fresh piece so that the arc is not joined by a line to an earlier
                 // point. The two waves have radii 18 and 32 and open about 40 degrees to each
                 // side.
                 cairo_new_sub_path(cr);
                 cairo_arc(cr, 52, 48, 18 + i * 14, -0.7, 0.7);
                 thick(cr, 6);
             }
         }},
        {"shop",
         [](cairo_t* cr) {
             // Handle, basket and rim are one open line that is stroked, not filled, so the
             // background shows through the basket.
             cairo_move_to(cr, 8, 18);
             cairo_line_to(cr, 22, 18);
             cairo_line_to(cr, 32, 62);
             cairo_line_to(cr, 78, 62);
             cairo_line_to(cr, 86, 30);
             cairo_line_to(cr, 26, 30);
             thick(cr, 7);
             circle(cr, 38, 78, 8);
             circle(cr, 72, 78, 8);
             shade(cr, pal::white, 3, 0.1);
         }},
        {"garage",
         [](cairo_t* cr) {
             cairo_move_to(cr, 8, 40);
             cairo_line_to(cr, 48, 12);
             cairo_line_to(cr, 88, 40);
             cairo_line_to(cr, 80, 40);
             cairo_line_to(cr, 80, 86);
             cairo_line_to(cr, 16, 86);
             cairo_line_to(cr, 16, 40);
             cairo_close_path(cr);
             shade(cr, pal::white, 4, 0.1);
             // The slats start at y = 46, 56, 66 and 76, and the last ends at 82, just above the
             // floor at 86.
             for (int i = 0; i < 4; ++i) {
                 cairo_rectangle(cr, 26, 46 + i * 10, 44, 6);
                 setColor(cr, pal::darkStone);
                 cairo_fill(cr);
             }
         }},
        {"coin",
         [](cairo_t* cr) {
             circle(cr, 48, 48, 40);
             shade(cr, pal::gold, 4, 0.35);
             // The ring is stroked on the disc, the star goes inside it, and the gloss comes last
             // so that it lies over both.
             circle(cr, 48, 48, 30);
             setColor(cr, darker(pal::gold, 0.2));
             cairo_set_line_width(cr, 4);
             cairo_stroke(cr);
             starPath(cr, 48, 49, 18, 8, 5);
             shade(cr, lighter(pal::gold, 0.3), 2);
             gloss(cr, 10, 8, 40, 30, 0.5);
         }},
        {"fuel",
         [](cairo_t* cr) {
             smoothClosed(cr, {{16, 22}, {58, 14}, {80, 30}, {80, 88}, {16, 90}}, 0.12);
             shade(cr, pal::red, 4);
             roundedRect(cr, 58, 6, 22, 14, 4);
             shade(cr, pal::darkStone, 3);
             // A drop on the can: the first curve ends at (62, 62), exactly where the half circle
             // of radius 14 begins, and the arc ends at (34, 62), where the second curve starts.
             // Moving the centre or the radius means moving both curves.
             cairo_move_to(cr, 48, 34);
             cairo_curve_to(cr, 56, 46, 62, 54, 62, 62);
             cairo_arc(cr, 48, 62, 14, 0, M_PI);
             cairo_curve_to(cr, 34, 54, 40, 46, 48, 34);
             cairo_close_path(cr);
             shade(cr, pal::yellow, 3);
         }},
        {"distance",
         [](cairo_t* cr) {
             cairo_move_to(cr, 10, 74);
             cairo_curve_to(cr, 30, 40, 60, 80, 86, 40);
             thick(cr, 8, pal::lime);
             // The marker is drawn over the far end of the road line.
             circle(cr, 80, 30, 12);
             shade(cr, pal::red, 3);
             circle(cr, 80, 30, 4);
             setColor(cr, pal::white);
             cairo_fill(cr);
         }},
        {"cargo",
         [](cairo_t* cr) {
             roundedRect(cr, 14, 30, 68, 56, 8);
             shade(cr, hex(0xd9953f), 4);
             cairo_move_to(cr, 22, 78);
             cairo_line_to(cr, 74, 38);
             thick(cr, 5, lighter(hex(0xd9953f), 0.2));
             // The ball reaches down to y = 36 and the box starts at 30. As it is drawn last, it
             // appears in front of the box edge.
             circle(cr, 44, 22, 14);
             shade(cr, pal::orange, 3);
         }},
        {"target",
         [](cairo_t* cr) {
             // Discs of radius 40, 27 and 14 in red, white and red. The largest must come first or
             // it would hide the others.
             for (int i = 0; i < 3; ++i) {
                 circle(cr, 48, 48, 40 - i * 13);
                 shade(cr, i % 2 ? pal::white : pal::red, 3, 0.15);
             }
         }},
        {"level", flagIcon},
        {"score",
         [](cairo_t* cr) {
             starPath(cr, 48, 52, 42, 18, 5);
             shade(cr, pal::yellow, 4, 0.3);
             gloss(cr, 20, 20, 34, 24, 0.5);
         }},
        {"lives",
         [](cairo_t* cr) {
             heartPath(cr, 48, 50, 80);
             shade(cr, pal::red, 4, 0.35);
             gloss(cr, 18, 22, 26, 18, 0.6);
         }},
        {"upgrade_engine",
         [](cairo_t* cr) {
             roundedRect(cr, 14, 30, 62, 48, 8);
             shade(cr, pal::darkStone, 4);
             roundedRect(cr, 26, 16, 36, 16, 4);
             shade(cr, pal::stone, 3);
             // The three bars start at x = 22, 38 and 54 and end at 62, inside the block that
             // spans 14 to 76.
             for (int i = 0; i < 3; ++i) {
                 cairo_rectangle(cr, 22 + i * 16, 40, 8, 28);
                 setColor(cr, pal::metal);
                 cairo_fill(cr);
             }
             // The pipe starts on the right edge of the block, at x = 76.
             cairo_move_to(cr, 76, 44);
             cairo_line_to(cr, 88, 44);
             thick(cr, 6, pal::orange);
         }},
        {"upgrade_suspension",
         [](cairo_t* cr) {
             cairo_move_to(cr, 48, 8);
             // The line swings between x = 66 and 30 while going down 11 pixels a step, from y =
             // 18 to 73.
             for (int i = 0; i < 6; ++i)
                 cairo_line_to(cr, i % 2 ? 30 : 66, 18 + i * 11);
             cairo_line_to(cr, 48, 86);
             thick(cr, 7, pal::yellow);
             // The two end plates are drawn after the spring and cover its ends at y = 8 and 86.
             roundedRect(cr, 30, 4, 36, 10, 4);
             roundedRect(cr, 30, 82, 36, 10, 4);
             shade(cr, pal::metal, 3);
         }},
        {"upgrade_tire", [](cairo_t* cr) { paintTire(cr, 1, 48, 48, 44); }},
        {"upgrade_fuel",
         [](cairo_t* cr) {
             // Built like the drop on the fuel can but twice as wide: the half circle of radius 28
             // joins the curves at x = 76 and x = 20.
             cairo_move_to(cr, 48, 10);
             cairo_curve_to(cr, 62, 32, 76, 48, 76, 62);
             cairo_arc(cr, 48, 62, 28, 0, M_PI);
             cairo_curve_to(cr, 20, 48, 34, 32, 48, 10);
             cairo_close_path(cr);
             shade(cr, pal::yellow, 4);
             gloss(cr, 28, 44, 22, 22, 0.5);
         }},
        {"star",
         [](cairo_t* cr) {
             // The same star shape as the score icon, in gold and without the gloss. A change to
             // one outline has to be made in the other to keep them alike.
             starPath(cr, 48, 52, 42, 18, 5);
             shade(cr, pal::gold, 4, 0.3);
         }},
    };
    // A new canvas per icon means that line widths, colours or clips set by one painter do not
    // carry over to the next.
    for (const auto& [name, draw] : icons) {
        Canvas c(96, 96);
        draw(c.cr());
        out.picture(std::string("Ui/icon_") + name, c);
    }
}

}  // namespace assetgen
