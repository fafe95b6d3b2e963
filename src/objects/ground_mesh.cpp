/*
 * Computes the geometry of road pieces, with no scene objects involved: vertices, object
 * positions, triangles, texture coordinates and edge points. Drawn pieces are bands that hold two
 * vertices per road point, the point itself and then the one offset by the depth. The triangles
 * and the surface texture mapping both rely on this alternation, so a change to the vertex order
 * must be made in all of them. Collider vertices are a plain line with one vertex per point.
 */
#include "objects/ground_mesh.h"

#include "objects/transform_yardimci.h"

namespace yokus::ground {

using engine::Vec2;
using engine::Vec3;

namespace {

// Point n ends up at index 2n and its offset partner at 2n + 1.
std::vector<Vec3> band(const std::vector<Vec2>& points, float depth) {
    std::vector<Vec3> v;
    v.reserve(points.size() * 2);
    for (Vec2 p : points) {
        v.push_back(TransformYardimci::RotateVertex(Vec3(p.x, p.y, 0), 0));
        v.push_back(TransformYardimci::RotateVertex(Vec3(p.x, p.y + depth, 0), 0));
    }
    return v;
}

}  // namespace

std::vector<Vec3> surfaceVertices(const std::vector<Vec2>& points) {
    return band(points, kSurfaceBand);
}

std::vector<Vec3> undergroundVertices(const std::vector<Vec2>& points, float altuzunluk) {
    return band(points, altuzunluk);
}

std::vector<Vec3> colliderVertices(const std::vector<Vec2>& points) {
    std::vector<Vec3> v;
    v.reserve(points.size());
    for (Vec2 p : points)
        v.push_back(TransformYardimci::RotateVertex(Vec3(p.x, p.y, 0), 0));
    return v;
}

Vec3 surfacePosition() {
    return {0, 0, -0.1f};
}

// With a depth of 10, an ordinary piece reaches from 9 below the road points to 1 above them, and
// a ceiling piece from 1 above to 11 above.
Vec3 undergroundPosition(bool tersmi, float altuzunluk) {
    return tersmi ? Vec3(0, 1, -0.1f) : Vec3(0, 1 - altuzunluk, -0.1f);
}

Vec3 colliderPosition(bool tersmi, float fizikcizgifarki) {
    return tersmi ? Vec3(0, fizikcizgifarki - kCeilingColliderDrop, 0)
                  : Vec3(0, fizikcizgifarki, 0);
}

std::vector<int> GetMeshTriangles(const std::vector<Vec3>& planeVerticies) {
    std::vector<int> t;
    const size_t c = planeVerticies.size();
    // The size is unsigned, so c / 2 - 1 would wrap to a huge number for an empty list; the test
    // prevents that.
    if (c >= 4) t.reserve((c / 2 - 1) * 6);
    // Each step joins two neighbouring points into a quad of two triangles. Six vertices give 0 1
    // 3, 3 2 0 and then 2 3 5, 5 4 2, which are the 12 indices reserved. Fewer than four vertices
    // give none.
    for (size_t a = 0; a + 3 < c; a += 2) {
        int i = static_cast<int>(a);
        t.insert(t.end(), {i, i + 1, i + 3, i + 3, i + 2, i});
    }
    return t;
}

UvKind uvKind(std::string_view tip) {
    if (tip == "Zemin") return UvKind::Zemin;
    if (tip == "ZeminAlti") return UvKind::ZeminAlti;
    // Any other tip, not only "ZeminFizik", lands here.
    return UvKind::ZeminFizik;
}

std::vector<Vec2> uvMapping(const std::vector<Vec3>& verts, UvKind kind, const UvSettings& s) {
    std::vector<Vec2> uv;
    uv.reserve(verts.size());
    switch (kind) {
        case UvKind::Zemin: {
            // Odd vertices sit at the texture's top, v = 1, and even ones at this value. A
            // zeminYuksekligi of 32 on a texture 128 high gives -0.25; zero puts them at the
            // bottom edge.
            const float lower = -s.zeminYuksekligi / s.height;
            // The horizontal coordinate comes from x and not from the index, so the texture runs
            // on across pieces whose end points meet.
            for (size_t i = 0; i < verts.size(); ++i)
                uv.push_back({verts[i].x / (s.width / s.xTiling), i % 2 == 1 ? 1.0f : lower});
            break;
        }
        case UvKind::ZeminAlti:
            for (const Vec3& v : verts)
                uv.push_back({v.x / (s.width / s.xTiling), v.y / (s.height / s.yTiling)});
            break;
        case UvKind::ZeminFizik: {
            float length = 0;
            Vec3 previous;
            for (const Vec3& v : verts) {
                // The running length starts at the first vertex's x and grows by the distance
                // between neighbours: (2, 0) followed by (5, 4) gives 2 and then 7. A zero
                // previous stands for no vertex yet.
                if (length == 0) length = v.x;
                if (!(previous == Vec3())) length += (v.xy() - previous.xy()).length();
                uv.push_back({length, 0});
                previous = v;
            }
            break;
        }
    }
    return uv;
}

std::vector<Vec2> Get2DColliderVerts(const std::vector<Vec3>& meshVertices) {
    std::vector<Vec2> out;
    out.reserve(meshVertices.size());
    for (const Vec3& v : meshVertices)
        out.push_back(v.xy());
    return out;
}

}  // namespace yokus::ground
