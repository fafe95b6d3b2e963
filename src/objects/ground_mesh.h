#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"

// The geometry of a road piece's three ground objects, computed from its thinned points: the
// surface band, the underground fill and the collider line. No scene involved.
namespace yokus::ground {

inline constexpr float kSurfaceBand = 2;  // the surface band reaches 2 above the road
inline constexpr float kCeilingColliderDrop = 0.59f;

// Vertex lists, two per point (the road point, then the point above it) for the meshes, one
// per point for the collider.
std::vector<engine::Vec3> surfaceVertices(const std::vector<engine::Vec2>& points);
std::vector<engine::Vec3> undergroundVertices(const std::vector<engine::Vec2>& points,
                                              float altuzunluk);
std::vector<engine::Vec3> colliderVertices(const std::vector<engine::Vec2>& points);

// Where each object sits (children of the piece group at the origin).
engine::Vec3 surfacePosition();
engine::Vec3 undergroundPosition(bool tersmi, float altuzunluk);
engine::Vec3 colliderPosition(bool tersmi, float fizikcizgifarki);

// Two triangles per pair of pairs: (a, a+1, a+3) and (a+3, a+2, a) for a = 0, 2, ... while
// a + 3 < count.
std::vector<int> GetMeshTriangles(const std::vector<engine::Vec3>& planeVerticies);

enum class UvKind { Zemin, ZeminAlti, ZeminFizik };
// "Zemin", "ZeminAlti" or "ZeminFizik"; any other text maps like "ZeminFizik".
UvKind uvKind(std::string_view tip);

// Texture size (pixels) and tiling that a mapping uses.
struct UvSettings {
    float width = 1, height = 1;
    float xTiling = 1, yTiling = 1;
    float zeminYuksekligi = 0;  // texture offset of the surface band's lower edge, in pixels
};

// Texture coordinates: the surface repeats every `width` units along x and runs from
// -zeminYuksekligi/height at the road to 1 at the top; the underground follows x and y by the
// tiling; the collider gets the running length along its line.
std::vector<engine::Vec2> uvMapping(const std::vector<engine::Vec3>& planeVerticies, UvKind kind,
                                    const UvSettings& settings);

// The (x, y) of every vertex, in order.
std::vector<engine::Vec2> Get2DColliderVerts(const std::vector<engine::Vec3>& meshVertices);

}  // namespace yokus::ground
