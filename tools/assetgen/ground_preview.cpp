/*
 * Reads the finished ground textures back from disk and paints five strips of hilly road with
 * them, one above the other, into a single PNG. For each pixel it works out a position in road
 * units, lays the underground and then the surface over a sky colour, and marks the line for the
 * wheels. The texture files must be written before it runs. A texture that cannot be loaded comes
 * out fully transparent, and the result tells only whether the PNG was saved.
 */
#include "ground_preview.h"

#include <cmath>
#include <string>

#include "canvas.h"

namespace assetgen {

namespace {

// Owns the loaded surface, which the destructor releases, so it must not be copied. s has to stay
// the first member, since the others are initialised from it.
struct Texture {
    cairo_surface_t* s;
    int w, h, stride;
    unsigned char* data;
    explicit Texture(const std::string& file)
        : s(cairo_image_surface_create_from_png(file.c_str())),
          w(cairo_image_surface_get_width(s)),
          h(cairo_image_surface_get_height(s)),
          stride(cairo_image_surface_get_stride(s)),
          data(cairo_image_surface_get_data(s)) {}
    ~Texture() { cairo_surface_destroy(s); }
    // u, v with v = 1 at the top row of the picture; repeats.
    uint32_t at(double u, double v) const {
        if (w <= 0 || h <= 0) return 0;
        int x = static_cast<int>(std::floor(u * w)) % w;
        int y = static_cast<int>(std::floor((1 - v) * h)) % h;
        // The remainder of a negative number is negative or zero in C++, so it is shifted up: u of
        // -0.25 at width 256 gives -64, then 192.
        if (x < 0) x += w;
        if (y < 0) y += h;
        return *reinterpret_cast<uint32_t*>(data + y * stride + x * 4);
    }
};

// Cairo's pixels hold colour already multiplied by alpha, so src is added as it is. Channel 100 at
// alpha 128 over 200 gives 100 + 99 = 199.
uint32_t over(uint32_t dst, uint32_t src) {
    uint32_t a = src >> 24;
    uint32_t out = 0;
    for (int sh = 0; sh < 32; sh += 8) {
        uint32_t s = (src >> sh) & 0xff, d = (dst >> sh) & 0xff;
        out |= std::min<uint32_t>(255, s + d * (255 - a) / 255) << sh;
    }
    return out;
}

}  // namespace

bool writeGroundPreview(const Output& out, const std::filesystem::path& file) {
    const char* pairs[][2] = {
        {"Grass", "Rocks"}, {"t1", "tl1"}, {"t2", "KarZemin"}, {"t5", "tl2"}, {"Tavan", "Rocks"}};
    const int width = 1280, rowH = 260, ppu = 32;
    Canvas sheet(width, rowH * 5);
    cairo_surface_flush(sheet.surface());
    unsigned char* data = cairo_image_surface_get_data(sheet.surface());
    int stride = cairo_image_surface_get_stride(sheet.surface());
    for (int p = 0; p < 5; ++p) {
        Texture surf((out.root() / ("Textures/" + std::string(pairs[p][0]) + ".png")).string());
        Texture under((out.root() / ("Textures/" + std::string(pairs[p][1]) + ".png")).string());
        bool ceiling = p == 4;
        for (int X = 0; X < width; ++X) {
            double x = 100.0 + X / static_cast<double>(ppu);
            double road = 3 + 1.6 * std::sin(x * 0.25) + 0.6 * std::sin(x * 0.9);
            for (int Y = 0; Y < rowH; ++Y) {
                double y = (rowH - Y) / static_cast<double>(ppu);
                uint32_t c = 0xff9fd8f5;
                double alt = 6;
                bool inUnder = ceiling ? (y >= road + 1 && y <= road + 1 + alt)
                                       : (y >= road + 1 - alt && y <= road + 1);
                if (inUnder) c = over(c, under.at(x * 32 / under.w, y * 32 / under.h));
                if (y >= road && y <= road + 2) c = over(c, surf.at(x / surf.w, (y - road) / 2));
                double line = ceiling ? road + 1.34 - 0.59 : road + 1.34;
                if (std::abs(y - line) < 0.5 / ppu) c = 0xffff00ff;
                *reinterpret_cast<uint32_t*>(data + (p * rowH + Y) * stride + X * 4) = c;
            }
        }
    }
    cairo_surface_mark_dirty(sheet.surface());
    return cairo_surface_write_to_png(sheet.surface(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace assetgen
