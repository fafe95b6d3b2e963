// The level editor's tool pictures, 96x64 pixels: each segment kind as a little cut of ground
// (grass over soil) in the shape it builds, with a crate or a van on the ones that place them.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "generators.h"
#include "parts.h"
#include "shapes.h"

namespace assetgen {

namespace {

constexpr int kW = 96, kH = 64;
constexpr double kFloor = 60;  // the bottom of the cut of ground

// Ground whose top follows `top(x)` from x = 6 to 90: soil below, a grass band on top.
void ground(cairo_t* cr, const std::function<double(double)>& top) {
    cairo_move_to(cr, 6, kFloor);
    for (double x = 6; x <= 90.01; x += 1)
        cairo_line_to(cr, x, top(x));
    cairo_line_to(cr, 90, kFloor);
    cairo_close_path(cr);
    shade(cr, pal::brown, 2.5, 0.2);
    cairo_move_to(cr, 6, top(6));
    for (double x = 6; x <= 90.01; x += 1)
        cairo_line_to(cr, x, top(x));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, pal::darkGreen);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::green);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// Height of a circle of radius 42 centred over the middle of the picture.
double arcHeight(double x) {
    return std::sqrt(std::max(0.0, 42 * 42 - (x - 48) * (x - 48)));
}

double flat(double) {
    return 44;
}

void crate(cairo_t* cr, double x, double y, double s) {
    roundedRect(cr, x, y, s, s, 2);
    shade(cr, pal::sand, 2.5);
    cairo_move_to(cr, x + 3, y + 3);
    cairo_line_to(cr, x + s - 3, y + s - 3);
    cairo_move_to(cr, x + s - 3, y + 3);
    cairo_line_to(cr, x + 3, y + s - 3);
    setColor(cr, pal::brown);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void van(cairo_t* cr, double x, double y) {
    roundedRect(cr, x, y, 40, 16, 4);
    shade(cr, pal::blue, 2.5);
    roundedRect(cr, x + 26, y + 3, 10, 7, 2);
    shade(cr, pal::ice, 1.5);
    for (double wx : {x + 9, x + 31}) {
        circle(cr, wx, y + 17, 5);
        shade(cr, pal::rubber, 1.5);
    }
}

// A small start or finish flag on a pole.
void flag(cairo_t* cr, double x, double y, Rgb c) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 22);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 1, y - 22);
    cairo_line_to(cr, x + 15, y - 17);
    cairo_line_to(cr, x + 1, y - 12);
    cairo_close_path(cr);
    shade(cr, c, 1.5);
}

}  // namespace

void drawEditorIcons(Output& out) {
    const std::pair<const char*, std::function<void(cairo_t*)>> icons[] = {
        {"BaslangicDuvar",
         [](cairo_t* cr) {
             ground(cr, [](double x) { return x < 22 ? 10.0 : 44.0; });
             flag(cr, 40, 42, pal::green);
         }},
        {"BaslangicEgim",
         [](cairo_t* cr) {
             ground(cr, [](double x) {
                 return x < 50 ? 10 + 34 * std::sin((x - 6) / 44 * M_PI / 2) : 44.0;
             });
         }},
        {"BitisEgim",
         [](cairo_t* cr) {
             ground(cr, [](double x) {
                 return x > 46 ? 44 - 34 * std::sin((x - 46) / 44 * M_PI / 2) : 44.0;
             });
             flag(cr, 30, 42, pal::red);
         }},
        {"DuzYol", [](cairo_t* cr) { ground(cr, flat); }},
        {"CemberUst",
         [](cairo_t* cr) { ground(cr, [](double x) { return 50 - 0.75 * arcHeight(x); }); }},
        {"CemberAlt",
         [](cairo_t* cr) { ground(cr, [](double x) { return 10 + 0.9 * arcHeight(x); }); }},
        {"Kutu",
         [](cairo_t* cr) {
             ground(cr, flat);
             crate(cr, 36, 20, 22);
         }},
        {"YukariArtanYukseklik",
         [](cairo_t* cr) {
             ground(cr, [](double x) { return 50 - 40 * std::pow((x - 6) / 84, 2); });
         }},
        {"AsagiAzalanYukseklik",
         [](cairo_t* cr) {
             ground(cr, [](double x) { return 10 + 40 * (1 - std::pow((90 - x) / 84, 2)); });
         }},
        {"ArabaOlustur",
         [](cairo_t* cr) {
             ground(cr, flat);
             van(cr, 28, 20);
         }},
    };
    for (const auto& [name, draw] : icons) {
        Canvas c(kW, kH);
        draw(c.cr());
        out.picture(std::string("Editor/") + name, c);
    }
    // The start marker of the preview: a green pennant on a pole, 1.2 x 3.0 units like the
    // finish flag, its pole's foot at the bottom centre.
    Canvas start(120, 300);
    cairo_t* cr = start.cr();
    roundedRect(cr, 56, 20, 8, 276, 4);
    shade(cr, pal::metal, 3);
    cairo_move_to(cr, 64, 26);
    cairo_line_to(cr, 116, 52);
    cairo_line_to(cr, 64, 78);
    cairo_close_path(cr);
    shade(cr, pal::green, 3);
    circle(cr, 60, 18, 9);
    shade(cr, pal::gold, 3);
    out.picture("Editor/baslangic_bayragi", start);
}

}  // namespace assetgen
