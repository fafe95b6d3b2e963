#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "distance/way_data.h"
#include "objects/ground_builder.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/single_instance.h"

namespace engine {
class EdgeCollider;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class PhysicsMaterial;
class SceneObject;
}  // namespace engine

namespace yokus {

class PathCreator;

// The distance mode on "WayCreator": the stored curved roads of the distance game type. A road
// button calls LoadLevel(n), which unlocks or starts road n; during the run the road's point
// line is cut into pieces of 120 units of x, each built (ground, coins, fuel cans) shortly
// before the vehicle reaches it; pieces far behind remove themselves. The distance driven and
// the road's best distance are shown and stored while driving.
class WayCreator : public engine::SingleInstance<WayCreator>, public ground::GroundFields {
  public:
    static constexpr float kPieceLength = 120;  // units of x per piece
    static constexpr float kStartX = 55;        // the distance counts from here
    static constexpr int kRoad1Price = 50000, kRoad2Price = 175000;

    WayData source;     // the road being driven
    StoredRoads roads;  // the stored roads; an empty slot: could not be read
    engine::Handle<engine::SceneObject> levelParent;
    std::vector<engine::Vec3> way;  // the point line of the road being driven
    bool tersmi = false;
    float altuzunluk = 50, fizikcizgifarki = 1.25f;
    int saygenelparca = 0;  // piece counter; names the piece groups; never reset

    // The ground's materials and texture settings are this mode's own ground fields
    // (ground_builder.h), set by the road's look.

    engine::Handle<PathCreator> pathCreator;
    std::vector<Way_Transform> waylist;  // what the authoring operations collected
    std::vector<float> wayAngle;
    float lastRoadX = 0, lastRoadY = 0;
    float lastPositionX = 0;  // x up to which pieces have been cut
    float drawLastPositionX = 0, drawLastPositionY = 0;
    engine::Handle<engine::SceneObject> vehicleTransform;
    bool readyForCreate = false;
    int bestDistance = 0;
    engine::Vec2 lastCoinPosition{0, 0};
    engine::Vec2 lastFuelPosition{0, 0};                     // also read by the fuel display
    engine::Handle<engine::SceneObject> mesafe, mesafeBest;  // distance and best labels
    int dist = 0;                                            // distance of the current run
    // The wall behind the vehicle; the pieces far behind move it along (set by the scene).
    engine::Handle<engine::SceneObject> backWall;

    // Objects of the menus this builder shows and hides (each optional, set by the scene).
    struct MenuObjects {
        engine::Handle<engine::SceneObject> distanceDisplay;  // the menus' `mesafe`
        engine::Handle<engine::SceneObject> fuelGauge;        // `benzin`
        engine::Handle<engine::SceneObject> finishCounter;    // `bitisSay`
        engine::Handle<engine::SceneObject> backdrop;         // `background`
        engine::Handle<engine::SceneObject> pauseButton;
        engine::Handle<engine::SceneObject> levelGrid;          // `Leveller`
        engine::Handle<engine::SceneObject> worldButtons;       // `Dunyalar`
        engine::Handle<engine::SceneObject> distanceWorldList;  // `single2SelectPanel`
        engine::Handle<engine::SceneObject> levelWorldList;     // `singleSelectPanel`
    } menu;
    // Operations of the menus: the not-enough-money notice with the missing amount and
    // reopening the world list; unset ones are skipped.
    struct MenuCalls {
        std::function<void(int)> notEnoughMoney;
        std::function<void()> reopenWorldList;
    } menuCalls;

    // Switched off (the other distance worlds), the wall and the distance display go too.
    void onDisable() override;
    void visitReferences(engine::CloneMap& map) override;

    // Unlocks or starts road `value`. A road whose file could not be read logs an error and
    // changes nothing.
    void LoadLevel(int value);
    // Cuts and builds the next piece.
    void fixedUpdate() override;
    // Distance and best distance.
    void lateUpdate() override;

    // Authoring: build the whole current path as one piece; append a flat road of 80 segments;
    // take the points of `source` into the path; saving happens outside the game.
    void CreatWay();
    void CreateRandomRoad();
    void ImportWay();
    void SaveLevel() {}
    // The record the authoring operations collected (`waylist`, `wayAngle`).
    WayData collectedWay() const;

    void UzakYildizlariAc();

    // The ground builders, on this component's fields, into the current piece group: the shared
    // ground builder with this mode's rules.
    void ZeminCiz(const std::vector<engine::Vec2>& gelen, bool tersmi);
    void ZeminAltiCiz(const std::vector<engine::Vec2>& gelen, bool tersmi, float altuzunluk);
    void ZeminFizikCiz(const std::vector<engine::Vec2>& gelen, bool tersmi, float fizikcizgifarki,
                       std::string_view yolnesneadi);
    std::vector<int> GetMeshTriangles(const std::vector<engine::Vec3>& planeVerticies) const;
    std::vector<engine::Vec2> GetUVMapping(const std::vector<engine::Vec3>& planeVerticies,
                                           std::string_view tip);
    std::vector<engine::Vec2> Get2DColliderVerts(
        const std::vector<engine::Vec3>& meshVertices) const;
    void AddCollider(engine::EdgeCollider& edge, const engine::Mesh& mesh);
    static float GetLengthOfLine(engine::Vec2 lineStart, engine::Vec2 lineEnd);

    // The points of the next piece: those of `way` with x in [drawLastPositionX,
    // lastPositionX + 120) that differ from the last kept one by more than 0.2 in y or 3 in x.
    std::vector<engine::Vec2> cutPiece();
    // Coins and fuel cans over the points of a piece, under `parent`.
    void placeCoinsAndFuel(const std::vector<engine::Vec2>& points, engine::SceneObject* parent);

  private:
    bool unlocked(int value);
    void resetRun(int value);
    void loadPath(int value);
    void startRun(int value);
    void applyRoadLook(int value);
    // True while a stored road is being driven ("hangidunya" 50); the wall and the distance
    // display are there only then.
    bool drivingRoad();
    void buildNextPiece();
    void showDistance(engine::SceneObject* label, int metres);
    engine::SceneObject* currentPieceGroup() const;
    ground::GroundBuilder groundBuilder();
    engine::Routine dizzyStars(engine::Handle<engine::SceneObject> body,
                               engine::Handle<engine::SceneObject> stars);

    engine::Handle<engine::SceneObject> currentPiece_;
};

}  // namespace yokus
