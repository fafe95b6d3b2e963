// The eight background sets (values 0 to 7). Each has a sky gradient (stretched to the screen),
// a sun or moon, three hill layers for parallax (2048x512, seamless left to right, transparent
// above the hill line) and two clouds. Also the first menu's plane.

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "generators.h"
#include "noise.h"
#include "shapes.h"

namespace assetgen {

namespace {

// The width is also the distance at which the picture repeats, which decorate() uses for its
// wrapped copies.
constexpr int kLayerW = 2048, kLayerH = 512;

enum class Ridge { Rolling, Peaks, Mesas, Dunes };
enum class Deco { None, Trees, Pines, SnowPines, Cacti, AutumnTrees, Rocks, Houses };

// Rows grow downward, so a hill of full height reaches row base - amp. With base 250 and amp 130
// the line runs from row 250 for height 0 up to row 120 for height 1.
struct Layer {
    Rgb color;
    double base, amp;  // hill line: rows from the top of the picture (base) and height of hills
    int period;        // hills per picture width
    Ridge ridge;
    Deco deco;
    // Paints the highest parts of the hills white in drawLayer().
    bool snowCaps;
};

// The night flag does more than add stars: it also turns the sun into a moon, darkens the trees,
// softens the light on the hills and makes the clouds more transparent.
struct Theme {
    Rgb skyTop, skyBottom;
    bool night;
    // Colour of the disc and its glow, used for the moon as well.
    Rgb sun;
    Rgb cloud;
    Layer layers[3];  // far, mid, near
};

// The position in this table is the background value, so entries cannot be reordered without
// changing which picture set a value gives. Within a theme the base row grows from the far to the
// near layer, which leaves the distant hills visible above the closer ones.
const Theme kThemes[8] = {
    // 0 meadow
    {hex(0x4fb0ee),
     hex(0xd3f0fb),
     false,
     hex(0xffe27a),
     pal::white,
     {{hex(0xa6d6cf), 250, 130, 3, Ridge::Rolling, Deco::None, false},
      {hex(0x86c96a), 320, 110, 5, Ridge::Rolling, Deco::Trees, false},
      {hex(0x5cb050), 380, 80, 7, Ridge::Rolling, Deco::Trees, false}}},
    // 1 desert noon
    {hex(0x5bb2ea),
     hex(0xfbe9b8),
     false,
     hex(0xfff2a0),
     pal::white,
     {{hex(0xe9c199), 260, 120, 4, Ridge::Mesas, Deco::None, false},
      {hex(0xf2c57c), 330, 90, 5, Ridge::Dunes, Deco::Cacti, false},
      {hex(0xe5a75a), 390, 70, 6, Ridge::Dunes, Deco::Cacti, false}}},
    // 2 snowy dusk
    {hex(0x3b3070),
     hex(0xf4a5b4),
     false,
     hex(0xfff0d8),
     hex(0xf7d6e6),
     {{hex(0x7e79b8), 230, 220, 7, Ridge::Peaks, Deco::None, true},
      {hex(0xa4a6da), 320, 110, 5, Ridge::Rolling, Deco::SnowPines, false},
      {hex(0xe9eefc), 390, 70, 7, Ridge::Rolling, Deco::SnowPines, false}}},
    // 3 desert sunset
    {hex(0xe9625a),
     hex(0xfdd47c),
     false,
     hex(0xfff1b0),
     hex(0xffd0a8),
     {{hex(0xc4626e), 250, 130, 4, Ridge::Mesas, Deco::None, false},
      {hex(0xd9845c), 330, 90, 5, Ridge::Dunes, Deco::Cacti, false},
      {hex(0xa8504a), 390, 70, 6, Ridge::Dunes, Deco::Cacti, false}}},
    // 4 autumn
    {hex(0x79c0ee),
     hex(0xfde9c9),
     false,
     hex(0xffe27a),
     pal::white,
     {{hex(0xb9abcb), 240, 140, 3, Ridge::Rolling, Deco::None, false},
      {hex(0xeaa04e), 320, 110, 5, Ridge::Rolling, Deco::AutumnTrees, false},
      {hex(0xc9662e), 385, 75, 7, Ridge::Rolling, Deco::AutumnTrees, false}}},
    // 5 red-rock canyon
    {hex(0x4aa3e0),
     hex(0xf7ddb2),
     false,
     hex(0xfff2a0),
     pal::white,
     {{hex(0xdf9a73), 220, 200, 6, Ridge::Mesas, Deco::None, false},
      {hex(0xc56c4a), 320, 120, 5, Ridge::Mesas, Deco::Rocks, false},
      {hex(0x9f4f3b), 395, 70, 6, Ridge::Dunes, Deco::Cacti, false}}},
    // 6 winter day
    {hex(0x86c6f2),
     hex(0xf0f8ff),
     false,
     hex(0xfffbe0),
     pal::white,
     {{hex(0xb3c8e4), 230, 230, 7, Ridge::Peaks, Deco::None, true},
      {hex(0xd6e3f4), 320, 110, 5, Ridge::Rolling, Deco::SnowPines, false},
      {hex(0xf7fbff), 390, 70, 7, Ridge::Rolling, Deco::Pines, false}}},
    // 7 night
    {hex(0x0e1640),
     hex(0x40458e),
     true,
     hex(0xf4f1d8),
     hex(0x5a5f9c),
     {{hex(0x323a7a), 240, 150, 4, Ridge::Rolling, Deco::None, false},
      {hex(0x28306a), 320, 110, 5, Ridge::Rolling, Deco::Houses, false},
      {hex(0x1c2452), 385, 80, 7, Ridge::Rolling, Deco::Trees, false}}},
};

// Returns the row of the hill line at u, the position across the picture from 0 to 1. The same
// layer, position and seed must give the same row, because drawLayer() walks the line several
// times for the fill, the snow clip and the outline.
double hillLine(const Layer& l, double u, uint32_t seed) {
    double n = fractal1(u, l.period, 3, seed);
    switch (l.ridge) {
        case Ridge::Peaks: {
            // Folds the noise so that its middle becomes a sharp crest: 0.5 gives 1, while 0 and 1
            // both give 0. The power narrows the crest, turning 0.5 into about 0.33, and finer
            // noise adds a fifth of the height as roughness.
            double p = 1 - std::abs(noise1(u * l.period, l.period, seed) * 2 - 1);
            n = 0.8 * std::pow(p, 1.6) + 0.2 * fractal1(u, l.period * 4, 2, seed + 3);
            break;
        }
        case Ridge::Mesas:
            // Noise above about 0.55 is cut off at 0.72, which makes the flat tops. The small fine
            // term keeps those tops from being perfectly level.
            n = std::min(0.72, n * 1.3) + 0.05 * fractal1(u, l.period * 8, 1, seed + 5);
            break;
        case Ridge::Dunes:
            // The power pulls middle heights down, 0.5 to about 0.38, so the hollows get wider and
            // the crests narrower.
            n = std::pow(n, 1.4);
            break;
        case Ridge::Rolling:
            break;
    }
    return l.base - l.amp * n;
}

// The point x, y is the foot and s the scale; the crown reaches 1.13 * s above the foot. The trunk
// goes slightly below the foot and is drawn first, so that the crown hides its upper end.
void roundTree(cairo_t* cr, double x, double y, double s, Rgb crown) {
    roundedRect(cr, x - s * 0.08, y - s * 0.5, s * 0.16, s * 0.55, s * 0.05);
    shade(cr, darker(pal::brown, 0.1), 2);
    circle(cr, x, y - s * 0.75, s * 0.38);
    shade(cr, crown, 2.5);
}

// Stacks three triangles from the bottom up, each narrower than the last. With s = 100 the half
// widths are 42, 32 and 22, and the tip stands 141 above the foot.
void pine(cairo_t* cr, double x, double y, double s, Rgb c, bool snow) {
    for (int k = 0; k < 3; ++k) {
        double top = y - s * (0.55 + k * 0.28), w = s * (0.42 - k * 0.1);
        cairo_move_to(cr, x, top - s * 0.3);
        cairo_line_to(cr, x + w, top + s * 0.05);
        cairo_line_to(cr, x - w, top + s * 0.05);
        cairo_close_path(cr);
        shade(cr, c, 2);
        // The cap shares the tier's tip and covers 0.16 of its 0.35 height. The tier is about
        // 0.457 * w wide to each side there, so a cap of 0.45 * w stays inside it.
        if (snow) {
            cairo_move_to(cr, x, top - s * 0.3);
            cairo_line_to(cr, x + w * 0.45, top - s * 0.14);
            cairo_line_to(cr, x - w * 0.45, top - s * 0.14);
            cairo_close_path(cr);
            setColor(cr, pal::snow);
            cairo_fill(cr);
        }
    }
    // The trunk ends exactly where the lowest tier begins, at half of s, so drawing it last covers
    // no green.
    cairo_rectangle(cr, x - s * 0.05, y - s * 0.5, s * 0.1, s * 0.5);
    setColor(cr, darker(pal::brown, 0.3));
    cairo_fill(cr);
}

void cactus(cairo_t* cr, double x, double y, double s, Rgb c) {
    roundedRect(cr, x - s * 0.1, y - s, s * 0.2, s, s * 0.1);
    shade(cr, c, 2);
    roundedRect(cr, x - s * 0.34, y - s * 0.7, s * 0.16, s * 0.36, s * 0.08);
    shade(cr, c, 2);
    roundedRect(cr, x + s * 0.18, y - s * 0.82, s * 0.16, s * 0.4, s * 0.08);
    shade(cr, c, 2);
    // The bars joining the arms to the trunk come last and have no outline. They paint over the
    // outlines at the joints, so the plant looks like one piece.
    cairo_rectangle(cr, x - s * 0.3, y - s * 0.4, s * 0.3, s * 0.08);
    cairo_rectangle(cr, x, y - s * 0.48, s * 0.3, s * 0.08);
    setColor(cr, c);
    cairo_fill(cr);
}

// The roof overhangs the wall by a tenth of s on each side and starts just above the wall's bottom
// edge of the eaves, hiding the top outline. The second window is a little dimmer than the first.
void house(cairo_t* cr, double x, double y, double s, Rgb wall) {
    cairo_rectangle(cr, x - s * 0.4, y - s * 0.6, s * 0.8, s * 0.62);
    shade(cr, wall, 2);
    cairo_move_to(cr, x - s * 0.5, y - s * 0.58);
    cairo_line_to(cr, x, y - s);
    cairo_line_to(cr, x + s * 0.5, y - s * 0.58);
    cairo_close_path(cr);
    shade(cr, darker(wall, 0.3), 2);
    roundedRect(cr, x - s * 0.2, y - s * 0.45, s * 0.18, s * 0.18, 2);
    setColor(cr, pal::yellow);
    cairo_fill(cr);
    roundedRect(cr, x + s * 0.06, y - s * 0.45, s * 0.18, s * 0.18, 2);
    setColor(cr, pal::yellow, 0.8);
    cairo_fill(cr);
}

void decorate(cairo_t* cr, const Layer& l, const Theme& t, uint32_t seed) {
    if (l.deco == Deco::None) return;
    // A generator of its own makes the same seed give the same decoration on each run.
    Rng rng(seed);
    int count = l.deco == Deco::Houses                           ? 7
                : l.deco == Deco::Cacti || l.deco == Deco::Rocks ? 9
                                                                 : 22;
    // Compares the base row to tell near layers, which start at 380 or lower down, from the mid
    // ones at 320 to 330. Decoration on the latter is shrunk to look farther away.
    double scale = (l.base > 360 ? 1.0 : 0.65);
    for (int i = 0; i < count; ++i) {
        // Each item gets its own slot of the width and is moved within the middle 80 percent of
        // it. The spread looks random, yet the items keep their order and do not pile up in one
        // place.
        double u = (i + rng.range(0.1, 0.9)) / count;
        double s = scale * rng.range(60, 100);
        double x = u * kLayerW;
        double y = hillLine(l, u, seed) + 10;
        // An item cut by one side edge must continue at the other, or the seam would show. With x
        // = 2040 and s = 80 the copy at -8 is drawn too, while the one at 4088 is skipped. The
        // random numbers are drawn outside this loop, so the copies match in size and height.
        for (double dx : {-kLayerW * 1.0, 0.0, kLayerW * 1.0}) {
            if (x + dx < -s || x + dx > kLayerW + s) continue;
            double px = x + dx;
            switch (l.deco) {
                case Deco::Trees:
                    roundTree(cr, px, y, s,
                              t.night ? darker(l.color, 0.2) : mix(pal::green, l.color, 0.4));
                    break;
                case Deco::AutumnTrees:
                    // The colour follows the item's number rather than a random draw, so both
                    // halves of a tree on the seam agree.
                    roundTree(cr, px, y, s,
                              i % 3 == 0   ? pal::red
                              : i % 3 == 1 ? pal::orange
                                           : pal::yellow);
                    break;
                case Deco::Pines:
                    pine(cr, px, y, s * 1.2, pal::darkGreen, true);
                    break;
                case Deco::SnowPines:
                    pine(cr, px, y, s * 1.1, mix(pal::darkGreen, l.color, 0.45), true);
                    break;
                case Deco::Cacti:
                    cactus(cr, px, y, s * 0.8, mix(pal::green, l.color, 0.35));
                    break;
                case Deco::Rocks:
                    ellipse(cr, px, y - s * 0.15, s * 0.4, s * 0.25);
                    shade(cr, darker(l.color, 0.15), 2);
                    break;
                case Deco::Houses:
                    house(cr, px, y, s * 0.9, mix(pal::purple, l.color, 0.5));
                    break;
                // Already handled by the early return; the case keeps the switch complete.
                case Deco::None:
                    break;
            }
        }
    }
}

// Paints from back to front: decoration, hill body, snow and outline. Each later step covers part
// of the earlier ones, so the order matters.
void drawLayer(Canvas& canvas, const Layer& l, const Theme& t, uint32_t seed) {
    cairo_t* cr = canvas.cr();
    // Builds the closed hill shape, with a point each 4 pixels along the top. It is a function
    // because filling clears the path and the snow clip needs the shape again.
    auto path = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, kLayerH);
        for (int x = 0; x <= kLayerW; x += 4)
            cairo_line_to(cr, x, hillLine(l, x / double(kLayerW), seed));
        cairo_line_to(cr, kLayerW, kLayerH);
        cairo_close_path(cr);
    };
    decorate(cr, l, t, seed + 1);  // behind the hill edge, so trees stand in the grass
    path();
    // The gradient starts at the row of a full-height hill, so the lightest colour falls on the
    // crests.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, l.base - l.amp, 0, kLayerH);
    Rgb top = lighter(l.color, t.night ? 0.06 : 0.12), bottom = darker(l.color, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Snow covers the rows above 62 percent of the hill height: base 230 and amp 220 put its lower
    // edge near row 94. The clip keeps it off the sky, and the restore lifts the clip again before
    // the outline is drawn.
    if (l.snowCaps) {
        cairo_save(cr);
        path();
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, kLayerW, l.base - l.amp * 0.62);
        setColor(cr, pal::snow, 0.95);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Soft outline along the hill line.
    cairo_new_path(cr);
    // This path stays open. Stroking the closed shape would also draw lines down the sides, which
    // would show as seams when the picture repeats.
    for (int x = 0; x <= kLayerW; x += 4) {
        double y = hillLine(l, x / double(kLayerW), seed);
        if (x == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    setColor(cr, darker(l.color, 0.35), 0.55);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawSky(Canvas& c, const Theme& t, uint32_t seed) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, c.height());
    cairo_pattern_add_color_stop_rgb(g, 0, t.skyTop.r, t.skyTop.g, t.skyTop.b);
    cairo_pattern_add_color_stop_rgb(g, 1, t.skyBottom.r, t.skyBottom.g, t.skyBottom.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    if (!t.night) return;
    Rng rng(seed);
    for (int i = 0; i < 90; ++i) {
        // Stars keep to the upper 70 percent of the sky.
        double x = rng.range(0, c.width()), y = rng.range(0, c.height() * 0.7);
        double r = rng.range(0.6, 1.8);
        circle(cr, x, y, r);
        setColor(cr, pal::white, rng.range(0.4, 0.95));
        cairo_fill(cr);
    }
}

void drawSun(Canvas& c, const Theme& t) {
    cairo_t* cr = c.cr();
    // On a 256 pixel canvas the disc has a radius of about 72. The glow starts inside it, at about
    // 57, and fades to nothing at 128, so it is not cut off at the middle of the picture's sides.
    double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() * 0.28;
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, r * 0.8, cx, cy, c.width() / 2.0);
    cairo_pattern_add_color_stop_rgba(glow, 0, t.sun.r, t.sun.g, t.sun.b, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, t.sun.r, t.sun.g, t.sun.b, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    circle(cr, cx, cy, r);
    shade(cr, t.sun, 0, 0.15);
    if (t.night) {  // craters of the moon
        // Offsets and radii are fractions of the disc's radius, and the three spots lie fully
        // inside it.
        for (auto [dx, dy, rr] :
             {std::tuple{-0.3, -0.2, 0.2}, {0.25, 0.2, 0.14}, {-0.1, 0.35, 0.1}}) {
            circle(cr, cx + dx * r, cy + dy * r, rr * r);
            setColor(cr, darker(t.sun, 0.12), 0.6);
            cairo_fill(cr);
        }
    }
}

void drawCloud(Canvas& c, const Theme& t, int shape) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    // Puffs as (x of width, y of height, radius of height).
    using Puff = std::tuple<double, double, double>;
    std::vector<Puff> puffs =
        shape == 0
            ? std::vector<Puff>{{0.25, 0.62, 0.3},
                                {0.45, 0.46, 0.4},
                                {0.68, 0.52, 0.33},
                                {0.84, 0.66, 0.22}}
            : std::vector<Puff>{
                  {0.22, 0.66, 0.24}, {0.4, 0.5, 0.34}, {0.6, 0.42, 0.38}, {0.8, 0.62, 0.26}};
    cairo_new_path(cr);
    // The puffs and the flat base are gathered into one path and filled once. Separate fills would
    // show darker overlaps, because the colour is partly transparent.
    for (auto [x, y, r] : puffs)
        circle(cr, x * w, y * h, r * h);
    roundedRect(cr, w * 0.12, h * 0.56, w * 0.78, h * 0.34, h * 0.17);
    // With the winding rule overlapping puffs merge; an even-odd fill would leave holes where they
    // cross.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Filling clears the path, so a copy is kept for the clip below. The copy belongs to this
    // function and is freed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    setColor(cr, t.cloud, t.night ? 0.75 : 0.97);
    cairo_fill(cr);
    // Shade the lower right, the light comes from the upper left.
    cairo_save(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    // The same puffs, moved right and down by a part of their radius, darken the cloud within its
    // own outline and leave the upper left rims bright.
    for (auto [x, y, r] : puffs) {
        circle(cr, x * w + r * h * 0.25, y * h + r * h * 0.3, r * h);
    }
    cairo_rectangle(cr, 0, h * 0.78, w, h);
    setColor(cr, darker(t.cloud, 0.12), 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_path_destroy(path);
}

}  // namespace

// The theme index wraps at 8 but the folder uses the value as given, so 8 would draw the meadow
// into Backgrounds/8/. The seed depends on the value alone: 3 gives 1051, and its layers use 1151,
// 1251 and 1351.
void drawBackground(Output& out, int value) {
    const Theme& t = kThemes[value & 7];
    std::string dir = "Backgrounds/" + std::to_string(value) + "/";
    uint32_t seed = 1000 + value * 17;
    {
        Canvas c(256, 512);
        drawSky(c, t, seed);
        out.picture(dir + "sky", c);
    }
    {
        Canvas c(256, 256);
        drawSun(c, t);
        // The file name changes with the theme, so a night set has a moon picture and no sun.
        out.picture(dir + (t.night ? "moon" : "sun"), c);
    }
    // These names follow the order of the theme's layers.
    const char* names[3] = {"far", "mid", "near"};
    for (int i = 0; i < 3; ++i) {
        Canvas c(kLayerW, kLayerH);
        drawLayer(c, t.layers[i], t, seed + 100 * (i + 1));
        out.picture(dir + names[i], c);
    }
    for (int k = 0; k < 2; ++k) {
        Canvas c(384, 192);
        drawCloud(c, t, k);
        out.picture(dir + "cloud" + std::to_string(k), c);
    }
}

// Parts are painted from back to front, with the propeller last and mostly transparent so that the
// nose shows through it.
void drawMenuScenery(Output& out) {
    // A small propeller plane flying right, 3.2 x 1.4 units.
    Canvas c(320, 140);
    cairo_t* cr = c.cr();
    smoothClosed(
        cr, {{20, 64}, {40, 30}, {58, 54}, {200, 50}, {262, 62}, {270, 84}, {200, 98}, {40, 88}},
        0.35);
    shade(cr, pal::red, 3.5);
    cairo_rectangle(cr, 60, 60, 120, 8);
    setColor(cr, pal::white);
    cairo_fill(cr);
    smoothClosed(cr, {{110, 72}, {190, 66}, {196, 78}, {120, 114}, {96, 112}}, 0.2);  // wing
    shade(cr, pal::white, 3);
    ellipse(cr, 180, 46, 26, 16);  // canopy
    shade(cr, pal::ice, 2.5, 0.2);
    circle(cr, 272, 74, 9);
    shade(cr, pal::yellow, 2.5);
    ellipse(cr, 282, 74, 5, 40);  // spinning propeller
    setColor(cr, pal::ink, 0.35);
    cairo_fill(cr);
    out.picture("Menu/plane", c);
}

}  // namespace assetgen
