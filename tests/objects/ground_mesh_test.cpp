// Ground geometry: vertex layouts, triangles, texture coordinates, placement; vertex helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "objects/ground_mesh.h"
#include "objects/transform_yardimci.h"

using namespace yokus::ground;
using engine::Vec2;
using engine::Vec3;

namespace {

std::vector<Vec2> line(int n) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i)
        p.push_back({3.0f * i, 0.5f * i});
    return p;
}

}  // namespace

TEST(GroundMesh, HundredPointsGive200VerticesAnd198Triangles) {
    auto points = line(100);
    auto surface = surfaceVertices(points);
    auto under = undergroundVertices(points, 50);
    auto collider = colliderVertices(points);
    ASSERT_EQ(surface.size(), 200u);
    ASSERT_EQ(under.size(), 200u);
    ASSERT_EQ(collider.size(), 100u);
    // 100 points leave 99 gaps, each filled by two triangles: 198 triangles, or 594 indices.
    EXPECT_EQ(GetMeshTriangles(surface).size(), 198u * 3);
    EXPECT_EQ(GetMeshTriangles(under).size(), 198u * 3);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(surface[2 * i], Vec3(points[i], 0));
        EXPECT_EQ(surface[2 * i + 1], Vec3(points[i].x, points[i].y + 2, 0));
        // The underground is also built upwards from the line; it comes to lie below through its
        // object's position.
        EXPECT_EQ(under[2 * i + 1], Vec3(points[i].x, points[i].y + 50, 0));
        EXPECT_EQ(collider[i], Vec3(points[i], 0));
    }
    EXPECT_EQ(Get2DColliderVerts(collider), points);
}

TEST(GroundMesh, TrianglesPairUpTheBandVertices) {
    auto tris = [](int vertices) { return GetMeshTriangles(std::vector<Vec3>(vertices)); };
    EXPECT_EQ(tris(6), (std::vector<int>{0, 1, 3, 3, 2, 0, 2, 3, 5, 5, 4, 2}));
    // A vertex left without a partner is ignored: five vertices fill one quad, as four do.
    EXPECT_EQ(tris(5), (std::vector<int>{0, 1, 3, 3, 2, 0}));
    EXPECT_TRUE(tris(3).empty());
    EXPECT_TRUE(tris(2).empty());  // a single point: a surface of two vertices, nothing to fill
    EXPECT_TRUE(tris(0).empty());
    // The collider's single row goes through the same rule.
    EXPECT_EQ(tris(4).size(), 6u);
}

TEST(GroundMesh, ObjectsSitWhereTheBandsMustShow) {
    struct Case {
        bool tersmi;
        float altuzunluk, fizikcizgifarki;
        Vec3 under, collider;
    } cases[] = {
        {false, 50, 1.34f, {0, -49, -0.1f}, {0, 1.34f, 0}},
        {false, 50, 1.25f, {0, -49, -0.1f}, {0, 1.25f, 0}},
        {false, 5, 1.34f, {0, -4, -0.1f}, {0, 1.34f, 0}},
        {true, 5, 1.34f, {0, 1, -0.1f}, {0, 1.34f - 0.59f, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(surfacePosition(), Vec3(0, 0, -0.1f));
        // The underground sinks by its height less 1, so 1 - 50 = -49 and its top ends 1 above the
        // line; a ceiling piece's starts 1 above the line and rises.
        EXPECT_EQ(undergroundPosition(c.tersmi, c.altuzunluk), c.under);
        // The collider is raised by fizikcizgifarki, less 0.59 for a ceiling piece: 1.34 - 0.59
        // gives 0.75.
        EXPECT_EQ(colliderPosition(c.tersmi, c.fizikcizgifarki), c.collider);
    }
}

TEST(GroundMesh, TextureCoordinatesOfEachKind) {
    // x is divided by 256, so 512 gives 2 and -64 gives -0.25. The height does not count: v
    // alternates between -32 / 128 = -0.25 and 1.
    UvSettings surface{256, 128, 1, 1, 32};
    auto uv =
        uvMapping({{512, 10, 0}, {512, 12, 0}, {-64, 3, 0}, {-64, 5, 0}}, UvKind::Zemin, surface);
    EXPECT_EQ(uv, (std::vector<Vec2>{{2, -0.25f}, {2, 1}, {-0.25f, -0.25f}, {-0.25f, 1}}));

    UvSettings under{256, 128, 4, 2, 0};
    // Here the height counts and both directions are scaled: 128 / 256 * 4 = 2 and 64 / 128 * 2 =
    // 1.
    uv = uvMapping({{128, 64, 0}, {128, -32, 0}}, UvKind::ZeminAlti, under);
    EXPECT_EQ(uv, (std::vector<Vec2>{{2, 1}, {2, -0.5f}}));

    // The collider line: the running length starts at the first x, then adds each segment.
    uv = uvMapping({{10, 0, 0}, {13, 4, 0}, {13, 5, 0}}, UvKind::ZeminFizik, {});
    EXPECT_EQ(uv, (std::vector<Vec2>{{10, 0}, {15, 0}, {16, 0}}));
    // A line through the origin: the zero vector counts as "no previous vertex".
    uv = uvMapping({{0, 0, 0}, {3, 4, 0}, {6, 8, 0}}, UvKind::ZeminFizik, {});
    // So the second vertex starts the length again at its x, 3, and the third adds 5 to make 8,
    // not 10.
    EXPECT_EQ(uv, (std::vector<Vec2>{{0, 0}, {3, 0}, {8, 0}}));

    EXPECT_EQ(uvKind("Zemin"), UvKind::Zemin);
    EXPECT_EQ(uvKind("ZeminAlti"), UvKind::ZeminAlti);
    EXPECT_EQ(uvKind("ZeminFizik"), UvKind::ZeminFizik);
}

TEST(TransformYardimci, VertexHelpers) {
    namespace T = yokus::TransformYardimci;
    EXPECT_EQ(T::RotateVertex({3, 4, 1}, 0), Vec3(3, 4, 1));
    Vec3 r = T::RotateVertex({1, 0, 2}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
    EXPECT_EQ(r.z, 2);
    EXPECT_EQ(T::RotateVertices({{1, 2, 0}, {3, 4, 0}}, 0).size(), 2u);

    std::vector<Vec3> list{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    // The shift is the target minus the vertex at index 1, (11, 1) - (1, 1) = (10, 0), and moves
    // the whole list.
    auto moved = T::MoveStartVertex(list, {11, 1, 0}, true);
    EXPECT_EQ(moved, (std::vector<Vec3>{{10, 0, 0}, {11, 1, 0}, {12, 0, 0}}));
    EXPECT_EQ(list[0], Vec3(0, 0, 0));  // a copy leaves the list alone
    T::MoveStartVertex(list, {11, 1, 0}, false);
    EXPECT_EQ(list, moved);
    std::vector<Vec3> one{{5, 5, 0}};
    // One vertex has no index 1 to measure from and comes back unchanged.
    EXPECT_EQ(T::MoveStartVertex(one, {0, 0, 0}, false), one);

    // The distance runs from the first point and may pass the second: direction (0.6, 0.8) times
    // 10 is (6, 8), added to (1, 1).
    EXPECT_EQ(T::GetPointAlongLine({1, 1, 0}, {4, 5, 0}, 10), Vec3(7, 9, 0));
    // Points this close give no direction, so the first one is returned.
    EXPECT_EQ(T::GetPointAlongLine({1, 1, 0}, {1, 1.000001f, 0}, 10), Vec3(1, 1, 0));

    // The normal is the segment turned clockwise: a rightward line moves down, a rising one
    // moves down and to the right.
    auto off = T::GetPerpendicularOffset({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 2);
    // The first vertex uses the segment after it, the others the segment before them, so the
    // corner at index 1 moves straight down and takes nothing from the rising segment.
    EXPECT_EQ(off[0], Vec3(0, -2, 0));
    EXPECT_EQ(off[1], Vec3(1, -2, 0));
    EXPECT_EQ(off[2], Vec3(3, 1, 0));

    EXPECT_EQ(T::CosineInterpolate(2, 6, 0), 2);
    EXPECT_NEAR(T::CosineInterpolate(2, 6, 0.5f), 4, 1e-5);
    EXPECT_NEAR(T::CosineInterpolate(2, 6, 1), 6, 1e-5);
}
