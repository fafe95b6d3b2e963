// The pictures a desktop needs: the sound and music icons in their "off" state, the slot
// machine's menu icon and the game's application icon (the launcher's and the package's).

#include <cmath>

#include "canvas.h"
#include "generators.h"

namespace assetgen {

namespace {

void outlined(cairo_t* cr, double width, Rgb c) {
    setColor(cr, pal::ink, 0.9);
    cairo_set_line_width(cr, width + 5);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void speaker(cairo_t* cr) {
    cairo_move_to(cr, 10, 36);
    cairo_line_to(cr, 26, 36);
    cairo_line_to(cr, 46, 16);
    cairo_line_to(cr, 46, 80);
    cairo_line_to(cr, 26, 60);
    cairo_line_to(cr, 10, 60);
    cairo_close_path(cr);
    shade(cr, pal::white, 4, 0.1);
}

// A red stroke from the upper left to the lower right over an icon: "off".
void slash(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    outlined(cr, 8, pal::red);
}

void soundOff(Output& out) {
    Canvas c(96, 96);
    cairo_t* cr = c.cr();
    speaker(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 2; ++i) {  // a cross where the waves would be
        cairo_move_to(cr, 58, 34 + i * 28);
        cairo_line_to(cr, 86, 62 - i * 28);
        outlined(cr, 7, pal::red);
    }
    out.picture("Ui/icon_sound_off", c);
}

void musicOff(Output& out) {
    Canvas c(96, 96);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 36, 70);
    cairo_line_to(cr, 36, 18);
    cairo_line_to(cr, 76, 10);
    cairo_line_to(cr, 76, 62);
    outlined(cr, 7, pal::white);
    ellipse(cr, 28, 72, 13, 10);
    ellipse(cr, 68, 64, 13, 10);
    shade(cr, pal::white, 3.5, 0.1);
    slash(cr, 12, 12, 84, 84);
    out.picture("Ui/icon_music_off", c);
}

// A slot machine seen from the front: a red cabinet, three reels with a gold bar each behind
// its window, a lever with a ball on the right.
void slotIcon(Output& out) {
    Canvas c(96, 96);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 80, 58);
    cairo_line_to(cr, 88, 58);
    cairo_line_to(cr, 88, 22);
    outlined(cr, 5, pal::metal);
    circle(cr, 88, 18, 7);
    shade(cr, pal::red, 3);
    roundedRect(cr, 6, 14, 74, 72, 12);
    shade(cr, pal::red, 4);
    roundedRect(cr, 13, 32, 60, 34, 6);
    shade(cr, pal::ink, 2, 0.05);
    for (int i = 0; i < 3; ++i) {
        double x = 16 + i * 19;
        cairo_rectangle(cr, x, 35, 16, 28);
        setColor(cr, pal::white);
        cairo_fill(cr);
        roundedRect(cr, x + 2, 44, 12, 10, 2);
        shade(cr, pal::gold, 1.5);
    }
    roundedRect(cr, 22, 18, 42, 9, 4);
    shade(cr, pal::yellow, 2);
    out.picture("Ui/icon_slot", c);
}

// The application icon: a wheel rolling up a green hill under a blue sky, on a rounded tile.
void appIcon(Output& out) {
    Canvas c(256, 256);
    cairo_t* cr = c.cr();
    roundedRect(cr, 8, 8, 240, 240, 48);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 8, 0, 248);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.68, 0.94);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.72, 0.9, 1.0);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 0, 256);
    cairo_line_to(cr, 0, 200);
    cairo_curve_to(cr, 70, 200, 150, 130, 256, 80);
    cairo_line_to(cr, 256, 256);
    cairo_close_path(cr);
    shade(cr, pal::green, 0, 0.2);
    cairo_move_to(cr, 0, 256);
    cairo_line_to(cr, 0, 226);
    cairo_curve_to(cr, 80, 226, 160, 170, 256, 128);
    cairo_line_to(cr, 256, 256);
    cairo_close_path(cr);
    shade(cr, pal::brown, 0, 0.2);
    cairo_restore(cr);
    // The wheel on the slope.
    circle(cr, 132, 122, 46);
    shade(cr, pal::rubber, 5, 0.15);
    circle(cr, 132, 122, 22);
    shade(cr, pal::metal, 3, 0.2);
    circle(cr, 52, 60, 20);  // the sun
    shade(cr, pal::yellow, 0, 0.1);
    roundedRect(cr, 8, 8, 240, 240, 48);
    setColor(cr, pal::ink, 0.8);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    out.picture("Icon/yokus", c);
}

}  // namespace

void drawDesktopArt(Output& out) {
    soundOff(out);
    musicOff(out);
    slotIcon(out);
    appIcon(out);
}

}  // namespace assetgen
