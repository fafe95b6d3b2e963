#pragma once
// Drawing helpers shared by every picture: the palette, a cairo canvas, the soft cartoon shading
// (light from the upper left, darker soft outline) and a few path shapes.

#include <cairo.h>

#include <cstdint>
#include <string>

namespace assetgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb hex(uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t);  // towards white
Rgb darker(Rgb c, double t);   // towards black

// The one palette every picture draws from.
namespace pal {
inline const Rgb ink = hex(0x3a2e3f);  // outline ink, a soft dark plum
inline const Rgb white = hex(0xfffdf6);
inline const Rgb red = hex(0xe8483b);
inline const Rgb orange = hex(0xf58a2e);
inline const Rgb yellow = hex(0xfcc93a);
inline const Rgb gold = hex(0xf5b82a);
inline const Rgb lime = hex(0x9bd447);
inline const Rgb green = hex(0x5cb84a);
inline const Rgb darkGreen = hex(0x2f7d43);
inline const Rgb teal = hex(0x33b5a5);
inline const Rgb sky = hex(0x6ec6f0);
inline const Rgb blue = hex(0x3a86d6);
inline const Rgb navy = hex(0x27406e);
inline const Rgb purple = hex(0x8e5cc6);
inline const Rgb pink = hex(0xf27ba5);
inline const Rgb brown = hex(0x9a6234);
inline const Rgb darkBrown = hex(0x5e3a22);
inline const Rgb sand = hex(0xf0cf86);
inline const Rgb stone = hex(0xa9a7b0);
inline const Rgb darkStone = hex(0x6b6a78);
inline const Rgb snow = hex(0xf4f8ff);
inline const Rgb ice = hex(0xbfe3f6);
inline const Rgb rubber = hex(0x35323c);
inline const Rgb metal = hex(0xc9ced8);
inline const Rgb skin = hex(0xf6c79b);
}  // namespace pal

// An ARGB32 picture with its drawing context.
class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// Fills the current path with the base colour lit from the upper left and strokes it with a soft
// darker outline of the given width (0: no outline). The path is consumed.
void shade(cairo_t* cr, Rgb base, double outline = 3.0, double contrast = 0.28);
// Fills the current path flat, then outlines it. The path is consumed.
void flatOutlined(cairo_t* cr, Rgb fill, double outline = 3.0);
// A soft white gloss ellipse in the upper left part of a box.
void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.35);
// A soft shadow ellipse (for things standing on something).
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.25);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turn = 0);
void heartPath(cairo_t* cr, double cx, double cy, double size);

// Centred text in DejaVu Sans Bold with a dark outline, used for digits and signs on pictures.
void outlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill,
                  double outline = 3.0);

}  // namespace assetgen

namespace assetgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

// Per-pixel access to a canvas (straight, not premultiplied, alpha). Call flush before and
// mark-dirty after a run of pixel writes; PixelWriter does both.
class PixelWriter {
  public:
    explicit PixelWriter(Canvas& canvas);
    ~PixelWriter();
    void set(int x, int y, Rgba c);
    Rgba get(int x, int y) const;

  private:
    Canvas& canvas_;
    unsigned char* data_;
    int stride_;
};

}  // namespace assetgen
