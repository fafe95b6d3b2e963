/*
 * Turns built roads into JSON and frames them for a picture. A road is built by LevelOlustur on a
 * YolCiz, and the result goes with its parameters to describe(), which walks the pieces and reads
 * their meshes and colliders from the scene objects. The builder also holds the running height and
 * piece counter, so a road has to be described before the next one is built, or those two values
 * replaced. Numbers pass through jsonFloat, which keeps the text short and exact.
 */
#include "devtools/road_dump.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

#include "core/game_manager.h"
#include "level/road_text.h"
#include "level/yol_ciz.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/video_system.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;
using json = nlohmann::ordered_json;

// Whole values become integers, so 3.0f prints as 3. Others go through their shortest decimal
// text: 0.1f widened directly would print as 0.10000000149011612, while reading "0.1" back as a
// double prints 0.1.
json jsonFloat(float value) {
    bool negativeZero = value == 0 && std::signbit(value);
    // The bound lies just under 2^53, up to which a double holds every integer exactly, and it
    // also keeps infinity out of the cast. Negative zero is left out because an integer would lose
    // its sign.
    if (std::trunc(value) == value && std::fabs(value) < 9.0e15f && !negativeZero)
        return static_cast<long long>(value);
    // The double nearest to the float's shortest decimal prints as that decimal.
    std::string text = road::floatText(value);
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

namespace {

// With a frame the points are taken as local to that object and turned into world positions;
// without one they are written as stored.
json pointList(const std::vector<Vec2>& points, const SceneObject* frame = nullptr) {
    json list = json::array();
    for (Vec2 p : points) {
        Vec2 w = frame ? frame->transformPoint(p) : p;
        list.push_back({jsonFloat(w.x), jsonFloat(w.y)});
    }
    return list;
}

// A missing object, filter or mesh gives null, so a piece without that band still has the key. The
// triangle list holds three indices per triangle: 12 entries count as 4.
json meshSize(const SceneObject* o) {
    auto* filter = o ? o->getComponent<engine::MeshFilter>() : nullptr;
    if (!filter || !filter->mesh) return nullptr;
    return {{"vertices", filter->mesh->vertices.size()},
            {"triangles", filter->mesh->triangles.size() / 3}};
}

json collider(const SceneObject* o) {
    auto* edge = o ? o->getComponent<engine::EdgeCollider>() : nullptr;
    if (!edge) return nullptr;
    return {{"name", o->name()}, {"points", pointList(edge->points(), o)}};
}

// A group that no longer exists gives null instead of being skipped, which keeps the list in step
// with result.pieces. The collider is found by the name in `params`, so these must be the
// parameters the road was built with.
json piece(const RoadBuildResult::Piece& p, const RoadBuildParams& params) {
    const SceneObject* group = p.group.get();
    if (!group) return nullptr;
    return {{"name", group->name()},
            {"points", pointList(p.points)},
            {"surface", meshSize(group->findChild("MeshPieceyakup"))},
            {"underground", meshSize(group->findChild("MeshPieceZeminAlti"))},
            {"collider", collider(group->findChild(params.yolnesneadi))}};
}

}  // namespace

YolCiz& makeRoadScene(engine::Engine& engine) {
    auto& manager = engine.createObject("_GameMManager").addComponent<GameMManager>();
    manager.gameState = GameState::Play;
    SceneObject& level = engine.createObject("LevelParent");
    engine.createObject("StartCollider");
    SceneObject& finish = engine.createObject("Finish");
    engine.createObject("BitisBayrak", &finish);
    auto& builder = engine.createObject("_YolCiz").addComponent<YolCiz>();
    builder.levelParent = level.handle();
    builder.finishOwner = finish.handle();
    return builder;
}

json describe(const YolCiz& builder, const RoadBuildResult& result, const RoadBuildParams& params) {
    json pieces = json::array();
    for (const auto& p : result.pieces)
        pieces.push_back(piece(p, params));
    json objects = json::array();
    for (const auto& o : result.objects)
        objects.push_back({{"kind", o.keyword},
                           {"type", o.type},
                           {"x", jsonFloat(o.position.x)},
                           {"y", jsonFloat(o.position.y)}});
    json out;
    out["pieces"] = std::move(pieces);
    out["height"] = jsonFloat(builder.yolyuksekligi);
    out["pieceCounter"] = builder.saygenelparca;
    out["objects"] = std::move(objects);
    // Both arms are spelled as json because the conditional needs one common type; the braces make
    // a two-number array.
    out["finish"] = result.finish ? json{jsonFloat(result.finish->x), jsonFloat(result.finish->y)}
                                  : json(nullptr);
    out["error"] = result.error ? json(*result.error) : json(nullptr);
    return out;
}

json dumpRoad(YolCiz& builder, std::string_view description, const RoadBuildParams& params) {
    return describe(builder, builder.LevelOlustur(description, params), params);
}

void frameRoad(engine::Engine& engine, const RoadBuildResult& result,
               const RoadBuildParams& params) {
    // Starts inside out so that the first point sets both corners. If no point comes, lo.x stays
    // above hi.x and the box falls back to the origin.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const auto& p : result.pieces) {
        const SceneObject* group = p.group.get();
        for (Vec2 q : p.points) {
            Vec2 w = group ? group->transformPoint(q) : q;
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
        }
    }
    if (lo.x > hi.x) lo = hi = Vec2();
    // The fill hangs below a road but rises above a ceiling (`tersmi`). With altuzunluk 20 a road
    // gets 14 below and 6 above, a ceiling 2 below and 23 above.
    float below = params.tersmi ? 2 : std::min(params.altuzunluk, 14.0f);
    float above = params.tersmi ? params.altuzunluk + 3 : 6;
    lo = lo - Vec2(6, below);
    hi = hi + Vec2(6, above);
    SceneObject* cameraObject = engine.find("Main Camera");
    if (!cameraObject) {
        cameraObject = &engine.createObject("Main Camera");
        cameraObject->addComponent<engine::Camera>().backgroundColor = {0.55f, 0.78f, 0.95f, 1};
    }
    auto* camera = cameraObject->getComponent<engine::Camera>();
    if (!camera) camera = &cameraObject->addComponent<engine::Camera>();
    // Takes whichever of height and width needs more room. A box 40 wide and 10 high at aspect 2
    // needs max(5, 20 / 2) = 10.
    float halfHeight = std::max((hi.y - lo.y) / 2, (hi.x - lo.x) / 2 / camera->aspect());
    float distance =
        halfHeight / std::tan(camera->fieldOfView * engine::kDegToRad / 2) - camera->eyeBehind;
    Vec2 centre = (lo + hi) * 0.5f;
    cameraObject->setPosition(engine::Vec3(centre, -distance));
    // Only ever raised, so the road's plane at z 0 is not cut off when a long road pushes the
    // camera far back.
    camera->farClip = std::max(camera->farClip, distance * 2);
}

// The status reflects the screenshot alone: a build error is reported in the dump's "error" field
// and still returns 0 when no picture is asked for.
int runRoadDump(engine::Engine& engine, std::string_view description, const RoadBuildParams& params,
                const std::string& screenshot, std::ostream& out) {
    YolCiz& builder = makeRoadScene(engine);
    RoadBuildResult result = builder.LevelOlustur(description, params);
    // Replacement characters keep the output valid JSON whatever a text in it holds.
    out << describe(builder, result, params).dump(-1, ' ', false, json::error_handler_t::replace)
        << "\n";
    if (screenshot.empty()) return 0;
    frameRoad(engine, result, params);
    return engine::VideoSystem::of(engine).saveScreenshot(screenshot) ? 0 : 1;
}

}  // namespace yokus
