/*
 * Turns road descriptions into ground, coins and objects, and ties the level runtime to the run's
 * events. LevelOlustur has the text read into a plan, then builds it piece by piece. The running
 * height and the piece counter carry over from one build to the next, so a later road continues
 * where the last one ended, and the order of builds matters. The counter also names the piece
 * group that the ground methods build into. The test hill reuses this path by setting the counter
 * back first.
 */
#include "level/yol_ciz.h"

#include <string>

#include "core/game_manager.h"
#include "core/run_events.h"
#include "level/road_text.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/render/material.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

void YolCiz::awake() {
    listenToRun();
}

void YolCiz::listenToRun() {
    listenForRunEnd();
    auto& channel = engine::EventChannel::of(engine());
    // Events reach every subscribed runtime, so each handler first checks that this is the one
    // LevelEnd::of finds; another runtime leaves the event alone.
    auto addressed = [this] { return LevelEnd::of(engine()) == this; };
    channel.subscribe<RunFiguresChanged>(handle(), [this, addressed](const RunFiguresChanged&) {
        if (addressed()) CanveSkorGuncelle();
    });
    channel.subscribe<PlusOneShown>(handle(), [this, addressed](const PlusOneShown& e) {
        if (addressed()) ArtiBirOlustur(e.at);
    });
    // A question rather than a notice: the answer is written into the event, which is why it is
    // taken by non-const reference.
    channel.subscribe<TireRainAsked>(handle(), [this, addressed](TireRainAsked& q) {
        if (addressed()) q.on = _TekerOlusturSabit && _TekerOlusturSabit->activeInHierarchy();
    });
    // The background chooses the ground of the runtime the scene finds on "_YolCiz".
    channel.subscribe<GroundMaterialsChosen>(
        handle(), [this, addressed](const GroundMaterialsChosen& e) {
            if (!addressed()) return;
            zeminmetaryeli = engine::Material::load(resources(), e.surface);
            zeminaltimetaryeli = engine::Material::load(resources(), e.underside);
        });
}

void YolCiz::visitReferences(engine::CloneMap& map) {
    map(levelParent);
    map(finishOwner);
    map(MeshObject);
    visitRunReferences(map);
}

RoadBuildResult YolCiz::LevelOlustur(std::string_view gelen, bool tersmi, float aci,
                                     float altuzunluk, float fizikcizgifarki,
                                     std::string_view yolnesneadi) {
    const RoadBuildParams params{tersmi, aci, altuzunluk, fizikcizgifarki,
                                 std::string(yolnesneadi)};
    // The finish block is checked on every build; the flag moves only for a run.
    road::RoadPlan plan = road::readRoad(gelen, yolyuksekligi, true);
    RoadBuildResult result;
    for (const road::PiecePlan& piece : plan.pieces) {
        if (piece.start) applyStart(*piece.start);
        for (const road::ObjectRecord& object : piece.objects) {
            placeObject(object);
            result.objects.push_back(object);
        }
        // A piece cut short by an error gets no ground, but the objects read before the error are
        // already placed and reported.
        if (!piece.complete) break;
        buildPiece(piece, params, result);
    }
    // Stored even when the plan has an error, so the next build starts from the height the reader
    // reached.
    yolyuksekligi = plan.height;
    if (plan.error) {
        log().error(*plan.error);
        // The text is moved out here, so it has to be logged first.
        result.error = std::move(plan.error);
        return result;
    }
    if (plan.finish && GameMManager::playing()) {
        applyFinish(*plan.finish);
        result.finish = plan.finish;
    }
    return result;
}

// The group comes first because the ground methods look it up by the current counter. The counter
// goes up last; raised any earlier, they would look for a group that does not exist yet.
void YolCiz::buildPiece(const road::PiecePlan& piece, const RoadBuildParams& p,
                        RoadBuildResult& result) {
    SceneObject& group = AnaParcaOlustur();
    placeCoinRows(piece.thinned);
    ZeminCiz(piece.thinned, p.tersmi);
    ZeminAltiCiz(piece.thinned, p.tersmi, p.altuzunluk);
    ZeminFizikCiz(piece.thinned, p.tersmi, p.fizikcizgifarki, p.yolnesneadi);
    group.setLocalRotation(group.localRotation() + p.aci);
    result.pieces.push_back({group.handle(), piece.thinned});
    saygenelparca += 1;
}

SceneObject& YolCiz::AnaParcaOlustur() {
    SceneObject& group =
        engine().createObject("AnaParca" + std::to_string(saygenelparca), levelParent.get());
    group.setTag("Way");
    return group;
}

// Searches from the last child back, so the later of two groups with the same name wins, and skips
// those no longer in the scene. Between two pieces the counter already names the next group, so
// the result is null.
SceneObject* YolCiz::currentPieceGroup() const {
    std::string name = "AnaParca" + std::to_string(saygenelparca);
    if (SceneObject* parent = levelParent.get()) {
        for (int i = parent->childCount() - 1; i >= 0; --i)
            if (SceneObject* c = parent->child(i); c->name() == name && c->inScene()) return c;
        return nullptr;
    }
    return find(name);
}

void YolCiz::applyStart(Vec2 start) {
    // Only the very first piece moves the start; roads added later leave it where it is.
    if (saygenelparca != 0) return;
    if (SceneObject* collider = find("StartCollider")) collider->setPosition(Vec3(start, 0));
}

void YolCiz::applyFinish(Vec2 finish) {
    SceneObject* owner = finishOwner.get();
    if (!owner || owner->childCount() == 0) return;
    owner->child(0)->setPosition(Vec3(finish, 0));
}

void YolCiz::placeObject(const road::ObjectRecord& o) {
    Vec3 at(o.position, 0);
    if (o.kind == road::SegmentKind::ParkedVehicle)
        ArabaOlustur(o.type, at);
    else
        KutuOlustur(o.type, at, -1);
}

// Lowers the coefficient by 30 above 350 and by 10 from there down: 380 goes to 350, then 340. It
// stops at 40, but the hill is rebuilt even then.
void YolCiz::YolYukselt() {
    if (YamacYuksekligi > 40) YamacYuksekligi += YamacYuksekligi > 350 ? -30.0f : -10.0f;
    rebuildTestHill();
}

void YolCiz::YolAlcalt() {
    // The limit is checked before the step, so 990 still goes to 1020, where it stops.
    if (YamacYuksekligi < 1000) YamacYuksekligi += YamacYuksekligi > 350 ? 30.0f : 10.0f;
    rebuildTestHill();
}

void YolCiz::rebuildTestHill() {
    // The old hill gives up its name so that lookups find the new piece, and is destroyed once the
    // new one is built.
    if (SceneObject* old = find("AnaParca1")) old->setName("Anaparcasil");
    // Names the new piece AnaParca1 again. Being above 0, it also makes applyStart ignore the
    // start point in the text below.
    saygenelparca = 1;
    LevelOlustur("Baslangic30,61.17,0BaslangicYol60|100|2|yukaricukur|bitisyuksekliksabitdegil|" +
                     road::floatText(YamacYuksekligi) +
                     ",100|113|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol",
                 RoadBuildParams::world1());
    if (SceneObject* old = find("Anaparcasil")) engine().destroyImmediate(*old);
}

}  // namespace yokus
