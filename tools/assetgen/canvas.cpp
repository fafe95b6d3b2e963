/*
 * Wraps a cairo image surface and offers the drawing helpers used on it. The shape functions add
 * outlines to the current path, and shade() or flatOutlined() then fill and consume that path, so
 * a shape has to come before its colour. Gloss, shadow and text paint at once by themselves.
 * PixelWriter bypasses cairo and edits the same pixels directly, so it has to be finished before
 * cairo draws again.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Splits 0xRRGGBB into parts from 0 to 1: 0x4fb0ee gives about 0.31, 0.69 and 0.93.
Rgb hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// A t of 0 gives a and 1 gives b. Values outside that range are not clamped.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb lighter(Rgb c, double t) {
    return mix(c, {1, 1, 1}, t);
}
Rgb darker(Rgb c, double t) {
    return mix(c, {0, 0, 0}, t);
}

// The context is made from the surface, so surface_ has to be declared before cr_ in the class.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void setColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Fills the current path with a gradient spanning its bounding box, light at the upper left. A 100
// by 40 box at the origin gets a gradient from (0, 0) to (55, 40). An empty or missing outline
// width of 0 means fill alone.
void shade(cairo_t* cr, Rgb base, double outline, double contrast) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.55, y1);
    Rgb hi = lighter(base, contrast);
    Rgb lo = darker(base, contrast * 0.75);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    if (outline > 0) {
        // Preserving the path lets the stroke follow the same shape.
        cairo_fill_preserve(cr);
        Rgb line = mix(darker(base, 0.55), pal::ink, 0.5);
        setColor(cr, line, 0.92);
        cairo_set_line_width(cr, outline);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_pattern_destroy(g);
}

void flatOutlined(cairo_t* cr, Rgb fill, double outline) {
    setColor(cr, fill);
    if (outline > 0) {
        cairo_fill_preserve(cr);
        setColor(cr, mix(darker(fill, 0.55), pal::ink, 0.5), 0.92);
        cairo_set_line_width(cr, outline);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

// Scales a unit circle to the given box, so one radial gradient serves wide and tall highlights.
// Its centre is shifted to the upper left.
void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* g = cairo_pattern_create_radial(-0.2, -0.3, 0.05, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, pal::ink.r, pal::ink.g, pal::ink.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, pal::ink.r, pal::ink.g, pal::ink.b, 0);
    cairo_set_source(cr, g);
    // The gradient reaches zero alpha exactly at this edge, so no rim shows.
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side: a 10 by 40 box asked for 8 gets 5, as larger
    // corners would overlap.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    // Starting a sub-path prevents a line from the previous point and lets several shapes share
    // one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The scale is undone before the caller strokes; otherwise the line width would be stretched
    // too.
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between outer and inner radius. Five points give ten corners 36
        // degrees apart, the first straight up when turn is 0.
        double a = -M_PI / 2 + turn + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.42);
    // Two mirrored curves run from the lower tip to the notch and back.
    cairo_curve_to(cr, cx - s * 0.62, cy - s * 0.02, cx - s * 0.5, cy - s * 0.56, cx,
                   cy - s * 0.28);
    cairo_curve_to(cr, cx + s * 0.5, cy - s * 0.56, cx + s * 0.62, cy - s * 0.02, cx,
                   cy + s * 0.42);
    cairo_close_path(cr);
}

void outlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill,
                  double outline) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Centres the visible ink rather than the advance width, which is why the bearings are
    // subtracted.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    if (outline > 0) {
        setColor(cr, pal::ink, 0.9);
        // The fill covers the inner half of the stroke, so the width is doubled to leave the
        // requested outline visible.
        cairo_set_line_width(cr, outline * 2);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace assetgen

namespace assetgen {

// Pending cairo drawing is flushed before the pixel pointer is taken. The canvas must outlive the
// writer.
PixelWriter::PixelWriter(Canvas& canvas)
    : canvas_(canvas),
      data_(
          (cairo_surface_flush(canvas.surface()), cairo_image_surface_get_data(canvas.surface()))),
      stride_(cairo_image_surface_get_stride(canvas.surface())) {}

// Tells cairo that the pixels changed behind its back.
PixelWriter::~PixelWriter() {
    cairo_surface_mark_dirty(canvas_.surface());
}

// Stores premultiplied colour, as ARGB32 requires: (1, 0.5, 0) at alpha 0.5 becomes bytes 128, 64
// and 0 with alpha 128. The coordinates must lie inside the canvas.
void PixelWriter::set(int x, int y, Rgba c) {
    double a = std::clamp(c.a, 0.0, 1.0);
    auto byte = [a](double v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a * 255.0));
    };
    uint32_t px = (static_cast<uint32_t>(std::lround(a * 255.0)) << 24) | (byte(c.r) << 16) |
                  (byte(c.g) << 8) | byte(c.b);
    *reinterpret_cast<uint32_t*>(data_ + y * stride_ + x * 4) = px;
}

Rgba PixelWriter::get(int x, int y) const {
    uint32_t px = *reinterpret_cast<const uint32_t*>(data_ + y * stride_ + x * 4);
    double a = (px >> 24) / 255.0;
    // A clear pixel holds no colour to recover, and dividing by its alpha would fail.
    if (a <= 0) return {};
    return {((px >> 16) & 0xff) / 255.0 / a, ((px >> 8) & 0xff) / 255.0 / a,
            (px & 0xff) / 255.0 / a, a};
}

}  // namespace assetgen
