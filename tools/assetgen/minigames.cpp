// The wheel of fortune (24 slots, slot 0 centred at the top, numbered clockwise; even slots pay
// nothing and are drawn dark, odd slots are bright; the labels are texts laid over it), its
// pointer and hub, and the 16 slot-machine symbols in the order of their rising value.

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "generators.h"
#include "shapes.h"

namespace assetgen {

namespace {

// Painted from back to front: shadow, rim, sectors, light, studs and hub. The order counts, as the
// hub hides the point where the sectors meet and the light must not fall on the studs.
void wheel(Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = 256, cy = 256, r = 236;
    circle(cr, cx + 4, cy + 8, r + 14);
    setColor(cr, pal::ink, 0.35);
    cairo_fill(cr);
    circle(cr, cx, cy, r + 14);
    shade(cr, pal::gold, 4, 0.3);
    const Rgb bright[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::teal, pal::blue};
    for (int s = 0; s < 24; ++s) {
        // Cairo's angles grow clockwise on screen because y points down, and -M_PI / 2 is the top.
        // The half slot taken off centres slot 0 there: it runs from -97.5 to -82.5 degrees.
        double a0 = -M_PI / 2 + (s - 0.5) * 2 * M_PI / 24, a1 = a0 + 2 * M_PI / 24;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
        // The odd slots go through the six colours twice: slot 1 is red, slot 11 blue and slot 13
        // red again.
        Rgb col = s % 2 ? bright[(s / 2) % 6] : hex(0x3d3a5c);
        setColor(cr, col);
        cairo_fill_preserve(cr);
        setColor(cr, pal::white, 0.85);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Light from the upper left over the whole face.
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    // White thins out to nothing at the centre and black sets in beyond it, so the sector colours
    // stay true in the middle.
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.18);
    circle(cr, cx, cy, r);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int s = 0; s < 24; ++s) {  // studs on the rim
        // The same half-slot angle as the sectors puts a stud at each dividing line, and r + 7 is
        // the middle of the 14-pixel rim.
        double a = -M_PI / 2 + (s - 0.5) * 2 * M_PI / 24;
        circle(cr, cx + std::cos(a) * (r + 7), cy + std::sin(a) * (r + 7), 5);
        shade(cr, pal::white, 1.5, 0.2);
    }
    circle(cr, cx, cy, 44);
    shade(cr, pal::gold, 4, 0.35);
    starPath(cr, cx, cy, 30, 13, 5);
    shade(cr, pal::yellow, 2.5);
}

using Symbol = std::function<void(cairo_t*)>;

// The stalks meet at (70, 18) and are drawn first, so that the cherries cover their lower ends.
void cherry(cairo_t* cr) {
    cairo_move_to(cr, 36, 70);
    cairo_curve_to(cr, 40, 40, 56, 26, 70, 18);
    cairo_move_to(cr, 64, 74);
    cairo_curve_to(cr, 62, 50, 66, 32, 70, 18);
    setColor(cr, pal::darkGreen);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (auto [x, y] : {std::pair{34.0, 76.0}, {64.0, 80.0}}) {
        circle(cr, x, y, 15);
        shade(cr, pal::red, 3, 0.35);
        gloss(cr, x - 12, y - 13, 12, 10, 0.6);
    }
}

// The fruit is centred at (50, 54) and the leaf hangs on its top, at 54 - ry: y is 28 for the
// lemon and 20 for the plum, so the leaf moves with the size.
void roundFruit(cairo_t* cr, Rgb c, double rx, double ry) {
    ellipse(cr, 50, 54, rx, ry);
    shade(cr, c, 3.5, 0.3);
    gloss(cr, 50 - rx * 0.8, 54 - ry * 0.85, rx * 0.8, ry * 0.6, 0.5);
    cairo_move_to(cr, 50, 54 - ry);
    cairo_curve_to(cr, 58, 54 - ry - 6, 66, 54 - ry - 6, 72, 54 - ry - 2);
    cairo_curve_to(cr, 66, 54 - ry + 6, 58, 54 - ry + 6, 50, 54 - ry);
    shade(cr, pal::green, 2);
}

void grapes(cairo_t* cr) {
    int rows[] = {4, 3, 2, 1};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < rows[j]; ++i) {
            // Centres each row on x = 50: the row of four stands at 26, 42, 58 and 74. Rows are 15
            // apart and grapes 20 across, so each row overlaps the one above.
            double x = 50 + (i - (rows[j] - 1) / 2.0) * 16, y = 34 + j * 15;
            circle(cr, x, y, 10);
            shade(cr, pal::purple, 2.5, 0.35);
        }
    cairo_move_to(cr, 50, 26);
    cairo_line_to(cr, 56, 10);
    setColor(cr, pal::brown);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void melonSlice(cairo_t* cr) {
    cairo_move_to(cr, 10, 40);
    // With y pointing down, going backwards from M_PI to 0 passes the bottom, so the half disc
    // hangs under its straight edge at y = 40.
    cairo_arc_negative(cr, 50, 40, 40, M_PI, 0);
    cairo_close_path(cr);
    shade(cr, pal::green, 3);
    cairo_move_to(cr, 17, 40);
    cairo_arc_negative(cr, 50, 40, 33, M_PI, 0);
    cairo_close_path(cr);
    shade(cr, pal::red, 0, 0.2);
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, 30 + i * 10, 52 + (i % 2) * 8, 2.5, 4);
        setColor(cr, pal::ink);
        cairo_fill(cr);
    }
}

void bell(cairo_t* cr) {
    cairo_move_to(cr, 50, 14);
    cairo_curve_to(cr, 74, 14, 72, 50, 86, 74);
    cairo_line_to(cr, 14, 74);
    cairo_curve_to(cr, 28, 50, 26, 14, 50, 14);
    cairo_close_path(cr);
    shade(cr, pal::gold, 3.5, 0.35);
    circle(cr, 50, 80, 9);
    shade(cr, pal::orange, 2.5);
    gloss(cr, 30, 20, 18, 34, 0.5);
}

void horseshoe(cairo_t* cr) {
    // Open side down, the lucky way round for a slot symbol.
    cairo_new_sub_path(cr);
    // The outer arc runs over the top and leaves a gap at the bottom from 0.2 to 0.8 of M_PI. The
    // inner arc goes back the other way, so both join into one closed band.
    cairo_arc(cr, 50, 52, 36, M_PI * 0.8, M_PI * 2.2);
    cairo_arc_negative(cr, 50, 52, 19, M_PI * 2.2, M_PI * 0.8);
    cairo_close_path(cr);
    shade(cr, pal::metal, 3.5, 0.35);
    for (int i = 0; i < 6; ++i) {
        // Six nails from 0.92 to 2.08 times M_PI, even on both sides of the top at 1.5; radius
        // 27.5 is midway between 19 and 36.
        double a = M_PI * (0.92 + i * 0.232);
        circle(cr, 50 + std::cos(a) * 27.5, 52 + std::sin(a) * 27.5, 3);
        setColor(cr, pal::darkStone);
        cairo_fill(cr);
    }
}

void clover(cairo_t* cr) {
    for (int i = 0; i < 4; ++i) {
        // The added M_PI / 4 puts the four leaves on the diagonals. Only their centres go round;
        // the hearts themselves are not turned.
        double a = i * M_PI / 2 + M_PI / 4;
        heartPath(cr, 50 + std::cos(a) * 17, 44 + std::sin(a) * 17, 34);
        shade(cr, pal::green, 3);
    }
    cairo_move_to(cr, 50, 50);
    cairo_curve_to(cr, 52, 70, 58, 80, 66, 88);
    setColor(cr, pal::darkGreen);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void coins(cairo_t* cr) {
    for (int i = 0; i < 4; ++i) {
        ellipse(cr, 50, 78 - i * 14, 30, 11);
        shade(cr, pal::gold, 3, 0.3);
    }
    circle(cr, 66, 30, 18);
    shade(cr, pal::gold, 3, 0.35);
    starPath(cr, 66, 31, 9, 4, 5);
    setColor(cr, lighter(pal::gold, 0.4));
    cairo_fill(cr);
}

void gem(cairo_t* cr) {
    cairo_move_to(cr, 28, 20);
    cairo_line_to(cr, 72, 20);
    cairo_line_to(cr, 90, 40);
    cairo_line_to(cr, 50, 88);
    cairo_line_to(cr, 10, 40);
    cairo_close_path(cr);
    shade(cr, pal::sky, 3.5, 0.4);
    cairo_move_to(cr, 10, 40);
    cairo_line_to(cr, 90, 40);
    cairo_move_to(cr, 36, 40);
    cairo_line_to(cr, 50, 88);
    cairo_line_to(cr, 64, 40);
    setColor(cr, pal::white, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void crown(cairo_t* cr) {
    cairo_move_to(cr, 14, 76);
    cairo_line_to(cr, 10, 30);
    cairo_line_to(cr, 32, 50);
    cairo_line_to(cr, 50, 18);
    cairo_line_to(cr, 68, 50);
    cairo_line_to(cr, 90, 30);
    cairo_line_to(cr, 86, 76);
    cairo_close_path(cr);
    shade(cr, pal::gold, 3.5, 0.35);
    for (auto [x, c] : {std::pair{30.0, pal::red}, {50.0, pal::blue}, {70.0, pal::green}}) {
        circle(cr, x, 64, 6);
        shade(cr, c, 2);
    }
}

void goldBar(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        double x = i == 2 ? 30 : 12 + i * 40, y = i == 2 ? 24 : 52;
        cairo_move_to(cr, x + 8, y);
        cairo_line_to(cr, x + 50, y);
        cairo_line_to(cr, x + 58, y + 26);
        cairo_line_to(cr, x, y + 26);
        cairo_close_path(cr);
        shade(cr, pal::gold, 3, 0.4);
    }
}

void textSymbol(cairo_t* cr, const char* text, Rgb c) {
    outlinedText(cr, text, 50, 52, 74, c, 4);
}

}  // namespace

void drawMiniGames(Output& out) {
    {
        Canvas c(512, 512);
        wheel(c);
        out.picture("Ui/cark", c);
    }
    {  // pointer at the top of the wheel, pointing down
        Canvas c(80, 110);
        cairo_t* cr = c.cr();
        // The outline starts at the tip and is a mirror image about x = 40; the arc from M_PI to 2
        // * M_PI passes over the top from x = 6 to x = 74.
        cairo_move_to(cr, 40, 104);
        cairo_curve_to(cr, 20, 70, 6, 50, 6, 36);
        cairo_arc(cr, 40, 36, 34, M_PI, 2 * M_PI);
        cairo_curve_to(cr, 74, 50, 60, 70, 40, 104);
        cairo_close_path(cr);
        shade(cr, pal::red, 4);
        circle(cr, 40, 36, 12);
        shade(cr, pal::gold, 2.5);
        out.picture("Ui/cark_pointer", c);
    }
    // The index becomes the file name and stands for the rank in value, so the order may not
    // change. All 16 entries must be filled: calling an empty std::function throws.
    const Symbol symbols[16] = {
        cherry,
        [](cairo_t* cr) { roundFruit(cr, pal::yellow, 36, 26); },  // lemon
        [](cairo_t* cr) { roundFruit(cr, pal::orange, 32, 32); },  // orange
        [](cairo_t* cr) { roundFruit(cr, pal::purple, 30, 34); },  // plum
        grapes,
        melonSlice,
        bell,
        horseshoe,
        clover,
        [](cairo_t* cr) {
            starPath(cr, 50, 52, 42, 18, 5);
            shade(cr, pal::yellow, 3.5, 0.3);
        },
        [](cairo_t* cr) {
            heartPath(cr, 50, 52, 82);
            shade(cr, pal::pink, 3.5, 0.35);
        },
        coins,
        gem,
        crown,
        goldBar,
        [](cairo_t* cr) { textSymbol(cr, "7", pal::red); },
    };
    for (int i = 0; i < 16; ++i) {
        Canvas c(100, 100);
        symbols[i](c.cr());
        out.picture("Ui/slot/" + std::to_string(i), c);
    }
    {  // the slot machine's window frame: three reels of three rows
        Canvas c(420, 320);
        cairo_t* cr = c.cr();
        roundedRect(cr, 4, 4, 412, 312, 34);
        shade(cr, pal::purple, 4, 0.25);
        for (int r = 0; r < 3; ++r) {
            // Reels start at x = 26, 152 and 278 with 10 pixels between them; the last ends at
            // 394, which leaves the same 22 pixels of frame on both sides.
            roundedRect(cr, 26 + r * 126, 26, 116, 268, 14);
            setColor(cr, pal::white);
            cairo_fill_preserve(cr);
            setColor(cr, pal::ink, 0.8);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        // y = 160 is half the height, so the line marks the middle of the three rows.
        cairo_move_to(cr, 14, 160);
        cairo_line_to(cr, 406, 160);
        setColor(cr, pal::red, 0.6);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        out.picture("Ui/slot_frame", c);
    }
}

}  // namespace assetgen
