// The three ground objects of a road piece: surface, underground and collider, built by the
// shared ground builder into the current piece group.
#include <string>

#include "core/settings_keys.h"
#include "level/road_text.h"
#include "level/yol_ciz.h"
#include "platform/core/engine.h"
#include "ui/label.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

ground::GroundBuilder YolCiz::groundBuilder() {
    // Unset materials all load before the first drawing, the ceiling's too; a list of one point
    // still builds its three objects, with empty meshes.
    return {engine(),
            *this,
            {kDefaultSurfaceMaterial, kDefaultUndergroundMaterial, kCeilingMaterial, false}};
}

SceneObject* YolCiz::groundParent() const {
    SceneObject* group = currentPieceGroup();
    return group ? group : levelParent.get();
}

void YolCiz::ZeminCiz(const std::vector<Vec2>& gelen, bool tersmi) {
    groundBuilder().surface(gelen, tersmi, groundParent());
}

void YolCiz::ZeminAltiCiz(const std::vector<Vec2>& gelen, bool tersmi, float altuzunluk) {
    groundBuilder().underground(gelen, tersmi, altuzunluk, groundParent());
    editorEcho(gelen);
}

void YolCiz::ZeminFizikCiz(const std::vector<Vec2>& gelen, bool tersmi, float fizikcizgifarki,
                           std::string_view yolnesneadi) {
    groundBuilder().collider(gelen, tersmi, fizikcizgifarki, yolnesneadi, groundParent());
}

void YolCiz::AddCollider(engine::EdgeCollider& edge, const engine::Mesh& mesh) {
    ground::AddCollider(edge, mesh);
}

std::vector<int> YolCiz::GetMeshTriangles(const std::vector<Vec3>& planeVerticies) const {
    return ground::GetMeshTriangles(planeVerticies);
}

std::vector<Vec2> YolCiz::Get2DColliderVerts(const std::vector<Vec3>& meshVertices) const {
    return ground::Get2DColliderVerts(meshVertices);
}

std::vector<Vec2> YolCiz::GetUVMapping(const std::vector<Vec3>& planeVerticies,
                                       std::string_view tip) {
    return groundBuilder().uvMapping(planeVerticies, tip);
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
