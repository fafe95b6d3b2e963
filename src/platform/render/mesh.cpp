/*
 * Keeps the bounds of a triangle mesh and draws the mesh with its material. The renderer takes the
 * mesh from the MeshFilter on the same object, moves its vertices from local space through the
 * world to pixels, and hands them to the device with the mesh's own indices. Bounds are not kept
 * in step with the vertices, so a builder must recalculate them after a change.
 */
#include "platform/render/mesh.h"

#include <algorithm>

#include "platform/core/scene_object.h"

namespace engine {

void Mesh::clear() {
    vertices.clear();
    triangles.clear();
    uv.clear();
    colors.clear();
    boundsMin_ = boundsMax_ = {};
}

void Mesh::recalculateBounds() {
    if (vertices.empty()) {
        boundsMin_ = boundsMax_ = {};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    boundsMin_ = boundsMax_ = vertices.front();
    for (const Vec3& v : vertices) {
        boundsMin_ = {std::min(boundsMin_.x, v.x), std::min(boundsMin_.y, v.y),
                      std::min(boundsMin_.z, v.z)};
        boundsMax_ = {std::max(boundsMax_.x, v.x), std::max(boundsMax_.y, v.y),
                      std::max(boundsMax_.z, v.z)};
    }
}

int MeshRenderer::renderQueue() const {
    return material ? material->renderQueue : Material::kDefaultQueue;
}

void MeshRenderer::draw(RenderContext& ctx) {
    auto* filter = gameObject().getComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    const Mesh& mesh = *filter->mesh;
    size_t n = mesh.vertices.size();
    if (n == 0 || mesh.triangles.size() < 3) return;

    const SceneObject& o = gameObject();
    Vec3 pos = o.position(), scale = o.lossyScale();
    float rot = o.rotation();
    float c = std::cos(rot * kDegToRad), s = std::sin(rot * kDegToRad);
    Color tint = material ? material->color : Color{};
    const Texture* tex = material && material->mainTexture ? material->mainTexture.get() : nullptr;
    // An array whose length differs from the vertex count is ignored as a whole, so the loop below
    // cannot index past its end.
    bool hasUv = mesh.uv.size() == n, hasColor = mesh.colors.size() == n;

    vertices_.resize(n);
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (size_t i = 0; i < n; ++i) {
        const Vec3& lv = mesh.vertices[i];
        float lx = lv.x * scale.x, ly = lv.y * scale.y;
        // Scale comes first, then the turn about z, then the move: local (1, 0) with scale 2 and a
        // turn of 90 degrees lands at (0, 2) from the position.
        Vec3 w{pos.x + lx * c - ly * s, pos.y + lx * s + ly * c, pos.z + lv.z * scale.z};
        Vec2 p = ctx.view.toPixel(w);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        Color col = tint;
        if (hasColor) {
            const Color& m = mesh.colors[i];
            col = {col.r * m.r, col.g * m.g, col.b * m.b, col.a * m.a};
        }
        // Mesh coordinates have v up while the picture's rows run down, hence the flip.
        Vec2 uv = hasUv ? Vec2{mesh.uv[i].x, 1 - mesh.uv[i].y} : Vec2{};
        vertices_[i] = makeVertex(p, col, uv);
    }
    // Pieces of road off screen cost nothing.
    if (maxX < 0 || maxY < 0 || minX > ctx.view.pixels.x || minY > ctx.view.pixels.y) return;
    ctx.device.drawTriangles(tex, vertices_.data(), static_cast<int>(n), mesh.triangles.data(),
                             static_cast<int>(mesh.triangles.size()));
}

}  // namespace engine
