/*
 * Turns a list of road points into scene objects: a drawn surface, a drawn underground and a solid
 * edge line. Each build checks the rules, creates and places an object, and gets vertices,
 * triangles and texture coordinates from the ground mesh functions. The shared GroundFields carry
 * the materials, which are loaded on first need and then kept. They also carry the tiling and the
 * last object, which every build overwrites, so a caller that needs those must read them before
 * the next build.
 */
#include "objects/ground_builder.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/physics/physics_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace yokus::ground {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr const char* kFloorLayer = "Floor";

// The main texture's size in pixels; 1 x 1 without a texture, so coordinates stay finite.
Vec2 textureSize(const std::shared_ptr<engine::Material>& m) {
    Vec2 size = m ? m->mainTextureSize() : Vec2();
    return {size.x > 0 ? size.x : 1.0f, size.y > 0 ? size.y : 1.0f};
}

}  // namespace

// A single point gives a band of two vertices, too few for a triangle; two points are the shortest
// list that draws anything.
bool GroundBuilder::skips(const std::vector<Vec2>& points) const {
    return rules_.skipShortLists && points.size() < 2;
}

// Only empty slots are loaded, so a material the owner has set beforehand stays in use. The slot
// is taken by reference, which keeps the loaded material in the fields for later pieces.
void GroundBuilder::ensureMaterials() {
    auto load = [this](std::shared_ptr<engine::Material>& slot, const char* path) {
        if (!slot && path) slot = engine::Material::load(engine_.resources(), path);
    };
    load(fields_.zeminmetaryeli, rules_.surfacePath);
    load(fields_.zeminaltimetaryeli, rules_.undergroundPath);
    load(fields_.zeminmetaryeliters, rules_.ceilingPath);
}

SceneObject& GroundBuilder::object(std::string_view name, Vec3 position, SceneObject* parent) {
    SceneObject& o = engine_.createObject(std::string(name), parent);
    o.setPosition(position);
    fields_.MeshObject = o.handle();
    return o;
}

std::shared_ptr<engine::Mesh> GroundBuilder::makeMesh(std::vector<Vec3> vertices,
                                                      std::string_view tip) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Triangles and texture coordinates are both derived from the vertices, so they must be made
    // before the vector is moved into the mesh.
    mesh->triangles = GetMeshTriangles(vertices);
    mesh->uv = uvMapping(vertices, tip);
    mesh->vertices = std::move(vertices);
    return mesh;
}

// A drawn ground object: its mesh from the vertices, on the floor layer at the given order.
void GroundBuilder::drawn(SceneObject& o, int order, std::vector<Vec3> vertices,
                          std::string_view tip, const std::shared_ptr<engine::Material>& material,
                          int renderQueue) {
    auto& filter = o.addComponent<engine::MeshFilter>();
    auto& renderer = o.addComponent<engine::MeshRenderer>();
    renderer.sortingLayerName = kFloorLayer;
    renderer.sortingOrder = order;
    filter.mesh = makeMesh(std::move(vertices), tip);
    renderer.material = material;
    // The queue is set on the shared material, not on this object, so it holds for everything
    // drawn with that material. A missing material is accepted and leaves the renderer without
    // one.
    if (material) material->renderQueue = renderQueue;
    // Normals and bounds are computed from the mesh's vertices and triangles, so this has to
    // follow makeMesh().
    filter.mesh->recalculateNormals();
    filter.mesh->recalculateBounds();
}

SceneObject* GroundBuilder::surface(const std::vector<Vec2>& points, bool tersmi,
                                    SceneObject* parent) {
    if (skips(points)) return nullptr;
    ensureMaterials();
    SceneObject& o = object("MeshPieceyakup", surfacePosition(), parent);
    const auto& material =
        tersmi && fields_.zeminmetaryeliters ? fields_.zeminmetaryeliters : fields_.zeminmetaryeli;
    // Order 7 against the underground's 6 keeps the surface in front where the two overlap.
    drawn(o, 7, surfaceVertices(points), "Zemin", material, 2);
    return &o;
}

SceneObject* GroundBuilder::underground(const std::vector<Vec2>& points, bool tersmi,
                                        float altuzunluk, SceneObject* parent) {
    if (skips(points)) return nullptr;
    ensureMaterials();
    // The same altuzunluk must go into the position and the vertices: the position lowers an
    // ordinary piece by that depth and the vertices rise by it, which keeps the upper edge one
    // unit above the road points at any depth.
    SceneObject& o = object("MeshPieceZeminAlti", undergroundPosition(tersmi, altuzunluk), parent);
    drawn(o, 6, undergroundVertices(points, altuzunluk), "ZeminAlti", fields_.zeminaltimetaryeli,
          1);
    return &o;
}

SceneObject* GroundBuilder::collider(const std::vector<Vec2>& points, bool tersmi,
                                     float fizikcizgifarki, std::string_view name,
                                     SceneObject* parent) {
    if (skips(points)) return nullptr;
    // The name comes from the caller because touches are judged by it: EsyaSil, for one,
    // recognises the ground by its piece name. No materials are loaded, since nothing is drawn
    // here.
    SceneObject& o = object(name, colliderPosition(tersmi, fizikcizgifarki), parent);
    auto& filter = o.addComponent<engine::MeshFilter>();
    auto& edge = o.addComponent<engine::EdgeCollider>();
    edge.setSharedMaterial(fields_._ZeminFizikNesnesi);
    // Ground is solid from above; a ceiling piece from below.
    edge.setSolidSide(tersmi ? engine::EdgeCollider::Side::Below
                             : engine::EdgeCollider::Side::Above);
    // No renderer is added, so this mesh is not drawn. It has one vertex per road point rather
    // than a band, and AddCollider() turns these into the edge's points in the same order.
    filter.mesh = makeMesh(colliderVertices(points), "ZeminFizik");
    AddCollider(edge, *filter.mesh);
    filter.mesh->recalculateNormals();
    filter.mesh->recalculateBounds();
    return &o;
}

std::vector<Vec2> GroundBuilder::uvMapping(const std::vector<Vec3>& vertices,
                                           std::string_view tip) {
    const UvKind kind = uvKind(tip);
    const UvSettings s = uvSettings(kind);
    // Every build passes through here, colliders included, so the stored tiling belongs to the
    // last object built of whatever kind.
    fields_.xTiling = s.xTiling;
    fields_.yTiling = s.yTiling;
    return ground::uvMapping(vertices, kind, s);
}

UvSettings GroundBuilder::uvSettings(UvKind kind) const {
    switch (kind) {
        case UvKind::Zemin: {
            // Ceiling pieces too take the size of the normal surface texture.
            const Vec2 size = textureSize(fields_.zeminmetaryeli);
            return {size.x, size.y, 1, 1, fields_.ZeminYuksekligi};
        }
        case UvKind::ZeminAlti: {
            const Vec2 size = textureSize(fields_.zeminaltimetaryeli);
            // The texture size divided by the tiling is the length of one repeat: 256 pixels with
            // a tiling of 16 repeat every 16 units, so x = 32 maps to 2.
            return {size.x, size.y, fields_.ZeminAltixTiling, fields_.ZeminAltiyTiling, 0};
        }
        default:
            return {};
    }
}

void AddCollider(engine::EdgeCollider& edge, const engine::Mesh& mesh) {
    edge.setPoints(Get2DColliderVerts(mesh.vertices));
}

}  // namespace yokus::ground
