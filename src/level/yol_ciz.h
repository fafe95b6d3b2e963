#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "level/ground_mesh.h"
#include "level/road_build.h"
#include "platform/component.h"
#include "platform/handle.h"

namespace engine {
class EdgeCollider;
class Material;
class Mesh;
class PhysicsMaterial;
class SceneObject;
}  // namespace engine

namespace yokus {

// The level runtime on "_YolCiz": owns the road and everything a level builds under
// `levelParent`. This part reads road descriptions and builds the ground pieces.
class YolCiz : public engine::Behaviour<YolCiz> {
  public:
    static inline YolCiz* instance = nullptr;

    // Road building state (lives as long as the scene).
    float yolyuksekligi = 50;     // the running road height
    int saygenelparca = 0;        // number of the next piece group
    float YamacYuksekligi = 310;  // coefficient of the adjustable test hill

    // Scene values.
    engine::Handle<engine::SceneObject> levelParent;
    // The finish object whose first child is the finish flag (the menus' `finish`); the scene
    // builder points it there. Without it the finish block moves nothing.
    engine::Handle<engine::SceneObject> finishOwner;
    std::shared_ptr<engine::Material> zeminmetaryeli;      // surface (per world)
    std::shared_ptr<engine::Material> zeminmetaryeliters;  // surface of ceiling pieces
    std::shared_ptr<engine::Material> zeminaltimetaryeli;  // underground (per world)
    std::shared_ptr<engine::PhysicsMaterial> _ZeminFizikNesnesi;
    float ZeminYuksekligi = 0;    // pixels; the surface textures start right at the road
    float ZeminAltixTiling = 16;  // the 256-pixel underground repeats every 16 units
    float ZeminAltiyTiling = 16;

    // Set while building.
    float xTiling = 1, yTiling = 1;
    engine::Handle<engine::SceneObject> MeshObject;

    void awake() override;
    void onDestroy() override;
    void visitReferences(engine::CloneMap& map) override;

    // Builds a whole road description: pieces, objects, ground, start and finish moves. Stops
    // at the first error in the text with one logged line; pieces already built stay.
    RoadBuildResult LevelOlustur(std::string_view gelen, bool tersmi, float aci, float altuzunluk,
                                 float fizikcizgifarki, std::string_view yolnesneadi);
    RoadBuildResult LevelOlustur(std::string_view gelen, const RoadBuildParams& p) {
        return LevelOlustur(gelen, p.tersmi, p.aci, p.altuzunluk, p.fizikcizgifarki, p.yolnesneadi);
    }

    // The piece group "AnaParca" + `saygenelparca` (tag "Way", under `levelParent`).
    engine::SceneObject& AnaParcaOlustur();
    // The current piece group, if it exists.
    engine::SceneObject* currentPieceGroup() const;

    // The three ground objects of the current piece group, built from thinned points.
    void ZeminCiz(const std::vector<engine::Vec2>& gelen, bool tersmi);
    void ZeminAltiCiz(const std::vector<engine::Vec2>& gelen, bool tersmi, float altuzunluk);
    void ZeminFizikCiz(const std::vector<engine::Vec2>& gelen, bool tersmi, float fizikcizgifarki,
                       std::string_view yolnesneadi);

    std::vector<int> GetMeshTriangles(const std::vector<engine::Vec3>& planeVerticies) const;
    // `tip`: "Zemin", "ZeminAlti" or "ZeminFizik"; stores the tiling used in xTiling/yTiling.
    std::vector<engine::Vec2> GetUVMapping(const std::vector<engine::Vec3>& planeVerticies,
                                           std::string_view tip);
    std::vector<engine::Vec2> Get2DColliderVerts(
        const std::vector<engine::Vec3>& meshVertices) const;
    // Gives the edge collider the points of the mesh being built.
    void AddCollider(engine::EdgeCollider& edge);

    // Level objects and parked vehicles named by road records.
    void KutuOlustur(int kututipi, engine::Vec3 kutukonumu, int kutuname);
    void ArabaOlustur(int kututipi, engine::Vec3 kutukonumu);

    // The adjustable test hill, one notch steeper or flatter.
    void YolYukselt();
    void YolAlcalt();

    // The ground materials of a background value (0, 1, 5, 6, 7); world 0's for any other.
    struct GroundMaterialPaths {
        const char* surface;
        const char* underground;
    };
    static GroundMaterialPaths groundMaterialPaths(int background);
    static constexpr const char* kCeilingMaterial = "Material/Tavan";

  private:
    void buildPiece(const road::PiecePlan& piece, const RoadBuildParams& params,
                    RoadBuildResult& result);
    void applyStart(engine::Vec2 start);
    void applyFinish(engine::Vec2 finish);
    void placeObject(const road::ObjectRecord& object);
    // Coin rows along a piece (only while a run is played); they arrive with the level objects.
    void placeCoinRows(const std::vector<engine::Vec2>& points);
    void rebuildTestHill();
    void ensureMaterials();
    ground::UvSettings uvSettings(ground::UvKind kind) const;
    engine::SceneObject& groundObject(std::string_view name, engine::Vec3 position);
    void editorEcho(const std::vector<engine::Vec2>& points);

    std::shared_ptr<engine::Mesh> mesh;  // the mesh being built; empty between builder calls
};

}  // namespace yokus
