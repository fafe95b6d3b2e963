// The three ground objects of a road piece: surface, underground and collider.
#include <string>

#include "level/road_text.h"
#include "level/yol_ciz.h"
#include "platform/engine.h"
#include "platform/material.h"
#include "platform/mesh.h"
#include "platform/physics_collider.h"
#include "ui/label.h"
#include "ui/settings_keys.h"

namespace yokus {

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

void YolCiz::ensureMaterials() {
    auto load = [this](std::shared_ptr<engine::Material>& slot, const char* path) {
        if (!slot) slot = engine::Material::load(resources(), path);
    };
    load(zeminmetaryeli, kDefaultSurfaceMaterial);
    load(zeminaltimetaryeli, kDefaultUndergroundMaterial);
    load(zeminmetaryeliters, kCeilingMaterial);
}

SceneObject& YolCiz::groundObject(std::string_view name, Vec3 position) {
    SceneObject* group = currentPieceGroup();
    SceneObject& o = engine().createObject(std::string(name), group ? group : levelParent.get());
    o.setPosition(position);
    MeshObject = o.handle();
    return o;
}

// A drawn ground object: its mesh from the vertices, on the floor layer at the given order.
void YolCiz::fillGroundMesh(SceneObject& o, int order, std::vector<Vec3> vertices,
                            std::string_view uvKind,
                            const std::shared_ptr<engine::Material>& material, int renderQueue) {
    auto& filter = o.addComponent<engine::MeshFilter>();
    auto& renderer = o.addComponent<engine::MeshRenderer>();
    renderer.sortingLayerName = kFloorLayer;
    renderer.sortingOrder = order;
    mesh = std::make_shared<engine::Mesh>();
    filter.mesh = mesh;
    mesh->triangles = GetMeshTriangles(vertices);
    mesh->uv = GetUVMapping(vertices, uvKind);
    mesh->vertices = std::move(vertices);
    renderer.material = material;
    if (material) material->renderQueue = renderQueue;
    mesh->recalculateNormals();
    mesh->recalculateBounds();
    mesh.reset();
}

void YolCiz::ZeminCiz(const std::vector<Vec2>& gelen, bool tersmi) {
    if (mesh) return;
    ensureMaterials();
    SceneObject& o = groundObject("MeshPieceyakup", ground::surfacePosition());
    fillGroundMesh(o, 7, ground::surfaceVertices(gelen), "Zemin",
                   tersmi ? zeminmetaryeliters : zeminmetaryeli, 2);
}

void YolCiz::ZeminAltiCiz(const std::vector<Vec2>& gelen, bool tersmi, float altuzunluk) {
    if (mesh) return;
    ensureMaterials();
    SceneObject& o =
        groundObject("MeshPieceZeminAlti", ground::undergroundPosition(tersmi, altuzunluk));
    fillGroundMesh(o, 6, ground::undergroundVertices(gelen, altuzunluk), "ZeminAlti",
                   zeminaltimetaryeli, 1);
    editorEcho(gelen);
}

void YolCiz::ZeminFizikCiz(const std::vector<Vec2>& gelen, bool tersmi, float fizikcizgifarki,
                           std::string_view yolnesneadi) {
    if (mesh) return;
    SceneObject& o = groundObject(yolnesneadi, ground::colliderPosition(tersmi, fizikcizgifarki));
    auto& filter = o.addComponent<engine::MeshFilter>();
    auto& edge = o.addComponent<engine::EdgeCollider>();
    edge.setSharedMaterial(_ZeminFizikNesnesi);
    // Ground is solid from above; a ceiling piece from below.
    edge.setSolidSide(tersmi ? engine::EdgeCollider::Side::Below
                             : engine::EdgeCollider::Side::Above);
    mesh = std::make_shared<engine::Mesh>();
    filter.mesh = mesh;
    std::vector<Vec3> vertices = ground::colliderVertices(gelen);
    mesh->triangles = GetMeshTriangles(vertices);
    mesh->uv = GetUVMapping(vertices, "ZeminFizik");
    mesh->vertices = std::move(vertices);
    AddCollider(edge);
    mesh->recalculateNormals();
    mesh->recalculateBounds();
    mesh.reset();
}

void YolCiz::AddCollider(engine::EdgeCollider& edge) {
    if (mesh) edge.setPoints(Get2DColliderVerts(mesh->vertices));
}

std::vector<int> YolCiz::GetMeshTriangles(const std::vector<Vec3>& planeVerticies) const {
    return ground::GetMeshTriangles(planeVerticies);
}

std::vector<Vec2> YolCiz::Get2DColliderVerts(const std::vector<Vec3>& meshVertices) const {
    return ground::Get2DColliderVerts(meshVertices);
}

std::vector<Vec2> YolCiz::GetUVMapping(const std::vector<Vec3>& planeVerticies,
                                       std::string_view tip) {
    ground::UvKind kind = ground::uvKind(tip);
    ground::UvSettings s = uvSettings(kind);
    xTiling = s.xTiling;
    yTiling = s.yTiling;
    return ground::uvMapping(planeVerticies, kind, s);
}

ground::UvSettings YolCiz::uvSettings(ground::UvKind kind) const {
    switch (kind) {
        case ground::UvKind::Zemin:
            // Ceiling pieces too take the size of the normal surface texture.
            return {textureSize(zeminmetaryeli).x, textureSize(zeminmetaryeli).y, 1, 1,
                    ZeminYuksekligi};
        case ground::UvKind::ZeminAlti:
            return {textureSize(zeminaltimetaryeli).x, textureSize(zeminaltimetaryeli).y,
                    ZeminAltixTiling, ZeminAltiyTiling, 0};
        default:
            return {};
    }
}

void YolCiz::editorEcho(const std::vector<Vec2>& points) {
    if (points.empty() || engine().activeScene() != "LevelOlusturucu") return;
    SceneObject* label = find("TextSonXY");
    if (!label) return;
    // Point after point overwrites the label and the two settings; what remains is the last
    // point, so that is what gets written (once rather than once per point).
    Vec2 last = points.back();
    SetLabelText(label, "Sonxy=" + road::floatText(last.x) + "," + road::floatText(last.y));
    keys::SonX().write(engine(), static_cast<int>(last.x));
    keys::SonY().write(engine(), static_cast<int>(last.y));
}

}  // namespace yokus
