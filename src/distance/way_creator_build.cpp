// The distance mode during a run: cutting the road into pieces ahead of the vehicle, their
// ground, coins and fuel cans, and the distance and best distance.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "distance/way_creator.h"
#include "level/yol_ciz.h"
#include "objects/level_art.h"
#include "objects/motion_helpers.h"
#include "objects/score_item.h"
#include "objects/vehicle_lookup.h"
#include "platform/core/engine.h"
#include "ui/ayarlar.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr const char* kColliderName = "MeshPieceFizikyakup";
// Fuel cans stand 4 above the road line, as on the endless roads: where the vehicle's body and
// driver pass.
constexpr float kFuelCanHeight = 4;

}  // namespace

bool WayCreator::drivingRoad() {
    const bool on = keys::hangidunya().read(engine()) == world::DistanceRoad;
    for (SceneObject* o : {backWall.get(), menu.distanceDisplay.get()})
        if (o && o->activeSelf() != on) o->setActive(on);
    return on;
}

// Level runs and the other distance worlds leave the stored road alone.
void WayCreator::fixedUpdate() {
    if (!drivingRoad()) return;
    if (!vehicleTransform) vehicleTransform = currentVehicleBody(engine());
    SceneObject* vehicle = vehicleTransform.get();
    if (!vehicle || !readyForCreate) return;
    if (lastPositionX == 0 || lastPositionX - vehicle->position().x < kPieceLength)
        buildNextPiece();
}

std::vector<Vec2> WayCreator::cutPiece() {
    std::vector<Vec2> points;
    Vec2 kept{0, -1000};
    const float end = lastPositionX + kPieceLength;
    for (const Vec3& p : way) {
        if (p.x >= end || p.x < drawLastPositionX) continue;
        if (std::fabs(p.y - kept.y) > 0.2f || std::fabs(p.x - kept.x) > 3) {
            kept = {p.x, p.y};
            points.push_back(kept);
            drawLastPositionX = p.x;
            drawLastPositionY = p.y;
        }
    }
    return points;
}

void WayCreator::buildNextPiece() {
    std::vector<Vec2> points = cutPiece();
    lastPositionX += kPieceLength;
    engine::Engine& e = engine();
    SceneObject& group = e.createObject("AnaParca" + std::to_string(saygenelparca));
    group.setTag("Way");
    group.setParent(levelParent.get());
    group.setPosition(Vec3(lastPositionX, drawLastPositionY, 0));
    group.addComponent<DestroyWay>();
    currentPiece_ = group.handle();
    // Coins and cans go with their piece, so a long run keeps only what lies near the vehicle.
    placeCoinsAndFuel(points, &group);
    ZeminCiz(points, tersmi);
    ZeminAltiCiz(points, tersmi, altuzunluk);
    ZeminFizikCiz(points, tersmi, fizikcizgifarki, kColliderName);
    currentPiece_ = {};
    saygenelparca += 1;
}

void WayCreator::placeCoinsAndFuel(const std::vector<Vec2>& points, SceneObject* parent) {
    YolCiz* yol = YolCiz::instance;
    SceneObject* coin = yol && !yol->coins.empty() ? yol->coins.front().get() : nullptr;
    SceneObject* fuel = yol ? yol->fuel.get() : nullptr;
    SceneObject* vehicle = vehicleTransform.get();
    engine::Engine& e = engine();
    float p = 0, c = 0;
    int g = 0;
    for (Vec2 point : points) {
        if (!GameMManager::playing()) break;
        const float x = point.x, y = point.y;
        if (p > 100 && g < 5 && p - lastCoinPosition.x > 150) {
            const float vx = vehicle ? vehicle->position().x : 0;
            const int v = engine::truncToInt(10.0 * engine::truncToInt(vx / 100) + 10);
            if (coin) {
                if (auto* item = coin->getComponent<ScoreItem>()) item->Score = v;
                if (coin->childCount() > 0 && hasWorldText(*coin->child(0)))
                    setWorldText(*coin->child(0), std::to_string(v));
            }
            if (x - c >= 2) {
                if (coin) {
                    e.instantiate(*coin, Vec3(x, y + 4, 0), 0, parent);
                    e.instantiate(*coin, Vec3(x, y + 2, 0), 0, parent);
                }
                g += 1;
            }
            c = x;
            if (g >= 5) {
                lastCoinPosition.x += 300;
                g = -1;
            }
        } else {
            g = 0;
        }
        if (p - lastFuelPosition.x > 300) {
            if (fuel) {
                SceneObject& can = e.instantiate(*fuel, Vec3(x, y + kFuelCanHeight, 0), 0, parent);
                can.setLocalScale(Vec3(1.2f, 1.2f, 1.2f));
                if (auto* item = can.getComponent<ScoreItem>()) item->type = ScoreType::Fuel;
            }
            lastFuelPosition.x += 300;
        }
        p = x;
    }
}

void WayCreator::lateUpdate() {
    SceneObject* vehicle = vehicleTransform.get();
    if (!GameMManager::playing() || !vehicle || !drivingRoad()) return;
    dist = std::max(engine::truncToInt(vehicle->position().x - kStartX), 0);
    if (dist >= bestDistance) {
        engine::Engine& e = engine();
        auto key =
            keys::WorldBest(values::SinglePlayer2, keys::WorldLevel(values::SinglePlayer2).read(e));
        key.write(e, dist);
        bestDistance = key.read(e);
        showDistance(mesafeBest.get(), dist);
    }
    showDistance(mesafe.get(), dist);
}

// ---- Ground builders: the shared ground builder with this mode's rules ----

SceneObject* WayCreator::currentPieceGroup() const {
    if (SceneObject* group = currentPiece_.get()) return group;
    return levelParent.get();
}

ground::GroundBuilder WayCreator::groundBuilder() {
    // Unset materials load by path; a ceiling piece without its own material draws with the
    // surface one. A piece past the end of the road holds at most its last point: nothing to
    // draw, and a collider line needs two points.
    return {engine(), *this, {"Material/Grass", "Material/Rocks", nullptr, true}};
}

void WayCreator::ZeminCiz(const std::vector<Vec2>& gelen, bool ters) {
    groundBuilder().surface(gelen, ters, currentPieceGroup());
}

void WayCreator::ZeminAltiCiz(const std::vector<Vec2>& gelen, bool ters, float alt) {
    groundBuilder().underground(gelen, ters, alt, currentPieceGroup());
}

void WayCreator::ZeminFizikCiz(const std::vector<Vec2>& gelen, bool ters, float farki,
                               std::string_view yolnesneadi) {
    groundBuilder().collider(gelen, ters, farki, yolnesneadi, currentPieceGroup());
}

void WayCreator::AddCollider(engine::EdgeCollider& edge, const engine::Mesh& mesh) {
    ground::AddCollider(edge, mesh);
}

std::vector<int> WayCreator::GetMeshTriangles(const std::vector<Vec3>& planeVerticies) const {
    return ground::GetMeshTriangles(planeVerticies);
}

std::vector<Vec2> WayCreator::Get2DColliderVerts(const std::vector<Vec3>& meshVertices) const {
    return ground::Get2DColliderVerts(meshVertices);
}

std::vector<Vec2> WayCreator::GetUVMapping(const std::vector<Vec3>& planeVerticies,
                                           std::string_view tip) {
    return groundBuilder().uvMapping(planeVerticies, tip);
}

float WayCreator::GetLengthOfLine(Vec2 lineStart, Vec2 lineEnd) {
    return std::hypot(lineEnd.x - lineStart.x, lineEnd.y - lineStart.y);
}

}  // namespace yokus
