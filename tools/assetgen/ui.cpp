// Interface pieces, in screen pixels of a 1280x720 reference screen: panels, buttons in several
// colours, the pedals, the fuel bar, level buttons, lock covers, garage entries and markers, and
// the three frames of the animated picture.

#include <cmath>
#include <string>

#include "generators.h"
#include "parts.h"
#include "shapes.h"

namespace assetgen {

namespace {

// A raised rounded piece: darker base edge below, lit face, gloss on the upper half.
void raised(cairo_t* cr, double x, double y, double w, double h, double r, Rgb c) {
    // The base reaches y + h while the face ends at y + h - 6, so six pixels of darker edge show
    // below. With y = 4 and h = 88 the face runs from 4 to 86. Anything placed on the piece should
    // be centred on the face, three pixels above the middle of the whole.
    roundedRect(cr, x, y + 4, w, h - 4, r);
    setColor(cr, darker(c, 0.35));
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h - 6, r);
    shade(cr, c, 3, 0.22);
    roundedRect(cr, x + 6, y + 4, w - 12, (h - 6) * 0.42, r * 0.7);
    setColor(cr, pal::white, 0.22);
    cairo_fill(cr);
}

// Sizes are fractions of s, and the lock spans about 0.45 s above and 0.46 s below cy, so it sits
// centred on the given point. The shackle goes first so that the body hides its open ends.
void padlock(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy - s * 0.12, s * 0.26, M_PI, 2 * M_PI);
    setColor(cr, pal::ink, 0.9);
    cairo_set_line_width(cr, s * 0.14);
    // Keeping the path lets the narrower metal line follow the same arc, which leaves an even dark
    // rim on both sides.
    cairo_stroke_preserve(cr);
    setColor(cr, pal::metal);
    cairo_set_line_width(cr, s * 0.08);
    cairo_stroke(cr);
    roundedRect(cr, cx - s * 0.38, cy - s * 0.12, s * 0.76, s * 0.58, s * 0.1);
    shade(cr, pal::gold, s * 0.04);
    // The round hole and the slot below it go into one path and are filled together as a keyhole.
    circle(cr, cx, cy + s * 0.12, s * 0.08);
    cairo_rectangle(cr, cx - s * 0.03, cy + s * 0.14, s * 0.06, s * 0.16);
    setColor(cr, darker(pal::gold, 0.5));
    cairo_fill(cr);
}

// Uses the same two-stroke outline as the shackle. The mark is about 0.62 s wide between its end
// points, and s also sets both line widths.
void check(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.3, cy);
    cairo_line_to(cr, cx - s * 0.08, cy + s * 0.22);
    cairo_line_to(cr, cx + s * 0.32, cy - s * 0.22);
    setColor(cr, pal::ink, 0.9);
    cairo_set_line_width(cr, s * 0.2);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::white);
    cairo_set_line_width(cr, s * 0.11);
    cairo_stroke(cr);
}

// Both pedals share the body and the ridges; the flag picks only the symbol, and the colour comes
// from the caller.
void pedal(Output& out, const std::string& path, Rgb c, bool gas) {
    Canvas canvas(160, 220);
    cairo_t* cr = canvas.cr();
    raised(cr, 8, 8, 144, 204, 26, c);
    // The ridges start at y = 92 and the last ends at 167. The symbol must stay above 92 to keep
    // clear of them.
    for (int i = 0; i < 4; ++i) {  // grip ridges
        roundedRect(cr, 30, 92 + i * 22, 100, 9, 4.5);
        setColor(cr, darker(c, 0.3), 0.7);
        cairo_fill(cr);
    }
    // Arrow: up-right for gas, a bar for the brake.
    if (gas) {
        // The triangle has its tip at x = 80, the middle of the canvas, and points straight up.
        cairo_move_to(cr, 80, 36);
        cairo_line_to(cr, 112, 72);
        cairo_line_to(cr, 48, 72);
        cairo_close_path(cr);
    } else {
        roundedRect(cr, 46, 44, 68, 22, 8);
    }
    // Paints whichever outline the branch above left as the current path.
    shade(cr, pal::white, 3);
    out.picture(path, canvas);
}

}  // namespace

// Each picture gets its own canvas and is handed to out once its drawing is done. Inside a picture
// the order of calls is the stacking order, so shadows and base edges come first.
void drawUiPieces(Output& out) {
    {  // panel: light face, thick soft border, for 9-slice stretching (corner radius 40)
        Canvas c(256, 256);
        cairo_t* cr = c.cr();
        roundedRect(c.cr(), 6, 10, 244, 240, 40);
        setColor(cr, pal::ink, 0.35);
        cairo_fill(cr);
        roundedRect(cr, 4, 4, 248, 240, 40);
        shade(cr, hex(0x4b6fb8), 4, 0.2);
        // The inner face's corner curve ends at x = 46 (18 + 28), beyond the border's 44 (4 + 40).
        // A slice narrower than that would stretch part of a corner.
        roundedRect(cr, 18, 18, 220, 212, 28);
        shade(cr, hex(0xfdf6e6), 3, 0.06);
        out.picture("Ui/panel", c);
    }
    {  // dark translucent panel for overlays
        Canvas c(256, 256);
        roundedRect(c.cr(), 4, 4, 248, 248, 36);
        setColor(c.cr(), hex(0x1f2140), 0.78);
        // The path is kept for the border. Its 4 pixel line is centred on the edge and so reaches
        // 2 pixels from the canvas side.
        cairo_fill_preserve(c.cr());
        setColor(c.cr(), pal::white, 0.3);
        cairo_set_line_width(c.cr(), 4);
        cairo_stroke(c.cr());
        out.picture("Ui/panel_dark", c);
    }
    {  // title ribbon for panel headings
        Canvas c(512, 110);
        cairo_t* cr = c.cr();
        // Draws the left tail, then its mirror image: the x values of the two sides add up to 512,
        // the canvas width. The notch sits at y = 62, halfway between 30 and 94.
        for (int side = 0; side < 2; ++side) {
            double x = side ? 440 : 72;
            cairo_move_to(cr, x, 30);
            cairo_line_to(cr, side ? 508 : 4, 30);
            cairo_line_to(cr, side ? 486 : 26, 62);
            cairo_line_to(cr, side ? 508 : 4, 94);
            cairo_line_to(cr, x, 94);
            cairo_close_path(cr);
            shade(cr, darker(pal::red, 0.2), 3);
        }
        // The body spans x = 52 to 460 and overlaps the tails by 20 pixels on each side, so it has
        // to come after them to hide their straight inner ends.
        raised(cr, 52, 10, 408, 86, 18, pal::red);
        out.picture("Ui/ribbon", c);
    }
    // The name becomes the end of the picture path, so renaming an entry renames the picture.
    const struct {
        const char* name;
        Rgb color;
    } buttons[] = {{"green", pal::green},   {"blue", pal::blue},     {"red", pal::red},
                   {"orange", pal::orange}, {"yellow", pal::yellow}, {"purple", pal::purple},
                   {"grey", pal::stone},    {"white", pal::white}};
    for (const auto& b : buttons) {
        Canvas c(256, 96);
        raised(c.cr(), 4, 4, 248, 88, 30, b.color);
        out.picture(std::string("Ui/button_") + b.name, c);
    }
    {  // round button base for icon buttons
        Canvas c(112, 112);
        cairo_t* cr = c.cr();
        // The same raised effect for a round shape: a darker disc 6 pixels lower shows as the
        // bottom edge.
        circle(cr, 56, 60, 50);
        setColor(cr, darker(pal::blue, 0.35));
        cairo_fill(cr);
        circle(cr, 56, 54, 50);
        shade(cr, pal::blue, 3, 0.25);
        gloss(cr, 16, 10, 60, 40, 0.35);
        out.picture("Ui/button_round", c);
    }
    pedal(out, "Ui/gas", pal::green, true);
    pedal(out, "Ui/brake", pal::red, false);
    {  // fuel bar: frame and fill (the fill is cut by the fill amount from the left)
        Canvas back(320, 44);
        cairo_t* cr = back.cr();
        roundedRect(cr, 2, 2, 316, 40, 20);
        shade(cr, hex(0x2e2b3a), 3, 0.1);
        out.picture("Ui/fuelbar_back", back);
        // The fill is 12 pixels smaller than the frame both ways, which leaves a 6 pixel rim when
        // it is centred.
        Canvas fill(308, 32);
        cr = fill.cr();
        roundedRect(cr, 1, 1, 306, 30, 15);
        // The gradient is fixed to the full width of the picture. Cutting the fill from the right
        // therefore leaves the red end, and green shows only when the bar is well filled. Yellow
        // lies at about x = 139.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 308, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, pal::red.r, pal::red.g, pal::red.b);
        cairo_pattern_add_color_stop_rgb(g, 0.45, pal::yellow.r, pal::yellow.g, pal::yellow.b);
        cairo_pattern_add_color_stop_rgb(g, 1, pal::green.r, pal::green.g, pal::green.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this releases just the one from
        // its creation.
        cairo_pattern_destroy(g);
        roundedRect(cr, 8, 4, 292, 9, 4.5);
        setColor(cr, pal::white, 0.35);
        cairo_fill(cr);
        out.picture("Ui/fuelbar_fill", fill);
    }
    {  // upgrade level bar: frame and fill
        Canvas back(240, 28);
        roundedRect(back.cr(), 2, 2, 236, 24, 12);
        shade(back.cr(), hex(0x2e2b3a), 2.5, 0.1);
        out.picture("Ui/upgradebar_back", back);
        // Eight pixels smaller than the frame both ways, for a 4 pixel rim.
        Canvas fill(232, 20);
        roundedRect(fill.cr(), 1, 1, 230, 18, 9);
        shade(fill.cr(), pal::teal, 0, 0.3);
        out.picture("Ui/upgradebar_fill", fill);
    }
    {  // level button (a playable level) and the locked one
        Canvas c(128, 128);
        raised(c.cr(), 6, 6, 116, 116, 26, pal::green);
        out.picture("Ui/level", c);
        Canvas l(128, 128);
        raised(l.cr(), 6, 6, 116, 116, 26, pal::stone);
        padlock(l.cr(), 64, 58, 64);
        out.picture("Ui/levelkilitli", l);
    }
    {  // lock cover laid over a world or game-type button
        Canvas c(256, 256);
        // The cover fills the canvas to its edges, without the margin other pieces have, so no
        // strip of the button below is left uncovered.
        roundedRect(c.cr(), 0, 0, 256, 256, 36);
        setColor(c.cr(), hex(0x1f2140), 0.62);
        cairo_fill(c.cr());
        padlock(c.cr(), 128, 120, 110);
        out.picture("Ui/lock_cover", c);
        Canvas p(96, 96);
        padlock(p.cr(), 48, 46, 84);
        out.picture("Ui/lock", p);
    }
    {  // garage list entry card, select and buy button backgrounds, the selected marker
        Canvas c(300, 220);
        cairo_t* cr = c.cr();
        roundedRect(cr, 4, 8, 292, 208, 26);
        setColor(cr, pal::ink, 0.3);
        cairo_fill(cr);
        roundedRect(cr, 4, 4, 292, 206, 26);
        shade(cr, hex(0xfdf6e6), 3.5, 0.08);
        // The picture area ends at y = 142, which leaves a plain strip of the card down to 210.
        roundedRect(cr, 16, 16, 268, 126, 18);
        shade(cr, pal::sky, 0, 0.25);
        out.picture("Ui/garage_entry", c);
        Canvas s(200, 72);
        raised(s.cr(), 4, 4, 192, 64, 24, pal::green);
        out.picture("Ui/garage_select", s);
        Canvas b(200, 72);
        raised(b.cr(), 4, 4, 192, 64, 24, pal::orange);
        // The coin takes up x = 18 to 50 and leaves the rest of the button plain.
        circle(b.cr(), 34, 34, 16);
        shade(b.cr(), pal::gold, 2.5, 0.35);
        out.picture("Ui/garage_buy", b);
        Canvas m(96, 96);
        circle(m.cr(), 48, 48, 42);
        shade(m.cr(), pal::green, 4, 0.3);
        check(m.cr(), 48, 50, 56);
        out.picture("Ui/garage_marker", m);
        Canvas t(160, 64);
        // The radius is half the height, so the ends are full half circles. The coin's centre (32,
        // 32) is also the centre of the left one.
        roundedRect(t.cr(), 4, 4, 152, 56, 28);
        shade(t.cr(), pal::navy, 3, 0.2);
        circle(t.cr(), 32, 32, 18);
        shade(t.cr(), pal::gold, 2.5, 0.35);
        out.picture("Ui/price_tag", t);
    }
    // The animated picture, frames "0", "1", "2": a little buggy bouncing along.
    for (int f = 0; f < 3; ++f) {
        Canvas c(256, 160);
        cairo_t* cr = c.cr();
        // Only the body and driver rise, by 6 pixels in the middle frame. The wheels are placed
        // without bob and stay on the ground.
        double bob = f == 1 ? -6 : 0;
        softShadow(cr, 128, 150, 100, 6);
        cairo_save(cr);
        cairo_translate(cr, 24, 22 + bob);
        cairo_scale(cr, 0.65, 0.65);
        const VehicleLayout& l = vehicleLayout(0);
        // The body is painted in two passes with the driver's body between them, so what the
        // second pass draws lies in front of the driver. The head follows last. Changing this
        // order changes who covers whom.
        paintBody(cr, 0, true);
        cairo_save(cr);
        cairo_translate(cr, l.seatX - 45, l.seatY - 42);
        paintDriverBody(cr);
        // Undoes the shift to the seat, since the second body pass needs the vehicle's own origin
        // again.
        cairo_restore(cr);
        paintBody(cr, 0, false);
        cairo_translate(cr, l.seatX + kHeadX - 36, l.seatY + kHeadY - 36);
        paintDriverHead(cr);
        cairo_restore(cr);
        for (double wx : {l.rearX, l.frontX}) {
            cairo_save(cr);
            // The scaled context has been restored by now, so the 0.65 scale and the (24, 22)
            // offset are applied by hand. They must match the values used for the body.
            double x = 24 + wx * 0.65, y = 22 + l.y * 0.65;
            cairo_translate(cr, x, y);
            // A frame turns the wheel by 24 degrees. Tire 0 has five spokes, 72 degrees apart, so
            // after three frames the spokes line up with frame 0 again and the loop runs smoothly.
            cairo_rotate(cr, f * 2 * M_PI / 15);
            paintTire(cr, 0, 0, 0, l.wheelRadius * 0.65);
            cairo_restore(cr);
        }
        // Frame f shows f + 1 puffs. Each further one is 10 pixels more to the left, 8 higher, 3
        // larger in radius and fainter: 0.7, 0.55, then 0.4.
        for (int k = 0; k <= f; ++k) {  // dust puffs behind
            circle(cr, 24 - k * 10, 138 - k * 8, 8 + k * 3);
            setColor(cr, hex(0xd8b58a), 0.7 - k * 0.15);
            cairo_fill(cr);
        }
        out.picture(std::to_string(f), c);
    }
}

}  // namespace assetgen
