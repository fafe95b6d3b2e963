#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/run_state.h"
#include "level/level_catalogue.h"
#include "level/level_end.h"
#include "level/road_build.h"
#include "objects/ground_builder.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/random.h"
#include "platform/core/single_instance.h"

namespace engine {
class AudioClip;
class EdgeCollider;
class Material;
class Mesh;
class PhysicsMaterial;
class SceneObject;
}  // namespace engine

namespace yokus {

// The level runtime on "_YolCiz": owns the road and everything a level builds under
// `levelParent`. This part reads road descriptions and builds the ground pieces.
class YolCiz : public engine::SingleInstance<YolCiz>,
               public LevelEnd,
               public ground::GroundFields,
               public RunState {
  public:
    // Road building state (lives as long as the scene).
    float yolyuksekligi = 50;     // the running road height
    int saygenelparca = 0;        // number of the next piece group
    float YamacYuksekligi = 310;  // coefficient of the adjustable test hill

    // Scene values (`levelParent` is part of the run state).
    // Pickups this far behind the vehicle of an endless fuel run are out of view and off the
    // road that is left; they go when the road piece under them does.
    static constexpr float kPickupsKeptBehind = 100;
    // The finish object whose first child is the finish flag (the menus' `finish`); the scene
    // builder points it there. Without it the finish block moves nothing.
    engine::Handle<engine::SceneObject> finishOwner;
    // The ground's materials and texture settings are the ground fields (ground_builder.h).

    // The run (see yol_ciz_run.cpp); lives, score and the cargo load are the run state.
    int fxuhangidunya = -1;                // world of the current run
    int hangiarabahizguc = 1;              // test vehicle the tuning buttons change
    float arabakonumx = 0;                 // vehicle x of the last physics step
    float _yoluzunlugu = 0;                // length of a cargo level; reference of the distance
    std::array<std::string, 15> _desen{};  // endless pattern table
    std::array<int, 15> _mesafe{};
    float sonkaraparcasix = 130;  // x at which the next endless piece is due
    int sonlevel6x = 0, sonlevel6y = 0;
    // The endless road (yol_ciz_endless.cpp).
    float yolpozisyonsonx = 0, yolpozisyonsony = 0;  // start and height of the next piece
    bool birkezbirlestir = false;                    // joining the height to the pattern
    int level6parcasayisi = 0, level6Coinparcasayisi = 0;
    uint8_t oncekikututipi = 0;
    // The block path's own draws, seeded from the game's random source when a path starts: what
    // else draws from that source while the run goes on (menus, services) leaves the blocks as
    // they were, so a replayed run meets the same path.
    engine::Random blockRandom;
    engine::Vec2 lastFuelPosition{0, 0};
    float fuelSpacing = 500;  // of the endless world being driven
    std::shared_ptr<engine::AudioClip> levelbitticlip, levelfailclip, artibirclip;

    // Scene references of the display and panels (each optional).
    engine::Handle<engine::SceneObject> gazfiren, yolcizbuton, kargodoldur;
    std::vector<engine::Handle<engine::SceneObject>> coins;  // coin templates; the first is used
    engine::Handle<engine::SceneObject> fuel;                // fuel can template
    // The result panels and `oyundurdumu` belong to the end flow (level_end.h).
    engine::Handle<engine::SceneObject> _MesafeIcon, _MalzemeIcon, _HedefIcon, _LevelIcon,
        _SkorIcon, _CanIcon, _MalzemeBorusu;
    engine::Handle<engine::SceneObject> _TekerOlustur, _TekerOlusturSabit, _level5Parcadus;
    engine::Handle<engine::SceneObject> _artibir;  // "+1" marker template
    engine::Handle<engine::SceneObject> D3;

    // Listens to the run: its end, its lives and the ground the background chooses.
    void awake() override;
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
    // Gives the edge collider the points of the mesh.
    void AddCollider(engine::EdgeCollider& edge, const engine::Mesh& mesh);

    // The level start step: display groups by world, the road of the run, test tuning values.
    void start() override { startStep(); }
    void startStep();
    // Distance, score and best distance, and the road ahead, every physics step.
    void fixedUpdate() override;
    // The level catalogue: builds the road of (level, world) and sets its settings.
    void LevelSec(int level, int dunya);
    // The lives, score and best displays.
    void CanveSkorGuncelle();
    void YolCizimBitir();
    // Test buttons of the tuning screen.
    void Hizartir();
    void Hizazalt();
    void Motorartir();
    void Motorazalt();

    // Level objects and parked vehicles named by road records (yol_ciz_objects.cpp).
    engine::SceneObject& KutuOlustur(int kututipi, engine::Vec3 kutukonumu, int kutuname);
    void ArabaOlustur(int kututipi, engine::Vec3 kutukonumu);
    // The cargo world's finish flag on the point at the end of the cargo road.
    void CheckPointOlustur(const std::vector<engine::Vec2>& gelen);
    // The "+1" marker of the tire rain.
    void ArtiBirOlustur(engine::Vec3 konum);
    // Removes every child of "_Yol".
    void yololustur();
    // The endless road: the next piece of the cargo and fuel worlds, its height formula, and
    // the next ten blocks of the world-6 path (yol_ciz_endless.cpp).
    void SonsuzYolParcaOlustur(const std::array<std::string, 15>& desen,
                               const std::array<int, 15>& mesafe);
    float SonsuzYolFormul(float x, const std::array<std::string, 15>& desen,
                          const std::array<int, 15>& mesafe);
    void Level6SonsuzYol();
    // Coin rows (and fuel cans on endless pieces) along a piece's thinned points; returns the
    // number of coins placed.
    int CoinRows(const std::vector<engine::Vec2>& points, bool endless);
    // Coins placed since the level started (for tools).
    int coinsPlaced = 0;
    // The roads the last catalogue call built, with the height and piece counter after each.
    struct BuiltRoad {
        RoadBuildResult result;
        RoadBuildParams params;
        float height = 0;
        int pieceCounter = 0;
    };
    std::vector<BuiltRoad> builtRoads;

    // The adjustable test hill, one notch steeper or flatter.
    void YolYukselt();
    void YolAlcalt();

    // The ground materials of a background value (0, 1, 5, 6, 7); world 0's for any other.
    // The ground of a road whose materials nobody set; the background chooses them otherwise.
    static constexpr const char* kDefaultSurfaceMaterial = "Material/Grass";
    static constexpr const char* kDefaultUndergroundMaterial = "Material/Rocks";
    static constexpr const char* kCeilingMaterial = "Material/Tavan";

  protected:
    int runScore() const override { return skor; }
    void addLife() override;

  private:
    void listenToRun();
    void buildPiece(const road::PiecePlan& piece, const RoadBuildParams& params,
                    RoadBuildResult& result);
    void applyStart(engine::Vec2 start);
    void applyFinish(engine::Vec2 finish);
    void placeObject(const road::ObjectRecord& object);
    void placeCoinRows(const std::vector<engine::Vec2>& points) { CoinRows(points, false); }
    void showDisplayGroups(int world);
    void distanceStep();
    void fallingPartsStep();
    void removePickupsBehind(float x);
    void applyTestTuning();
    // False when the road does not read (the build stopped at its error).
    bool buildCatalogueRoad(const CatalogueRoad& road);
    void visitRunReferences(engine::CloneMap& map);
    void changeTestSpeed(int by);
    void changeTestEngine(int by);
    void failRun(std::string_view reason);
    void buildNextEndlessPiece();
    void extendBlockPath();
    void dropFallingPart(engine::SceneObject& spawner);
    void showCargoIcon();
    // The finish flag's pole reaches the ground under it.
    void standFinishFlag();
    // The coins of a level of worlds 0 to 2 share the level's reward.
    void payLevelCoins(int world, int level);
    void rebuildTestHill();
    ground::GroundBuilder groundBuilder();
    // The current piece group, or `levelParent` without one.
    engine::SceneObject* groundParent() const;
    void editorEcho(const std::vector<engine::Vec2>& points);
};

}  // namespace yokus
