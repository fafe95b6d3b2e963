/*
 * Cuts triangles so that each output piece lies inside one whole-number cell of texture
 * coordinates, then shifts the piece into 0..1. splitAtTextureSeams finds the cells a triangle
 * spans with cellRange. A triangle within one cell keeps its shape and can share corners with its
 * neighbours; a larger one is clipped into columns, then cells, and emit turns each remaining
 * polygon back into triangles. Output is appended, so new indices count from the vertices already
 * there.
 */
#include "platform/render/texture_seams.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Within a cell the shifted coordinate may reach exactly 1; pieces whose corners round to just
// outside are clamped (the cut puts them on the seam).
constexpr float kEpsilon = 1e-5f;

// Colours are rounded to the nearest step, not cut off: 10 to 20 at t = 0.25 gives 12.5, stored as
// 13. With t in 0..1 the result stays between both ends and fits a Uint8.
Vertex mix(const Vertex& a, const Vertex& b, float t) {
    auto m = [t](float x, float y) { return x + (y - x) * t; };
    auto mc = [t](Uint8 x, Uint8 y) {
        return static_cast<Uint8>(std::lround(x + (static_cast<float>(y) - x) * t));
    };
    return {{m(a.position.x, b.position.x), m(a.position.y, b.position.y)},
            {mc(a.color.r, b.color.r), mc(a.color.g, b.color.g), mc(a.color.b, b.color.b),
             mc(a.color.a, b.color.a)},
            {m(a.tex_coord.x, b.tex_coord.x), m(a.tex_coord.y, b.tex_coord.y)}};
}

float coord(const Vertex& v, int axis) {
    return axis == 0 ? v.tex_coord.x : v.tex_coord.y;
}

// Keeps the part of the polygon on one side of coordinate `axis` = `limit`.
void clip(const std::vector<Vertex>& in, int axis, float limit, bool keepAbove,
          std::vector<Vertex>& out) {
    out.clear();
    size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        const Vertex& a = in[i];
        const Vertex& b = in[(i + 1) % n];
        float da = coord(a, axis) - limit, db = coord(b, axis) - limit;
        if (!keepAbove) da = -da, db = -db;
        // A corner exactly on the limit counts as inside for either side, so the pieces on both
        // sides of a cut keep it.
        bool ina = da >= 0, inb = db >= 0;
        if (ina) out.push_back(a);
        // The signs differ here, so da - db cannot be zero and t lies in 0..1. With da = 0.25 and
        // db = -0.75 the new corner sits at t = 0.25.
        if (ina != inb) out.push_back(mix(a, b, da / (da - db)));
    }
}

void emit(std::vector<Vertex>& poly, float shiftU, float shiftV, std::vector<Vertex>& outV,
          std::vector<int>& outI) {
    // The cell range covers the triangle's bounding box, so some cells are missed or only touched
    // and leave no area to draw.
    if (poly.size() < 3) return;
    int base = static_cast<int>(outV.size());
    for (Vertex v : poly) {
        v.tex_coord.x = std::clamp(v.tex_coord.x - shiftU, 0.0f, 1.0f);
        v.tex_coord.y = std::clamp(v.tex_coord.y - shiftV, 0.0f, 1.0f);
        outV.push_back(v);
    }
    // Cutting a triangle by straight lines leaves it convex, so a fan from the first corner covers
    // it: four corners give 0,1,2 and 0,2,3.
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        outI.push_back(base);
        outI.push_back(base + static_cast<int>(i));
        outI.push_back(base + static_cast<int>(i) + 1);
    }
}

// The epsilon keeps an edge lying on a seam from opening an extra cell: 0..1 gives only cell 0,
// and 0.5..2.25 gives 0 to 2. A flat range at 1 yields first 1 and last 0, which the final line
// raises to 1.
void cellRange(float lo, float hi, int& first, int& last) {
    first = truncToInt(std::floor(lo + kEpsilon));
    last = truncToInt(std::ceil(hi - kEpsilon) - 1);
    if (last < first) last = first;
}

}  // namespace

void splitAtTextureSeams(const Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount, std::vector<Vertex>& outVertices,
                         std::vector<int>& outIndices) {
    std::vector<Vertex> tri(3), column, cell, scratch;
    struct Reuse {
        int out = -1, cu = 0, cv = 0;
    };
    // One slot per input vertex remembers its latest output copy and that copy's cell. Use in
    // another cell replaces the entry.
    std::vector<Reuse> reuse(static_cast<size_t>(std::max(vertexCount, 0)));
    for (int t = 0; t + 2 < indexCount; t += 3) {
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            int i = indices[t + k];
            if (i < 0 || i >= vertexCount)
                valid = false;
            else
                tri[k] = vertices[i];
        }
        if (!valid) continue;
        float u0 = std::min({tri[0].tex_coord.x, tri[1].tex_coord.x, tri[2].tex_coord.x});
        float u1 = std::max({tri[0].tex_coord.x, tri[1].tex_coord.x, tri[2].tex_coord.x});
        float v0 = std::min({tri[0].tex_coord.y, tri[1].tex_coord.y, tri[2].tex_coord.y});
        float v1 = std::max({tri[0].tex_coord.y, tri[1].tex_coord.y, tri[2].tex_coord.y});
        if (!std::isfinite(u0 + u1 + v0 + v1)) continue;
        int cu0, cu1, cv0, cv1;
        cellRange(u0, u1, cu0, cu1);
        cellRange(v0, v1, cv0, cv1);
        // A runaway coordinate would cut a triangle into millions of pieces; leave it out.
        if ((cu1 - cu0 + 1) * (cv1 - cv0 + 1) > 4096) continue;
        if (cu0 == cu1 && cv0 == cv1) {
            // Inside one repetition: reuse the shifted corner when a neighbour already made it
            // for the same repetition, so pairs of triangles stay joined (drawn as quads).
            for (int k = 0; k < 3; ++k) {
                int i = indices[t + k];
                Reuse& r = reuse[i];
                if (r.out < 0 || r.cu != cu0 || r.cv != cv0) {
                    Vertex v = vertices[i];
                    v.tex_coord.x = std::clamp(v.tex_coord.x - cu0, 0.0f, 1.0f);
                    v.tex_coord.y = std::clamp(v.tex_coord.y - cv0, 0.0f, 1.0f);
                    r = {static_cast<int>(outVertices.size()), cu0, cv0};
                    outVertices.push_back(v);
                }
                outIndices.push_back(r.out);
            }
            continue;
        }
        for (int cu = cu0; cu <= cu1; ++cu) {
            // clip empties its output before reading its input, so the two must be different
            // vectors; scratch holds the half-cut polygon. The column is cut once and then serves
            // all its rows.
            clip(tri, 0, static_cast<float>(cu), true, scratch);
            clip(scratch, 0, static_cast<float>(cu + 1), false, column);
            if (column.size() < 3) continue;
            for (int cv = cv0; cv <= cv1; ++cv) {
                clip(column, 1, static_cast<float>(cv), true, scratch);
                clip(scratch, 1, static_cast<float>(cv + 1), false, cell);
                emit(cell, static_cast<float>(cu), static_cast<float>(cv), outVertices, outIndices);
            }
        }
    }
}

}  // namespace engine
