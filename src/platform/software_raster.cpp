/*
 * Fills indexed triangles into a 32-bit image on the CPU, with optional texture, tint and alpha
 * blending. rasterizeTriangles limits the clip to the image and turns each usable triangle into a
 * Prepared: its row range, edge slopes, attribute planes and the pixel loop that suits it. Drawing
 * starts after the whole list is prepared and goes band by band, in index order within a band, so
 * overlaps come out as if the triangles were drawn one by one. A pixel belongs to a triangle when
 * its centre does, a rule that prepare applies to rows and walk to columns.
 */
#include "platform/software_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// A quantity that varies linearly over the triangle: value = base + dx * x + dy * y.
struct Plane {
    float base = 0, dx = 0, dy = 0;
    float at(float x, float y) const { return base + dx * x + dy * y; }
};

struct Setup {
    float x[3], y[3];
    float inverseArea;
    // Needs inverseArea, one over twice the signed area, to be set. For corners (0,0), (10,0),
    // (0,10) with values 0, 200, 0 the area term is 100, so dx = 200 * 10 / 100 = 20 and dy = 0;
    // at x = 5 the plane gives 100.
    Plane make(float a0, float a1, float a2) const {
        // Solve for the plane through (x_i, y_i, a_i).
        float dx = ((a1 - a0) * (y[2] - y[0]) - (a2 - a0) * (y[1] - y[0])) * inverseArea;
        float dy = ((a2 - a0) * (x[1] - x[0]) - (a1 - a0) * (x[2] - x[0])) * inverseArea;
        return {a0 - dx * x[0] - dy * y[0], dx, dy};
    }
};

// Multiplies two values of 0..255 as if they were fractions of 255, rounded to nearest: 128 * 128
// gives 16511 / 255 = 64. A factor of 255 returns the other value unchanged.
inline uint32_t mul8(uint32_t a, uint32_t b) {
    return (a * b + 127) / 255;
}

inline uint32_t shade(uint32_t texel, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    uint32_t ta = texel >> 24, tr = (texel >> 16) & 0xff, tg = (texel >> 8) & 0xff,
             tb = texel & 0xff;
    return (mul8(ta, a) << 24) | (mul8(tr, r) << 16) | (mul8(tg, g) << 8) | mul8(tb, b);
}

// Source colours are not premultiplied, so they are weighted by their alpha here. Both early
// returns give what the formula would and save its work. At alpha 128, red 200 over red 100
// becomes 100 + 50 = 150.
inline uint32_t blendOver(uint32_t src, uint32_t dst) {
    uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    uint32_t inv = 255 - sa;
    uint32_t r = mul8((src >> 16) & 0xff, sa) + mul8((dst >> 16) & 0xff, inv);
    uint32_t g = mul8((src >> 8) & 0xff, sa) + mul8((dst >> 8) & 0xff, inv);
    uint32_t b = mul8(src & 0xff, sa) + mul8(dst & 0xff, inv);
    uint32_t a = sa + mul8(dst >> 24, inv);
    return (std::min(a, 255u) << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) |
           std::min(b, 255u);
}

struct TextureView {
    const uint8_t* texels = nullptr;
    int pitch = 0, maxX = 0, maxY = 0;
    // u and v are texel positions with 16 fraction bits: 98304 is 1.5 and picks column 1.
    // Positions outside the picture take its edge texel, so there is no wrapping and no read past
    // the image.
    uint32_t texel(int32_t u, int32_t v) const {
        int tx = std::clamp(u >> 16, 0, maxX), ty = std::clamp(v >> 16, 0, maxY);
        return reinterpret_cast<const uint32_t*>(texels + ty * pitch)[tx];
    }
};

// Clamps before the cast, because converting a negative float to an unsigned integer is undefined;
// interpolated colours can drift slightly outside 0..255.
inline uint32_t toByte(float f) {
    return static_cast<uint32_t>(std::clamp(f, 0.0f, 255.0f));
}

// What one triangle needs for its rows: corners sorted by y, the attribute planes.
struct Rows {
    float tx, ty, mx, my, bx, by;
    float longSlope, upperSlope, lowerSlope;
    int row0, row1, middleRow;
    Plane pr, pg, pb, pa, pu, pv;
    SDL_Color c;
};

// ceil without the library call (the row loop does two per row).
inline int ceilInt(float a) {
    int i = static_cast<int>(a);
    return i + (a > static_cast<float>(i));
}

// Only casts: the scaling by 65536 is already in the planes that prepare made. The limits stay
// inside the range of int32_t, where the cast is defined.
inline int32_t fixed(float f) {
    return static_cast<int32_t>(std::clamp(f, -2e9f, 2e9f));
}

// The row walk and pixel loop for each combination, so the inner loop carries no decisions.
template <bool Textured, bool Uniform, bool White, bool Blend>
void walk(SDL_Surface* target, const SDL_Rect& clip, const TextureView& tex, const Rows& t,
          int firstRow, int endRow) {
    // Target and texture pixels are handled as 32-bit words with alpha in the top byte, then red,
    // green and blue.
    const uint32_t flat =
        (uint32_t(t.c.a) << 24) | (uint32_t(t.c.r) << 16) | (uint32_t(t.c.g) << 8) | t.c.b;
    const int32_t du = Textured ? fixed(t.pu.dx) : 0, dv = Textured ? fixed(t.pv.dx) : 0;
    auto* base = static_cast<uint8_t*>(target->pixels);
    const int left = clip.x, right = clip.x + clip.w;
    for (int row = firstRow; row < endRow; ++row) {
        float yc = row + 0.5f;
        float xLong = t.tx + (yc - t.ty) * t.longSlope;
        float xShort = row < t.middleRow ? t.tx + (yc - t.ty) * t.upperSlope
                                         : t.mx + (yc - t.my) * t.lowerSlope;
        // The long edge can lie on either side of the middle corner, so left and right are sorted
        // out again for each row.
        float xl = std::max(std::min(xLong, xShort), -1.0f);
        float xr = std::min(std::max(xLong, xShort), 1e6f);
        // Covers the pixels whose centres lie from xl up to, but not including, xr: 2.5 to 5.5
        // gives columns 2, 3 and 4. Two triangles sharing an edge therefore don't both blend the
        // pixels along it.
        int x0 = std::max(ceilInt(xl - 0.5f), left);
        int x1 = std::min(ceilInt(xr - 0.5f), right);
        if (x0 >= x1) continue;
        float xc = x0 + 0.5f;
        uint32_t* out = reinterpret_cast<uint32_t*>(base + row * target->pitch);
        int32_t u = 0, v = 0;
        // The planes are evaluated once, at the first pixel's centre; along the row the values
        // then grow by the plane's dx per pixel, which needs only additions.
        if constexpr (Textured) u = fixed(t.pu.at(xc, yc)), v = fixed(t.pv.at(xc, yc));
        float r = 0, g = 0, b = 0, a = 0;
        if constexpr (!Uniform)
            r = t.pr.at(xc, yc), g = t.pg.at(xc, yc), b = t.pb.at(xc, yc), a = t.pa.at(xc, yc);
        for (int x = x0; x < x1; ++x) {
            uint32_t cr = t.c.r, cg = t.c.g, cb = t.c.b, ca = t.c.a;
            if constexpr (!Uniform) {
                cr = toByte(r), cg = toByte(g), cb = toByte(b), ca = toByte(a);
                r += t.pr.dx, g += t.pg.dx, b += t.pb.dx, a += t.pa.dx;
            }
            uint32_t src;
            if constexpr (Textured) {
                uint32_t texel = tex.texel(u, v);
                u += du, v += dv;
                if constexpr (White)
                    src = texel;
                else
                    src = shade(texel, cr, cg, cb, ca);
            } else if constexpr (Uniform) {
                src = flat;
            } else {
                src = (ca << 24) | (cr << 16) | (cg << 8) | cb;
            }
            if constexpr (Blend)
                out[x] = blendOver(src, out[x]);
            else
                out[x] = src;
        }
    }
}

using Walk = void (*)(SDL_Surface*, const SDL_Rect&, const TextureView&, const Rows&, int, int);

// White is tested first because it is a special case of uniform: shading with 255 changes nothing,
// so the texel is used as it is. Without a texture white needs no loop of its own, since the flat
// colour covers it.
Walk pickWalk(bool textured, bool uniform, bool white, bool blend) {
    if (textured) {
        if (white) return blend ? walk<true, true, true, true> : walk<true, true, true, false>;
        if (uniform) return blend ? walk<true, true, false, true> : walk<true, true, false, false>;
        return blend ? walk<true, false, false, true> : walk<true, false, false, false>;
    }
    if (uniform) return blend ? walk<false, true, false, true> : walk<false, true, false, false>;
    return blend ? walk<false, false, false, true> : walk<false, false, false, false>;
}

// Holds values only, with no pointers to the vertices, so it can be copied into the list and drawn
// later.
struct Prepared {
    Rows rows;
    Walk walk;
};

bool prepare(const SDL_Rect& clip, const SDL_Surface* tex, const Vertex* v[3], bool blend,
             Prepared& out) {
    Setup s;
    for (int i = 0; i < 3; ++i)
        s.x[i] = v[i]->position.x, s.y[i] = v[i]->position.y;
    float area = (s.x[1] - s.x[0]) * (s.y[2] - s.y[0]) - (s.x[2] - s.x[0]) * (s.y[1] - s.y[0]);
    // Drops triangles too thin to divide by. The negated comparison also rejects an area that is
    // not a number. The area's sign is kept, so both windings are drawn.
    if (!(std::abs(area) > 1e-6f)) return false;
    s.inverseArea = 1 / area;

    Rows& t = out.rows;
    int order[3] = {0, 1, 2};
    // Only the indices are sorted. Setup keeps the corners in the caller's order, which make
    // relies on to match x and y with the values of v[0], v[1] and v[2].
    std::sort(order, order + 3, [&](int i, int j) { return s.y[i] < s.y[j]; });
    t.tx = s.x[order[0]], t.ty = s.y[order[0]];
    t.mx = s.x[order[1]], t.my = s.y[order[1]];
    t.bx = s.x[order[2]], t.by = s.y[order[2]];
    if (!(t.ty < 1e7f && t.by > -1e7f)) return false;  // far off (or not a number)
    // Rows follow the pixel-centre rule too: from y 1.2 to 4.6 they are 1 to 4, with row1 = 5 as
    // the end. The inner limits keep both casts within the range of int.
    t.row0 = std::max(static_cast<int>(std::ceil(std::max(t.ty, -1.0f) - 0.5f)), clip.y);
    t.row1 = std::min(static_cast<int>(std::ceil(std::min(t.by, 1e6f) - 0.5f)), clip.y + clip.h);
    if (t.row0 >= t.row1) return false;
    t.middleRow = static_cast<int>(std::ceil(std::clamp(t.my, -1.0f, 1e6f) - 0.5f));
    // Cannot divide by zero, since a triangle without height has already returned. Each edge is
    // followed from its upper end, so neighbours that share it compute the same x.
    t.longSlope = (t.bx - t.tx) / (t.by - t.ty);
    // With a flat top or bottom the slope left at 0 goes unused, because middleRow then falls on
    // the first row or on the end row.
    t.upperSlope = t.my > t.ty ? (t.mx - t.tx) / (t.my - t.ty) : 0;
    t.lowerSlope = t.by > t.my ? (t.bx - t.mx) / (t.by - t.my) : 0;

    bool uniform = SDL_memcmp(&v[0]->color, &v[1]->color, sizeof(SDL_Color)) == 0 &&
                   SDL_memcmp(&v[0]->color, &v[2]->color, sizeof(SDL_Color)) == 0;
    t.c = v[0]->color;
    bool white = uniform && t.c.r == 255 && t.c.g == 255 && t.c.b == 255 && t.c.a == 255;
    if (!uniform) {
        t.pr = s.make(v[0]->color.r, v[1]->color.r, v[2]->color.r);
        t.pg = s.make(v[0]->color.g, v[1]->color.g, v[2]->color.g);
        t.pb = s.make(v[0]->color.b, v[1]->color.b, v[2]->color.b);
        t.pa = s.make(v[0]->color.a, v[1]->color.a, v[2]->color.a);
    }
    if (tex) {
        // Scales texture coordinates to texels with 16 fraction bits: 0.5 on a picture 64 wide
        // becomes 32 * 65536 = 2097152.
        float tw = static_cast<float>(tex->w) * 65536.0f,
              th = static_cast<float>(tex->h) * 65536.0f;
        t.pu = s.make(v[0]->tex_coord.x * tw, v[1]->tex_coord.x * tw, v[2]->tex_coord.x * tw);
        t.pv = s.make(v[0]->tex_coord.y * th, v[1]->tex_coord.y * th, v[2]->tex_coord.y * th);
    }
    out.walk = pickWalk(tex != nullptr, uniform, white, blend);
    return true;
}

// Rows are drawn in bands of this many, every triangle's part of a band before the next band:
// thin tall triangles (ground strips) then reuse the cached lines of the image instead of
// walking down it once per triangle.
constexpr int kBand = 32;

}  // namespace

void rasterizeTriangles(SDL_Surface* target, const SDL_Rect& clipIn, const SDL_Surface* texture,
                        const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                        bool blend) {
    SDL_Rect bounds{0, 0, target->w, target->h}, clip;
    // After this the clip lies inside the target, which is what keeps walk from writing outside
    // the pixels.
    if (!SDL_IntersectRect(&clipIn, &bounds, &clip)) return;
    // Kept between calls to reuse its memory, one list per thread; it must be cleared before each
    // use.
    thread_local std::vector<Prepared> prepared;
    prepared.clear();
    int top = clip.y + clip.h, bottom = clip.y;
    const Vertex* v[3];
    // One or two indices left over at the end are ignored.
    for (int t = 0; t + 2 < indexCount; t += 3) {
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            int i = indices[t + k];
            // Once an index is out of range, ok stays false and the whole triangle is skipped; no
            // vertex is read through a bad index.
            ok = ok && i >= 0 && i < vertexCount;
            if (ok) v[k] = &vertices[i];
        }
        Prepared p;
        if (ok && prepare(clip, texture, v, blend, p)) {
            top = std::min(top, p.rows.row0);
            bottom = std::max(bottom, p.rows.row1);
            prepared.push_back(p);
        }
    }
    if (prepared.empty()) return;
    TextureView view;
    if (texture)
        view = {static_cast<const uint8_t*>(texture->pixels), texture->pitch, texture->w - 1,
                texture->h - 1};
    // Locks only when there is something to draw, so the early returns above have nothing to
    // unlock.
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    // Rows 10 to 70 make the bands 10..41 and 42..69. Each triangle is cut to the band, and those
    // that miss it are passed over.
    for (int band = top; band < bottom; band += kBand) {
        int bandEnd = std::min(band + kBand, bottom);
        for (const Prepared& p : prepared) {
            int r0 = std::max(p.rows.row0, band), r1 = std::min(p.rows.row1, bandEnd);
            if (r0 < r1) p.walk(target, clip, view, p.rows, r0, r1);
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

}  // namespace engine
