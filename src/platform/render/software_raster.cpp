#include "platform/render/software_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    Plane make(float a0, float a1, float a2) const {
        // Solve for the plane through (x_i, y_i, a_i).
        float dx = ((a1 - a0) * (y[2] - y[0]) - (a2 - a0) * (y[1] - y[0])) * inverseArea;
        float dy = ((a2 - a0) * (x[1] - x[0]) - (a1 - a0) * (x[2] - x[0])) * inverseArea;
        return {a0 - dx * x[0] - dy * y[0], dx, dy};
    }
};

inline uint32_t mul8(uint32_t a, uint32_t b) {
    return (a * b + 127) / 255;
}

inline uint32_t shade(uint32_t texel, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    uint32_t ta = texel >> 24, tr = (texel >> 16) & 0xff, tg = (texel >> 8) & 0xff,
             tb = texel & 0xff;
    return (mul8(ta, a) << 24) | (mul8(tr, r) << 16) | (mul8(tg, g) << 8) | mul8(tb, b);
}

#if defined(__SSE2__)
// (x + 127) / 255 for x up to 255 * 255, on eight 16-bit lanes (the same for every such x).
inline __m128i div255(__m128i x) {
    __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
#endif

inline uint32_t blendOver(uint32_t src, uint32_t dst) {
    uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    uint32_t inv = 255 - sa;
#if defined(__SSE2__)
    // The four channels at once: the colours weighed by the picture's alpha, its alpha whole.
    const __m128i zero = _mm_setzero_si128();
    __m128i s = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(src)), zero);
    __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(dst)), zero);
    const auto w = static_cast<short>(sa);
    const __m128i sw = _mm_setr_epi16(w, w, w, 255, 0, 0, 0, 0);
    const __m128i dw = _mm_set1_epi16(static_cast<short>(inv));
    __m128i mixed = _mm_add_epi16(div255(_mm_mullo_epi16(s, sw)), div255(_mm_mullo_epi16(d, dw)));
    mixed = _mm_min_epi16(mixed, _mm_set1_epi16(255));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
#else
    uint32_t r = mul8((src >> 16) & 0xff, sa) + mul8((dst >> 16) & 0xff, inv);
    uint32_t g = mul8((src >> 8) & 0xff, sa) + mul8((dst >> 8) & 0xff, inv);
    uint32_t b = mul8(src & 0xff, sa) + mul8(dst & 0xff, inv);
    uint32_t a = sa + mul8(dst >> 24, inv);
    return (std::min(a, 255u) << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) |
           std::min(b, 255u);
#endif
}

struct TextureView {
    const uint8_t* texels = nullptr;
    int pitch = 0, maxX = 0, maxY = 0;
    const TexelReach* lines = nullptr;  // where each line's texels are not clear, when known
    template <bool Clamp>
    uint32_t texel(int32_t u, int32_t v) const {
        int tx = u >> 16, ty = v >> 16;
        if constexpr (Clamp) tx = std::clamp(tx, 0, maxX), ty = std::clamp(ty, 0, maxY);
        return reinterpret_cast<const uint32_t*>(texels + ty * pitch)[tx];
    }
    // Whether every texel position from (u, v) over n steps lies inside the picture.
    bool holds(int32_t u, int32_t v, int32_t du, int32_t dv, int n) const {
        int64_t u1 = u + int64_t(du) * (n - 1), v1 = v + int64_t(dv) * (n - 1);
        auto in = [](int64_t a, int max) { return a >= 0 && (a >> 16) <= max; };
        return in(u, maxX) && in(u1, maxX) && in(v, maxY) && in(v1, maxY);
    }
};

inline uint32_t toByte(float f) {
    return static_cast<uint32_t>(std::clamp(f, 0.0f, 255.0f));
}

// What one triangle needs for its rows: corners sorted by y, the attribute planes.
// A convex polygon of three or four corners ready for its rows: the edges that bound each row
// (horizontal ones never do), the attribute planes, and the pixel loop that suits it.
struct Edge {
    float x0, y0, y1, slope;  // crosses rows with centre in [y0, y1)
};

struct Polygon;
// The columns [left, right) a drawing may write (the scissor's, or the whole image's).
struct Columns {
    int left, right;
};
using Walk = void (*)(SDL_Surface*, const SDL_Rect&, const Columns&, const TextureView&,
                      const Polygon&, int, int);

// Rows over which the same two edges bound the polygon.
struct Section {
    int row0, row1;
    uint8_t a, b;  // edge indices, a < b
};

struct Polygon {
    Edge edges[4];
    int edgeCount = 0;
    int row0 = 0, row1 = 0;
    Section sections[4];
    int sectionCount = -1;  // -1: rows find their edges one by one
    Plane pr, pg, pb, pa, pu, pv;
    SDL_Color c;
    bool uniform = true;
    Walk walk = nullptr;
};

// ceil without the library call (the row loop does two per row).
inline int ceilInt(float a) {
    int i = static_cast<int>(a);
    return i + (a > static_cast<float>(i));
}

inline int32_t fixed(float f) {
    return static_cast<int32_t>(std::clamp(f, -2e9f, 2e9f));
}

#if defined(__SSE2__)
// fixed() on four lanes, not-a-number included.
inline __m128i fixed4(__m128 f) {
    return _mm_cvttps_epi32(_mm_min_ps(_mm_set1_ps(2e9f), _mm_max_ps(_mm_set1_ps(-2e9f), f)));
}
#endif

struct Span {
    uint32_t* out;
    int x0, x1;
    int32_t u, v, du, dv;
    float r, g, b, a;
};

// The colour of one pixel before blending, from its texel (when textured) and the colours.
template <bool Textured, bool Uniform, bool White>
inline uint32_t source(uint32_t texel, const Polygon& t, uint32_t flat, Span& s) {
    uint32_t cr = t.c.r, cg = t.c.g, cb = t.c.b, ca = t.c.a;
    if constexpr (!Uniform) {
        cr = toByte(s.r), cg = toByte(s.g), cb = toByte(s.b), ca = toByte(s.a);
        s.r += t.pr.dx, s.g += t.pg.dx, s.b += t.pb.dx, s.a += t.pa.dx;
    }
    if constexpr (Textured) {
        if constexpr (White)
            return texel;
        else
            return shade(texel, cr, cg, cb, ca);
    } else if constexpr (Uniform) {
        return flat;
    } else {
        return (ca << 24) | (cr << 16) | (cg << 8) | cb;
    }
}

template <bool Blend>
inline void put(uint32_t* out, uint32_t src) {
    if constexpr (Blend) {
        // Clear texels leave the image as it is, opaque ones cover it: only the rest mixes.
        uint32_t sa = src >> 24;
        if (sa == 0) return;
        *out = sa == 255 ? src : blendOver(src, *out);
    } else {
        *out = src;
    }
}

// A picture laid over the image along one line of its texels, four pixels at a time: where all
// four texels are opaque they are simply written, where all four are clear nothing is, and only
// the rest mixes pixel by pixel. Returns the first column left (and moves u past the others).
inline int blendFours(uint32_t* out, int x, int x1, const uint32_t* line, int64_t& u, int64_t du) {
    for (; x + 4 <= x1; x += 4, u += 4 * du) {
        const uint32_t t0 = line[u >> 16], t1 = line[(u + du) >> 16], t2 = line[(u + 2 * du) >> 16],
                       t3 = line[(u + 3 * du) >> 16];
        if (((t0 & t1 & t2 & t3) >> 24) == 255) {
            out[x] = t0, out[x + 1] = t1, out[x + 2] = t2, out[x + 3] = t3;
        } else if (((t0 | t1 | t2 | t3) >> 24) != 0) {
            put<true>(out + x, t0), put<true>(out + x + 1, t1);
            put<true>(out + x + 2, t2), put<true>(out + x + 3, t3);
        }
    }
    return x;
}

// The same for a row that crosses lines of texels: `next()` gives the texel of each pixel in
// turn, stepping its position as the pixel loop does.
template <typename Next>
inline int blendFours(uint32_t* out, int x, int x1, Next&& next) {
    for (; x + 4 <= x1; x += 4) {
        const uint32_t t0 = next(), t1 = next(), t2 = next(), t3 = next();
        if (((t0 & t1 & t2 & t3) >> 24) == 255) {
            out[x] = t0, out[x + 1] = t1, out[x + 2] = t2, out[x + 3] = t3;
        } else if (((t0 | t1 | t2 | t3) >> 24) != 0) {
            put<true>(out + x, t0), put<true>(out + x + 1, t1);
            put<true>(out + x + 2, t2), put<true>(out + x + 3, t3);
        }
    }
    return x;
}

// Narrows the columns [x, x1) of a row along one line of texels, from u stepping du, to those
// whose texels lie within the line's reach (the others are clear, so blending leaves their pixels
// as they are). False when none do.
inline bool withinReach(const TexelReach& reach, int& x, int& x1, int64_t& u, int64_t du) {
    if (reach.first > reach.last) return false;
    if (du <= 0) return true;  // mirrored or one texel wide: left to the pixel loop
    // The first step at which the position reaches a column: ceil((column * 65536 - u) / du).
    auto stepTo = [&](int64_t column) {
        const int64_t a = column * 65536 - u;
        return a <= 0 ? int64_t(0) : (a + du - 1) / du;
    };
    const int64_t n = x1 - x, begin = std::min(stepTo(reach.first), n),
                  end = std::min(stepTo(int64_t(reach.last) + 1), n);
    if (begin >= end) return false;
    x1 = x + static_cast<int>(end);
    x += static_cast<int>(begin);
    u += begin * du;
    return true;
}

// The pixels of one row; Clamp keeps texel positions inside the picture at the span's ends.
// A row that stays on one line of texels (a picture not turned, or stretched taller than it is
// drawn wide) reads from that line alone.
template <bool Textured, bool Uniform, bool White, bool Blend, bool Clamp>
inline void pixels(Span s, const TextureView& tex, const Polygon& t, uint32_t flat) {
    uint32_t* out = s.out;
    if constexpr (Textured && !Clamp) {
        const uint8_t* texels = tex.texels;
        // The row keeps to the picture, so its positions never leave 32 bits: they are summed
        // in 64, which spares widening them at every pixel.
        const ptrdiff_t pitch = tex.pitch;
        int64_t u = s.u, v = s.v;
        const int64_t du = s.du, dv = s.dv;
        const int64_t lastV = v + dv * (s.x1 - s.x0 - 1);
        if ((v >> 16) == (lastV >> 16)) {
            const uint32_t* line = reinterpret_cast<const uint32_t*>(texels + (v >> 16) * pitch);
            int x = s.x0, x1 = s.x1;
            if constexpr (Blend && Uniform)
                if (tex.lines && !withinReach(tex.lines[v >> 16], x, x1, u, du)) return;
            if constexpr (Blend && White) x = blendFours(out, x, x1, line, u, du);
            for (; x < x1; ++x, u += du)
                put<Blend>(out + x, source<Textured, Uniform, White>(line[u >> 16], t, flat, s));
            return;
        }
        auto texelAt = [&](int64_t tu, int64_t tv) {
            return reinterpret_cast<const uint32_t*>(texels + (tv >> 16) * pitch)[tu >> 16];
        };
        int x = s.x0;
        if constexpr (Blend && White)
            x = blendFours(out, x, s.x1, [&] {
                const uint32_t texel = texelAt(u, v);
                u += du, v += dv;
                return texel;
            });
        for (; x < s.x1; ++x, u += du, v += dv)
            put<Blend>(out + x, source<Textured, Uniform, White>(texelAt(u, v), t, flat, s));
        return;
    }
    int x = s.x0;
    if constexpr (Textured && Blend && White)
        x = blendFours(out, x, s.x1, [&] {
            const uint32_t texel = tex.texel<Clamp>(s.u, s.v);
            s.u += s.du, s.v += s.dv;
            return texel;
        });
    for (; x < s.x1; ++x) {
        uint32_t texel = 0;
        if constexpr (Textured) {
            texel = tex.texel<Clamp>(s.u, s.v);
            s.u += s.du, s.v += s.dv;
        }
        put<Blend>(out + x, source<Textured, Uniform, White>(texel, t, flat, s));
    }
}

// Where an edge crosses the centre line of a row.
inline float crossing(const Edge& e, float yc) {
    return e.x0 + (yc - e.y0) * e.slope;
}

// The planes' values at a row's first pixel centre, less the part that depends on the row.
struct RowStart {
    float u = 0, v = 0, r = 0, g = 0, b = 0, a = 0;
};

// What every row of a polygon shares: the target, the clip, the planes' steps. An opaque row
// that would draw exactly what the row above it drew (a picture stretched taller than it is)
// is copied from there.
template <bool Textured, bool Uniform, bool White, bool Blend>
struct RowWalker {
    static constexpr bool kRepeats = Textured && Uniform && !Blend;
    const TextureView& tex;
    const Polygon& t;
    uint8_t* base;
    int pitch, left, right;
    Columns written;
    uint32_t flat;
    int32_t du, dv;
    // The last row drawn, for the copy (valid while `last` is set).
    const uint32_t* last = nullptr;
    int lastX0 = 0, lastX1 = 0;
    int32_t lastU = 0, lastV = 0;

    RowWalker(SDL_Surface* target, const SDL_Rect& clip, const Columns& scissor,
              const TextureView& view, const Polygon& p)
        : tex(view),
          t(p),
          base(static_cast<uint8_t*>(target->pixels)),
          pitch(target->pitch),
          left(clip.x),
          right(clip.x + clip.w),
          written(scissor),
          flat((uint32_t(p.c.a) << 24) | (uint32_t(p.c.r) << 16) | (uint32_t(p.c.g) << 8) | p.c.b),
          du(Textured ? fixed(p.pu.dx) : 0),
          dv(Textured ? fixed(p.pv.dx) : 0) {}

    // The pixel columns [x0, x1) between the crossings xl and xr of a row's bounding edges.
    bool columns(float xl, float xr, int& x0, int& x1) const {
        if (!(xr >= xl)) return false;
        xl = std::max(xl, -1.0f), xr = std::min(xr, 1e6f);
        x0 = std::max(ceilInt(xl - 0.5f), left);
        x1 = std::min(ceilInt(xr - 0.5f), right);
        return x0 < x1;
    }

    RowStart start(int x0) const {
        float xc = x0 + 0.5f;
        RowStart p;
        if constexpr (Textured) p.u = t.pu.base + t.pu.dx * xc, p.v = t.pv.base + t.pv.dx * xc;
        if constexpr (!Uniform) {
            p.r = t.pr.base + t.pr.dx * xc, p.g = t.pg.base + t.pg.dx * xc;
            p.b = t.pb.base + t.pb.dx * xc, p.a = t.pa.base + t.pa.dx * xc;
        }
        return p;
    }

    // Whether the row drawn last holds exactly the pixels this row would get.
    bool repeatsLast(int x0, int x1, int32_t u, int32_t v) const {
        return last && x0 == lastX0 && x1 == lastX1 && u == lastU &&
               (dv == 0 ? (v >> 16) == (lastV >> 16) : v == lastV);
    }

    // The texel positions at the first column of a row.
    void texelsAt(float yc, const RowStart& p, int32_t& u, int32_t& v) const {
        u = fixed(p.u + t.pu.dy * yc), v = fixed(p.v + t.pv.dy * yc);
    }

    // The columns [x0, x1) of one row, whose planes start at p plus the row's part; `inside`
    // when the row is known to keep to the picture.
    void span(int row, float yc, int x0, int x1, const RowStart& p, bool inside = false) {
        uint32_t* out = reinterpret_cast<uint32_t*>(base + row * pitch);
        int32_t u = 0, v = 0;
        if constexpr (Textured) texelsAt(yc, p, u, v);
        // Rows with the same columns and texels are the same within the scissor as well.
        const int w0 = std::max(x0, written.left), w1 = std::min(x1, written.right);
        if constexpr (kRepeats) {
            if (repeatsLast(x0, x1, u, v)) {
                if (w0 < w1) std::copy(last + w0, last + w1, out + w0);
                last = out;
                return;
            }
            last = out, lastX0 = x0, lastX1 = x1, lastU = u, lastV = v;
        }
        float r = 0, g = 0, b = 0, a = 0;
        if constexpr (!Uniform) {
            r = p.r + t.pr.dy * yc, g = p.g + t.pg.dy * yc;
            b = p.b + t.pb.dy * yc, a = p.a + t.pa.dy * yc;
        }
        Span s{out, x0, x1, u, v, du, dv, r, g, b, a};
        // The whole row's texel positions decide whether it keeps to the picture, as without a
        // scissor; the part left of the scissor is stepped over as the pixel loop would.
        const bool holds = !Textured || inside || tex.holds(u, v, du, dv, x1 - x0);
        if (w0 >= w1) return;
        if (w0 > x0) skip(s, w0 - x0);
        s.x1 = w1;
        if (holds)
            pixels<Textured, Uniform, White, Blend, false>(s, tex, t, flat);
        else
            pixels<Textured, Uniform, White, Blend, true>(s, tex, t, flat);
    }

    // Moves a span's start n pixels on, its values stepped exactly as the pixel loop steps them.
    void skip(Span& s, int n) const {
        s.x0 += n;
        if constexpr (Textured) {
            s.u = static_cast<int32_t>(static_cast<uint32_t>(s.u) +
                                       static_cast<uint32_t>(n) * static_cast<uint32_t>(s.du));
            s.v = static_cast<int32_t>(static_cast<uint32_t>(s.v) +
                                       static_cast<uint32_t>(n) * static_cast<uint32_t>(s.dv));
        }
        if constexpr (!Uniform)
            for (int k = 0; k < n; ++k)
                s.r += t.pr.dx, s.g += t.pg.dx, s.b += t.pb.dx, s.a += t.pa.dx;
    }

    // One row between the crossings xl and xr of its bounding edges.
    void row(int row, float yc, float xl, float xr) {
        int x0, x1;
        if (columns(xl, xr, x0, x1)) span(row, yc, x0, x1, start(x0));
    }

    // Rows between two upright edges share their columns and everything along them.
    void uprightRows(int row0, int row1, float xl, float xr) {
        int x0, x1;
        if (!columns(xl, xr, x0, x1)) return;
        const RowStart p = start(x0);
        // Down the rows the texel positions only grow or only shrink, so rows between a first
        // and a last row that keep to the picture keep to it too.
        bool inside = false;
        if constexpr (Textured) {
            int32_t u0, v0, u1, v1;
            texelsAt(row0 + 0.5f, p, u0, v0);
            texelsAt((row1 - 1) + 0.5f, p, u1, v1);
            inside = tex.holds(u0, v0, du, dv, x1 - x0) && tex.holds(u1, v1, du, dv, x1 - x0);
        }
        // Rows on one line of texels each may repeat the row above, which is copied: that pays
        // for long rows (whole pictures), short ones (ground pieces) are drawn in fours anyway.
        constexpr int kShortRow = 32;
        int row = row0;
        if constexpr (kRepeats)
            if (inside && (dv != 0 || x1 - x0 <= kShortRow) && written.left <= x0 &&
                x1 <= written.right)
                row = rowsInFours(row0, row1, x0, x1, p);
        for (; row < row1; ++row)
            span(row, row + 0.5f, x0, x1, p, inside);
    }

    // Rows that keep to the picture, four at once: one row in each lane, their texel positions
    // found together, their pixels written column by column. Returns the first row left to draw.
    int rowsInFours(int row0, int row1, int x0, int x1, const RowStart& p) {
#if defined(__SSE2__)
        if (tex.pitch >= 32768 || tex.maxY >= 32768) return row0;
        const __m128 pu = _mm_set1_ps(p.u), pv = _mm_set1_ps(p.v);
        const __m128 udy = _mm_set1_ps(t.pu.dy), vdy = _mm_set1_ps(t.pv.dy);
        const __m128i stepU = _mm_set1_epi32(du), stepV = _mm_set1_epi32(dv);
        const __m128i pitch4 = _mm_set1_epi32(tex.pitch);
        const int n = x1 - x0;
        int row = row0;
        for (; row + 4 <= row1; row += 4) {
            const __m128 yc = _mm_add_ps(
                _mm_cvtepi32_ps(_mm_setr_epi32(row, row + 1, row + 2, row + 3)), _mm_set1_ps(0.5f));
            __m128i u = fixed4(_mm_add_ps(pu, _mm_mul_ps(udy, yc)));
            __m128i v = fixed4(_mm_add_ps(pv, _mm_mul_ps(vdy, yc)));
            uint32_t* o0 = reinterpret_cast<uint32_t*>(base + row * pitch) + x0;
            uint32_t* o1 = reinterpret_cast<uint32_t*>(base + (row + 1) * pitch) + x0;
            uint32_t* o2 = reinterpret_cast<uint32_t*>(base + (row + 2) * pitch) + x0;
            uint32_t* o3 = reinterpret_cast<uint32_t*>(base + (row + 3) * pitch) + x0;
            for (int k = 0; k < n; ++k) {
                // Byte offsets of the four texels: line * pitch + column * 4 (both fit 16 bits).
                const __m128i off = _mm_add_epi32(_mm_madd_epi16(_mm_srai_epi32(v, 16), pitch4),
                                                  _mm_slli_epi32(_mm_srai_epi32(u, 16), 2));
                alignas(16) uint32_t at[4];
                _mm_store_si128(reinterpret_cast<__m128i*>(at), off);
                o0[k] = texelColour(at[0]), o1[k] = texelColour(at[1]), o2[k] = texelColour(at[2]),
                o3[k] = texelColour(at[3]);
                u = _mm_add_epi32(u, stepU), v = _mm_add_epi32(v, stepV);
            }
        }
        last = nullptr;
        return row;
#else
        return row0;
#endif
    }

    // The pixel of the texel `at` bytes into the picture.
    uint32_t texelColour(uint32_t at) const {
        uint32_t texel;
        std::memcpy(&texel, tex.texels + at, 4);
        if constexpr (White)
            return texel;
        else
            return shade(texel, t.c.r, t.c.g, t.c.b, t.c.a);
    }
};

// The row walk and pixel loop for each combination, so the inner loop carries no decisions.
// Within a section the two bounding edges are known; otherwise each row looks for them.
template <bool Textured, bool Uniform, bool White, bool Blend>
void walk(SDL_Surface* target, const SDL_Rect& clip, const Columns& scissor, const TextureView& tex,
          const Polygon& t, int firstRow, int endRow) {
    RowWalker<Textured, Uniform, White, Blend> w(target, clip, scissor, tex, t);
    auto bounds = [](float xa, float xb, float& xl, float& xr) {
        xl = std::min(std::min(1e30f, xa), xb), xr = std::max(std::max(-1e30f, xa), xb);
    };
    for (int k = 0; k < t.sectionCount; ++k) {
        const Section& s = t.sections[k];
        const Edge &ea = t.edges[s.a], &eb = t.edges[s.b];
        const int r0 = std::max(s.row0, firstRow), r1 = std::min(s.row1, endRow);
        if (r0 >= r1) continue;
        float xl, xr;
        if (ea.slope == 0 && eb.slope == 0) {
            bounds(ea.x0, eb.x0, xl, xr);
            w.uprightRows(r0, r1, xl, xr);
            continue;
        }
        for (int row = r0; row < r1; ++row) {
            float yc = row + 0.5f;
            bounds(crossing(ea, yc), crossing(eb, yc), xl, xr);
            w.row(row, yc, xl, xr);
        }
    }
    if (t.sectionCount >= 0) return;
    for (int row = firstRow; row < endRow; ++row) {
        float yc = row + 0.5f;
        float xl = 1e30f, xr = -1e30f;
        for (int e = 0; e < t.edgeCount; ++e) {
            const Edge& ed = t.edges[e];
            if (yc >= ed.y0 && yc < ed.y1) {
                float x = crossing(ed, yc);
                xl = std::min(xl, x), xr = std::max(xr, x);
            }
        }
        w.row(row, yc, xl, xr);
    }
}

Walk pickWalk(bool textured, bool uniform, bool white, bool blend) {
    if (textured) {
        if (white) return blend ? walk<true, true, true, true> : walk<true, true, true, false>;
        if (uniform) return blend ? walk<true, true, false, true> : walk<true, true, false, false>;
        return blend ? walk<true, false, false, true> : walk<true, false, false, false>;
    }
    if (uniform) return blend ? walk<false, true, false, true> : walk<false, true, false, false>;
    return blend ? walk<false, false, false, true> : walk<false, false, false, false>;
}

// The planes of a triangle's colours and texel positions (16.16 fixed point).
bool planes(const SDL_Surface* tex, const Vertex* v[3], Polygon& p) {
    Setup s;
    for (int i = 0; i < 3; ++i)
        s.x[i] = v[i]->position.x, s.y[i] = v[i]->position.y;
    float area = (s.x[1] - s.x[0]) * (s.y[2] - s.y[0]) - (s.x[2] - s.x[0]) * (s.y[1] - s.y[0]);
    if (!(std::abs(area) > 1e-6f)) return false;
    s.inverseArea = 1 / area;
    p.uniform = SDL_memcmp(&v[0]->color, &v[1]->color, sizeof(SDL_Color)) == 0 &&
                SDL_memcmp(&v[0]->color, &v[2]->color, sizeof(SDL_Color)) == 0;
    p.c = v[0]->color;
    if (!p.uniform) {
        p.pr = s.make(v[0]->color.r, v[1]->color.r, v[2]->color.r);
        p.pg = s.make(v[0]->color.g, v[1]->color.g, v[2]->color.g);
        p.pb = s.make(v[0]->color.b, v[1]->color.b, v[2]->color.b);
        p.pa = s.make(v[0]->color.a, v[1]->color.a, v[2]->color.a);
    }
    if (tex) {
        float tw = static_cast<float>(tex->w) * 65536.0f;
        float th = static_cast<float>(tex->h) * 65536.0f;
        p.pu = s.make(v[0]->tex_coord.x * tw, v[1]->tex_coord.x * tw, v[2]->tex_coord.x * tw);
        p.pv = s.make(v[0]->tex_coord.y * th, v[1]->tex_coord.y * th, v[2]->tex_coord.y * th);
    }
    return true;
}

// Whether a corner's own colour and texture position match the polygon's planes, so the corner
// can join the polygon without changing what is drawn (to a quarter texel).
bool onPlanes(const SDL_Surface* tex, const Polygon& p, const Vertex& v) {
    float x = v.position.x, y = v.position.y;
    if (p.uniform) {
        if (SDL_memcmp(&p.c, &v.color, sizeof(SDL_Color)) != 0) return false;
    } else if (std::abs(p.pr.at(x, y) - v.color.r) > 0.5f ||
               std::abs(p.pg.at(x, y) - v.color.g) > 0.5f ||
               std::abs(p.pb.at(x, y) - v.color.b) > 0.5f ||
               std::abs(p.pa.at(x, y) - v.color.a) > 0.5f) {
        return false;
    }
    if (!tex) return true;
    constexpr float kQuarterTexel = 16384;
    return std::abs(p.pu.at(x, y) - v.tex_coord.x * tex->w * 65536.0f) < kQuarterTexel &&
           std::abs(p.pv.at(x, y) - v.tex_coord.y * tex->h * 65536.0f) < kQuarterTexel;
}

bool convex(const Vertex* c[], int n) {
    float sign = 0;
    for (int i = 0; i < n; ++i) {
        const auto& a = c[i]->position;
        const auto& b = c[(i + 1) % n]->position;
        const auto& d = c[(i + 2) % n]->position;
        float cross = (b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x);
        if (std::abs(cross) < 1e-6f) return false;
        if (sign == 0) sign = cross;
        if ((cross > 0) != (sign > 0)) return false;
    }
    return true;
}

// The first row in [lo, hi] whose centre is at or below y (hi when none is); y is finite.
int firstRowFrom(float y, int lo, int hi) {
    if (lo + 0.5f >= y) return lo;
    if (!(hi + 0.5f >= y)) return hi;
    int r = std::clamp(ceilInt(y - 0.5f), lo, hi);
    while (r > lo && (r - 1) + 0.5f >= y)
        --r;
    while (r < hi && !(r + 0.5f >= y))
        ++r;
    return r;
}

// Splits the polygon's rows where an edge starts or ends, so each part is bounded by the same
// two edges (a row lies on an edge when y0 <= centre < y1). Polygons whose parts are not so
// simple (not finite, or odd) keep looking for their edges row by row.
void findSections(Polygon& p) {
    p.sectionCount = -1;
    int cuts[10], n = 0;
    int first[4], end[4];
    cuts[n++] = p.row0;
    cuts[n++] = p.row1;
    for (int e = 0; e < p.edgeCount; ++e) {
        const Edge& ed = p.edges[e];
        if (!std::isfinite(ed.y0) || !std::isfinite(ed.y1)) return;
        first[e] = firstRowFrom(ed.y0, p.row0, p.row1);
        end[e] = firstRowFrom(ed.y1, p.row0, p.row1);
        cuts[n++] = first[e];
        cuts[n++] = end[e];
    }
    std::sort(cuts, cuts + n);
    n = static_cast<int>(std::unique(cuts, cuts + n) - cuts);
    int count = 0;
    for (int i = 0; i + 1 < n; ++i) {
        int active[4], k = 0;
        for (int e = 0; e < p.edgeCount; ++e)
            if (first[e] <= cuts[i] && cuts[i] < end[e]) active[k++] = e;
        if (k == 0) continue;
        if (k != 2 || count == 4) return;
        p.sections[count++] = {cuts[i], cuts[i + 1], static_cast<uint8_t>(active[0]),
                               static_cast<uint8_t>(active[1])};
    }
    p.sectionCount = count;
}

// Edges and row range of the polygon with the given corners (in order around it).
bool outline(const SDL_Rect& clip, const Vertex* c[], int n, Polygon& p) {
    float top = 1e30f, bottom = -1e30f;
    p.edgeCount = 0;
    for (int i = 0; i < n; ++i) {
        const auto& a = c[i]->position;
        const auto& b = c[(i + 1) % n]->position;
        top = std::min(top, a.y), bottom = std::max(bottom, a.y);
        if (a.y == b.y) continue;
        const auto& hi = a.y < b.y ? a : b;
        const auto& lo = a.y < b.y ? b : a;
        p.edges[p.edgeCount++] = {hi.x, hi.y, lo.y, (lo.x - hi.x) / (lo.y - hi.y)};
    }
    if (!(top < 1e7f && bottom > -1e7f)) return false;  // far off (or not a number)
    p.row0 = std::max(ceilInt(std::max(top, -1.0f) - 0.5f), clip.y);
    p.row1 = std::min(ceilInt(std::min(bottom, 1e6f) - 0.5f), clip.y + clip.h);
    if (p.row0 >= p.row1) return false;
    findSections(p);
    return true;
}

// Rows are drawn in bands of this many, every polygon's part of a band before the next band:
// thin tall triangles (ground strips) then reuse the cached lines of the image instead of
// walking down it once per triangle.
constexpr int kBand = 32;

// The corner of `next` that `first` lacks, when the two share an edge: the quad's corners in
// order (first's corners with the new one put on the shared edge). -1 otherwise.
int joinCorner(const int* first, const int* next, int quad[4]) {
    int fresh = -1, shared = 0;
    for (int k = 0; k < 3; ++k) {
        bool in = next[k] == first[0] || next[k] == first[1] || next[k] == first[2];
        if (in)
            ++shared;
        else
            fresh = next[k];
    }
    if (shared != 2 || fresh < 0) return -1;
    for (int k = 0; k < 3; ++k) {
        int a = first[k], b = first[(k + 1) % 3];
        bool aIn = a == next[0] || a == next[1] || a == next[2];
        bool bIn = b == next[0] || b == next[1] || b == next[2];
        if (aIn && bIn) {
            quad[0] = a, quad[1] = fresh, quad[2] = b, quad[3] = first[(k + 2) % 3];
            return fresh;
        }
    }
    return -1;
}

}  // namespace

void rasterizeTriangles(SDL_Surface* target, const SDL_Rect& clipIn, const SDL_Surface* texture,
                        const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                        bool blend, const SDL_Rect* scissor, const TexelReach* lines) {
    SDL_Rect bounds{0, 0, target->w, target->h}, clip, written = bounds;
    if (!SDL_IntersectRect(&clipIn, &bounds, &clip)) return;
    if (scissor && !SDL_IntersectRect(scissor, &bounds, &written)) return;
    auto valid = [&](const int* tri) {
        for (int k = 0; k < 3; ++k)
            if (tri[k] < 0 || tri[k] >= vertexCount) return false;
        return true;
    };
    std::vector<Polygon> polygons;
    polygons.reserve(static_cast<size_t>(indexCount / 3));
    int top = clip.y + clip.h, bottom = clip.y;
    for (int t = 0; t + 2 < indexCount; t += 3) {
        const int* tri = indices + t;
        if (!valid(tri)) continue;
        const Vertex* c[4] = {&vertices[tri[0]], &vertices[tri[1]], &vertices[tri[2]], nullptr};
        Polygon p;
        if (!planes(texture, c, p)) continue;
        int n = 3;
        // Strips come as pairs of triangles forming quads: drawn as one, half the rows.
        int quad[4];
        if (t + 5 < indexCount && valid(indices + t + 3)) {
            int fresh = joinCorner(tri, indices + t + 3, quad);
            if (fresh >= 0 && onPlanes(texture, p, vertices[fresh])) {
                const Vertex* q[4] = {&vertices[quad[0]], &vertices[quad[1]], &vertices[quad[2]],
                                      &vertices[quad[3]]};
                if (convex(q, 4)) {
                    std::copy(q, q + 4, c);
                    n = 4;
                    t += 3;
                }
            }
        }
        if (!outline(clip, c, n, p)) continue;
        bool white = p.uniform && p.c.r == 255 && p.c.g == 255 && p.c.b == 255 && p.c.a == 255;
        p.walk = pickWalk(texture != nullptr, p.uniform, white, blend);
        top = std::min(top, p.row0);
        bottom = std::max(bottom, p.row1);
        polygons.push_back(p);
    }
    if (polygons.empty()) return;
    TextureView view;
    if (texture)
        view = {static_cast<const uint8_t*>(texture->pixels), texture->pitch, texture->w - 1,
                texture->h - 1, lines};
    // Rows stand alone, so the scissor's rows are simply the only ones walked.
    top = std::max(top, written.y);
    bottom = std::min(bottom, written.y + written.h);
    const Columns columns{written.x, written.x + written.w};
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    for (int band = top; band < bottom; band += kBand) {
        int bandEnd = std::min(band + kBand, bottom);
        for (const Polygon& p : polygons) {
            int r0 = std::max(p.row0, band), r1 = std::min(p.row1, bandEnd);
            if (r0 < r1) p.walk(target, clip, columns, view, p, r0, r1);
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

}  // namespace engine
