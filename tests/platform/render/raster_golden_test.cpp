// The software rasterizer draws exactly the pixels it always has: each case draws a scene of
// triangles and compares a hash of the whole image with the hash of the image it drew when the
// case was written. A change that moves a single pixel changes the hash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/render/software_raster.h"
#include "platform/render/texture.h"

namespace {

using engine::Vertex;

constexpr int kW = 640, kH = 360;

struct Surface {
    SDL_Surface* s;
    const SDL_Rect* scissor = nullptr;  // what every draw into it is limited to
    Surface(int w, int h)
        : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    ~Surface() { SDL_FreeSurface(s); }
    uint32_t& at(int x, int y) {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
    }
};

// A picture with stripes, a gradient and (when asked) transparent borders.
void paint(Surface& t, bool alpha) {
    for (int y = 0; y < t.s->h; ++y)
        for (int x = 0; x < t.s->w; ++x) {
            uint32_t a =
                alpha ? (x < t.s->w / 8 || x > t.s->w * 7 / 8 ? 0u : (x * 37u) & 255u) : 255u;
            uint32_t r = x * 255u / t.s->w, g = y * 255u / t.s->h,
                     b = ((x / 4 + y / 4) & 1) ? 200u : 40u;
            t.at(x, y) = (a << 24) | (r << 16) | (g << 8) | b;
        }
}

struct Rng {
    uint32_t state;
    float next() {  // 0..1
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

SDL_Color rgba(int r, int g, int b, int a) {
    return {static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b),
            static_cast<Uint8>(a)};
}

struct Mesh {
    std::vector<Vertex> v;
    std::vector<int> i;
};

// A hilly strip of `quads` quads, as the ground is drawn: bottom and top corners per column.
Mesh strip(int quads, float base, float height, float uPer, float phase, SDL_Color c,
           bool shadeColumns = false) {
    Mesh m;
    for (int k = 0; k <= quads; ++k) {
        float x = -20 + (kW + 40.0f) * k / quads;
        float y = base + 30 * std::sin(x * 0.013f + phase);
        SDL_Color ck = shadeColumns ? rgba(c.r, (k * 23) & 255, c.b, c.a) : c;
        float u = std::fmod(x * uPer, 1.0f);
        m.v.push_back({{x, y + height}, ck, {u, 0.999f}});
        m.v.push_back({{x, y}, ck, {u, 0.0f}});
    }
    for (int a = 0; a + 3 < static_cast<int>(m.v.size()); a += 2)
        m.i.insert(m.i.end(), {a, a + 1, a + 3, a + 3, a + 2, a});
    return m;
}

// A hilly strip whose picture is laid over the world rather than along the strip, as the
// ground under the road is: texture coordinates follow x and y alone.
Mesh worldStrip(int quads, float base, float height, float phase, SDL_Color c) {
    Mesh m;
    for (int k = 0; k <= quads; ++k) {
        float x = -20 + (kW + 40.0f) * k / quads;
        float y = base + 30 * std::sin(x * 0.013f + phase);
        for (float yk : {y + height, y})
            m.v.push_back({{x, yk}, c, {(x + 20) / (kW + 41.0f), (yk + 40) / (kH + 121.0f)}});
    }
    for (int a = 0; a + 3 < static_cast<int>(m.v.size()); a += 2)
        m.i.insert(m.i.end(), {a, a + 1, a + 3, a + 3, a + 2, a});
    return m;
}

// Rotated squares like sprites.
Mesh quads(Rng& rng, int count, float size, SDL_Color c) {
    Mesh m;
    for (int k = 0; k < count; ++k) {
        float cx = rng.next() * kW, cy = rng.next() * kH, ang = rng.next() * 6.283f;
        float s = size * (0.3f + rng.next());
        int b = static_cast<int>(m.v.size());
        for (int q = 0; q < 4; ++q) {
            float a = ang + q * 1.5708f;
            m.v.push_back({{cx + s * std::cos(a), cy + s * std::sin(a)},
                           c,
                           {q == 1 || q == 2 ? 1.0f : 0.0f, q >= 2 ? 1.0f : 0.0f}});
        }
        m.i.insert(m.i.end(), {b, b + 1, b + 2, b + 2, b + 3, b});
    }
    return m;
}

// Upright pictures as backgrounds and panels are drawn: x0..x1 by y0..y1, corners in order.
Mesh upright(std::initializer_list<SDL_FRect> rects, SDL_Color c) {
    Mesh m;
    for (const SDL_FRect& r : rects) {
        int b = static_cast<int>(m.v.size());
        m.v.push_back({{r.x, r.y}, c, {0, 0}});
        m.v.push_back({{r.x + r.w, r.y}, c, {1, 0}});
        m.v.push_back({{r.x + r.w, r.y + r.h}, c, {1, 1}});
        m.v.push_back({{r.x, r.y + r.h}, c, {0, 1}});
        m.i.insert(m.i.end(), {b, b + 1, b + 2, b + 2, b + 3, b});
    }
    return m;
}

// Loose triangles of every size and colour, some far outside the image, some slivers.
Mesh loose(Rng& rng, int count, bool gradient) {
    Mesh m;
    for (int k = 0; k < count; ++k) {
        float cx = rng.next() * (kW + 200) - 100, cy = rng.next() * (kH + 200) - 100;
        float s = k % 7 == 0 ? 2000 : k % 5 == 0 ? 0.7f : 5 + rng.next() * 120;
        for (int q = 0; q < 3; ++q) {
            // One draw at a time, alpha first, so every compiler builds the same scene.
            int a = gradient ? static_cast<int>(rng.next() * 255) : 255;
            int b = static_cast<int>(rng.next() * 255);
            int g = static_cast<int>(rng.next() * 255);
            SDL_Color c = rgba(static_cast<int>(rng.next() * 255), g, b, a);
            if (!gradient && q > 0) c = m.v.back().color;
            float thin = k % 3 == 0 ? 0.05f : 1.0f;
            m.v.push_back({{cx + s * (rng.next() - 0.5f), cy + s * thin * (rng.next() - 0.5f)},
                           c,
                           {rng.next(), rng.next()}});
        }
        int b = static_cast<int>(m.v.size()) - 3;
        m.i.insert(m.i.end(), {b, b + 1, b + 2});
    }
    return m;
}

// Blended pictures are drawn as the game draws them, knowing where each line's texels are clear.
void draw(Surface& target, const SDL_Rect& clip, const Surface* tex, const Mesh& m, bool blend) {
    std::vector<engine::TexelReach> reach;
    if (tex && blend)
        reach = engine::Texture::fromSurface(SDL_DuplicateSurface(tex->s))->lineReach();
    engine::rasterizeTriangles(target.s, clip, tex ? tex->s : nullptr, m.v.data(),
                               static_cast<int>(m.v.size()), m.i.data(),
                               static_cast<int>(m.i.size()), blend, target.scissor,
                               reach.empty() ? nullptr : reach.data());
}

uint64_t hash(Surface& s) {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < s.s->h; ++y)
        for (int x = 0; x < s.s->w; ++x) {
            h ^= s.at(x, y);
            h *= 1099511628211ull;
        }
    return h;
}

struct Case {
    const char* name;
    uint64_t expected;
    std::function<void(Surface& target, const Surface& opaque, const Surface& alpha)> scene;
};

const SDL_Rect kAll{0, 0, kW, kH};

const Case kCases[] = {
    {"ground strips", 0xbd6415c340f76f8dull,
     [](Surface& t, const Surface& opaque, const Surface&) {
         draw(t, kAll, &opaque, strip(150, 120, 200, 0.004f, 0, rgba(255, 255, 255, 255)), false);
         draw(t, kAll, &opaque, strip(150, 230, 140, 0.011f, 1, rgba(255, 255, 255, 255)), false);
         draw(t, kAll, &opaque, strip(150, 200, 40, 0.007f, 2, rgba(255, 255, 255, 255)), false);
     }},
    {"tinted and shaded strips", 0xd461f0d06b37b649ull,
     [](Surface& t, const Surface& opaque, const Surface&) {
         draw(t, kAll, &opaque, strip(90, 100, 180, 0.006f, 0.5f, rgba(200, 150, 90, 255)), false);
         draw(t, kAll, &opaque, strip(40, 220, 90, 0.02f, 3, rgba(90, 0, 250, 255), true), false);
     }},
    {"ground laid over the world, plain and tinted", 0xac7d0ce2293bca20ull,
     [](Surface& t, const Surface& opaque, const Surface&) {
         draw(t, kAll, &opaque, worldStrip(80, 150, 200, 0, rgba(255, 255, 255, 255)), false);
         draw(t, kAll, &opaque, worldStrip(150, 250, 110, 2, rgba(230, 180, 120, 255)), false);
     }},
    {"translucent pictures and colours", 0xfd1c252bfcc64b64ull,
     [](Surface& t, const Surface& opaque, const Surface& alpha) {
         Rng rng{7};
         draw(t, kAll, &opaque, strip(60, 150, 150, 0.01f, 0, rgba(255, 255, 255, 255)), false);
         draw(t, kAll, &alpha, quads(rng, 60, 40, rgba(255, 255, 255, 255)), true);
         draw(t, kAll, &alpha, quads(rng, 30, 60, rgba(255, 120, 60, 160)), true);
         draw(t, kAll, nullptr, strip(20, 60, 50, 0, 1, rgba(30, 200, 90, 120)), true);
     }},
    {"turned pictures laid over the image, opaque in places", 0x94f3422d3a5a5cb2ull,
     [](Surface& t, const Surface& opaque, const Surface& alpha) {
         Rng rng{5};
         draw(t, kAll, &opaque, quads(rng, 40, 70, rgba(255, 255, 255, 255)), true);
         draw(t, kAll, &alpha, quads(rng, 40, 50, rgba(255, 255, 255, 255)), true);
     }},
    {"untextured triangles, flat and graded, clipped", 0x14a7de0a2a8d7c8aull,
     [](Surface& t, const Surface&, const Surface&) {
         Rng rng{11};
         draw(t, kAll, nullptr, loose(rng, 200, false), false);
         draw(t, SDL_Rect{50, 40, 400, 250}, nullptr, loose(rng, 200, true), true);
         draw(t, SDL_Rect{-30, 300, 5000, 100}, nullptr, loose(rng, 100, true), false);
     }},
    {"upright pictures stretched, shrunk, translucent and tinted", 0x816e26cb7df58ea4ull,
     [](Surface& t, const Surface& opaque, const Surface& alpha) {
         draw(t, kAll, &opaque,
              upright({{-3.3f, -2.6f, kW + 7.1f, kH + 5.2f}}, rgba(255, 255, 255, 255)), false);
         draw(t, kAll, &opaque, upright({{40.2f, 30.7f, 101.3f, 57.1f}}, rgba(120, 255, 60, 255)),
              false);
         draw(t, kAll, &alpha,
              upright({{-20, 100, 700, 190.5f}, {300.5f, 10, 37, 29}}, rgba(255, 255, 255, 255)),
              true);
         draw(t, kAll, &alpha, upright({{200, 150, 420, 300}}, rgba(255, 200, 90, 140)), true);
     }},
    {"textured loose triangles off the picture's edges", 0x1c8f145d6c75c09bull,
     [](Surface& t, const Surface& opaque, const Surface& alpha) {
         Rng rng{3};
         draw(t, kAll, &opaque, loose(rng, 150, true), false);
         draw(t, SDL_Rect{100, 0, 300, kH}, &alpha, loose(rng, 150, false), true);
     }},
};

void background(Surface& target) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            target.at(x, y) = 0xff000000u | static_cast<uint32_t>(x * 7 + y * 131);
}

TEST(RasterGolden, EveryCaseDrawsTheSamePixelsAsWhenItWasWritten) {
    Surface opaque(256, 128), alpha(64, 64);
    paint(opaque, false);
    paint(alpha, true);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Surface target(kW, kH);
        background(target);
        c.scene(target, opaque, alpha);
        uint64_t h = hash(target);
        EXPECT_EQ(h, c.expected) << std::hex << "0x" << h;
    }
}

// A translucent picture drawn one texel to a pixel over the image mixes every alpha with every
// channel value as the rounded formula says: colour = src * a + dst * (255 - a), alpha =
// a + dst alpha * (255 - a), each product divided by 255 to the nearest.
TEST(RasterGolden, TranslucentTexelsMixByTheRoundedFormulaForEveryAlphaAndValue) {
    Surface picture(256, 256), image(256, 256);
    auto dst = [](int x, int y) {
        return (uint32_t((x * 3 + y) & 255) << 24) | (uint32_t(255 - y) << 16) |
               (uint32_t((x ^ y) & 255) << 8) | uint32_t((x * 7 + y * 5) & 255);
    };
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            picture.at(x, y) = (uint32_t(x) << 24) | (uint32_t(y) << 16) |
                               (uint32_t(255 - y) << 8) | uint32_t((y * 3) & 255);
            image.at(x, y) = dst(x, y);
        }
    draw(image, {0, 0, 256, 256}, &picture, upright({{0, 0, 256, 256}}, rgba(255, 255, 255, 255)),
         true);
    auto mul = [](uint32_t a, uint32_t b) { return (a * b + 127) / 255; };
    int wrong = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            uint32_t s = picture.at(x, y), d = dst(x, y), a = s >> 24, inv = 255 - a;
            uint32_t want = d;
            if (a == 255) want = s;
            if (a > 0 && a < 255) {
                want = std::min(a + mul(d >> 24, inv), 255u) << 24;
                for (int shift : {16, 8, 0})
                    want |=
                        std::min(mul((s >> shift) & 255, a) + mul((d >> shift) & 255, inv), 255u)
                        << shift;
            }
            if (image.at(x, y) != want && wrong++ < 3)
                ADD_FAILURE() << "at " << x << "," << y << std::hex << ": 0x" << image.at(x, y)
                              << " instead of 0x" << want;
        }
    EXPECT_EQ(wrong, 0);
}

// A part of the image drawn again alone, with a scissor, gets exactly the pixels of the whole
// drawing there and leaves the rest untouched: odd places, one pixel, the image's edges, past
// them, and an empty one.
TEST(RasterGolden, AScissoredDrawingMatchesTheWholeDrawingInsideAndWritesNothingOutside) {
    Surface opaque(256, 128), alpha(64, 64);
    paint(opaque, false);
    paint(alpha, true);
    const SDL_Rect scissors[] = {{37, 21, 211, 97},    {0, 0, kW, 40},      {301, 150, 1, 1},
                                 {-50, 200, 120, 500}, {kW - 3, 0, 10, kH}, {100, 100, 0, 50}};
    for (const Case& c : kCases) {
        Surface whole(kW, kH);
        background(whole);
        c.scene(whole, opaque, alpha);
        for (const SDL_Rect& r : scissors) {
            SCOPED_TRACE(std::string(c.name) + " in " + std::to_string(r.x) + "," +
                         std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
                         std::to_string(r.h));
            Surface part(kW, kH);
            background(part);
            part.scissor = &r;
            c.scene(part, opaque, alpha);
            int wrong = 0, firstX = -1, firstY = -1;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                    uint32_t want = inside ? whole.at(x, y)
                                           : 0xff000000u | static_cast<uint32_t>(x * 7 + y * 131);
                    if (part.at(x, y) != want && wrong++ == 0) firstX = x, firstY = y;
                }
            EXPECT_EQ(wrong, 0) << "first at " << firstX << "," << firstY;
        }
    }
}

}  // namespace
