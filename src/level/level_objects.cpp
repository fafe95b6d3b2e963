/*
 * Builds blocks, hanging slabs, rope bridges and parked vehicles from scene objects, rigid bodies
 * and hinges. buildLevelObject puts the engine, parent and index into a Builder, and the type
 * number picks the method that makes the parts. Slabs and bridges grow from an anchor: each part
 * gets its body, is hinged to the part made before it, and then moves under the anchor, which is
 * returned. Parked vehicles are copies of templates instead, so registerParkedVehicleTemplates has
 * to run before buildParkedVehicle can find one.
 */
#include "level/level_objects.h"

#include <string>

#include "objects/level_art.h"
#include "objects/level_object_helpers.h"
#include "objects/motion_helpers.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"

namespace yokus {

using engine::BodyType;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kChainLinkMass = 30;

struct Builder {
    engine::Engine& engine;
    SceneObject* parent;
    int index;

    bool cleanUp() const { return index != -1; }
    // The index is all that is added, so the links of one chain share a name such as "zincir_-1"
    // and cannot be told apart by it.
    std::string name(const char* stem) const { return stem + std::to_string(index); }

    SceneObject& object(const char* stem, const char* picture, float scale, Vec3 at,
                        bool editorOnly = true) {
        SceneObject& o = engine.createObject(name(stem), parent);
        if (editorOnly) o.setTag("EditorOnly");
        o.setPosition(at);
        o.setLocalScale(Vec3(scale, scale, 0));
        attachPicture(o, picture);
        return o;
    }
    static void box(SceneObject& o, const char* picture) {
        o.addComponent<engine::BoxCollider>(levelPictureSize(picture));
    }
    static engine::RigidBody& body(SceneObject& o, BodyType type, float mass = 1) {
        auto& b = o.addComponent<engine::RigidBody>();
        b.setBodyType(type);
        b.setMass(mass);
        return b;
    }
    void maybeCleanUp(SceneObject& o) const {
        if (cleanUp()) o.addComponent<SabitKutulariSil>();
    }
    // The joint sits on `o` and takes the body `previous` has at this moment, so both need their
    // body() call first. Automatic anchoring is off so that the given connected point is the one
    // used.
    static void hinge(SceneObject& o, SceneObject& previous, Vec2 anchor, Vec2 connected) {
        auto& j = o.addComponent<engine::HingeJoint>();
        j.setAutoConfigureConnectedAnchor(false);
        j.setAnchor(anchor);
        j.setConnectedAnchor(connected);
        j.setConnectedBody(previous.getComponent<engine::RigidBody>());
    }

    SceneObject& block(int type, Vec3 at);
    SceneObject& hangingSlab(Vec3 at, bool loose);
    SceneObject& ropeBridge(Vec3 at);
};

SceneObject& Builder::block(int type, Vec3 at) {
    // `fixed` picks the picture and nothing else; what moves is decided by the switch below. Type
    // 9, for example, gets "betonsabit", a quarter turn and no rigid body, while type 7 gets
    // "beton", the same turn and a dynamic body of mass 50.
    const bool fixed = type == 0 || type == 9 || type == 10 || type > 12;
    const bool crate = type == 11 || type == 12;
    const char* picture = crate ? "kutu" : fixed ? "betonsabit" : "beton";
    SceneObject& o = object("TestKutu_", picture, type == 11 ? 6.38f : 3.0f, at);
    if (type == 7 || type == 9) o.setLocalRotation(90);
    box(o, picture);
    switch (type) {
        case 1:
            o.addComponent<YukariAsagiHareket>();
            break;
        case 2:
            o.addComponent<Dondur>();
            maybeCleanUp(o);
            break;
        case 3:
            o.addComponent<SagSolHareket>();
            break;
        case 7:
        case 8:
        case 11:
        case 12:
            body(o, BodyType::Dynamic, 50);
            break;
        case 10:
            maybeCleanUp(o);
            break;
        default:
            break;
    }
    return o;
}

// Type 4 (loose: swinging, cleaned up) and type 5 (held until touched, never cleaned up).
SceneObject& Builder::hangingSlab(Vec3 at, bool swinging) {
    SceneObject& anchor = object("SabitParca_", "sabit", 3, Vec3(at.x, at.y + 26, at.z));
    body(anchor, BodyType::Kinematic);
    if (swinging) maybeCleanUp(anchor);
    SceneObject* previous = &anchor;
    // Five links, k = 0, 2, 4, 6, 8, placed 24, 22, 20, 18 and 16 above the given point, below the
    // anchor at 26.
    for (int k = 0; k <= 8; k += 2) {
        SceneObject& link = object("zincir_", "zincir", 3, Vec3(at.x, at.y + 24 - k, at.z), false);
        // Heavy enough links that the chain holds the slab (ten times their weight) firmly.
        body(link, BodyType::Dynamic, kChainLinkMass);
        hinge(link, *previous, Vec2(0, 0.5f), Vec2(0, -0.44f));
        if (swinging) maybeCleanUp(link);
        link.setParent(&anchor);
        previous = &link;
    }
    // A held slab starts 14 to the left of its chain: for a point (100, 50) the swinging slab is
    // made at (100, 56) and the held one at (86, 56). Both are hinged to the last link.
    Vec3 slabAt = swinging ? Vec3(at.x, at.y + 6, at.z) : Vec3(at.x - 14, at.y + 6, at.z);
    SceneObject& slab = object("AltSabit_", "beton1", 3, slabAt);
    body(slab, swinging ? BodyType::Dynamic : BodyType::Static, swinging ? 300.0f : 200.0f);
    slab.addComponent<engine::BoxCollider>(Vec2(6.2f, 0.6519042f), Vec2(0, -2.009048f));
    hinge(slab, *previous, Vec2(0, 2.19f), Vec2(0, -0.44f));
    if (swinging)
        maybeCleanUp(slab);
    else
        slab.addComponent<DinamikYap>();
    slab.setParent(&anchor);
    return anchor;
}

SceneObject& Builder::ropeBridge(Vec3 at) {
    SceneObject& anchor = object("SabitParca_", "kopru", 1, at);
    body(anchor, BodyType::Kinematic, 50);
    maybeCleanUp(anchor);
    SceneObject* previous = &anchor;
    // Eleven planks, all made at the anchor's own position; the hinges, not their start positions,
    // string them together between the two kinematic ends.
    for (int i = -1; i <= 9; ++i) {
        SceneObject& plank = object("zincir_", "kopru", 3, at, false);
        attachPicture(plank, "kopru", 10);
        box(plank, "kopru");
        body(plank, BodyType::Dynamic, 50);
        // The first plank (i = -1) meets the anchor at the anchor's +0.32 side; each later plank
        // meets the one before it at that plank's -0.32 side.
        hinge(plank, *previous, Vec2(0.32f, 0), Vec2(i == -1 ? 0.32f : -0.32f, 0));
        maybeCleanUp(plank);
        plank.setParent(&anchor);
        previous = &plank;
    }
    SceneObject& far = object("AltSabit_", "kopru", 1, Vec3(at.x + 21.3f, at.y, at.z));
    body(far, BodyType::Kinematic, 50);
    hinge(far, *previous, Vec2(-0.32f, 0), Vec2(-0.32f, 0));
    maybeCleanUp(far);
    far.setParent(&anchor);
    return anchor;
}

}  // namespace

SceneObject& buildLevelObject(engine::Engine& engine, SceneObject* levelParent, int kututipi,
                              Vec3 kutukonumu, int kutuname) {
    Builder b{engine, levelParent, kutuname};
    switch (kututipi) {
        case 4:
            return b.hangingSlab(kutukonumu, true);
        case 5:
            return b.hangingSlab(kutukonumu, false);
        case 6:
            return b.ropeBridge(kutukonumu);
        default:
            return b.block(kututipi, kutukonumu);
    }
}

// The stems repeat those used by hangingSlab, ropeBridge and block, so a stem changed there must
// change here too. Type 5 with index 3 gives "SabitParca_3".
std::string levelObjectName(int kututipi, int kutuname) {
    const bool chain = kututipi >= 4 && kututipi <= 6;
    return (chain ? "SabitParca_" : "TestKutu_") + std::to_string(kutuname);
}

SceneObject* buildParkedVehicle(engine::Engine& engine, int kututipi, Vec3 kutukonumu) {
    const char* path = kututipi == 1   ? kParkedCarTemplate
                       : kututipi == 2 ? kParkedCarFixedTemplate
                                       : nullptr;
    if (!path) return nullptr;
    SceneObject* original = engine.resources().loadTemplate(path);
    if (!original) return nullptr;
    // playLevel destroys the children of this holder before it builds a level, so parked vehicles
    // placed under it do not stay on into the next one.
    return &engine.instantiate(*original, kutukonumu, 0, engine.find("_Dunya3Gecici"));
}

}  // namespace yokus

namespace yokus {

namespace {

// A parked van: one box the size of its picture, loose (pushed about, mass of a small car) or
// held where it stands.
SceneObject& parkedVan(engine::Engine& engine, const char* name, const char* picture, bool held) {
    SceneObject& root = engine.createTemplate(name);
    root.setLocalScale(Vec3(1.5f, 1.5f, 0));
    attachPicture(root, picture);
    root.addComponent<engine::BoxCollider>(Vec2(3.4f, 1.8f));
    auto& body = root.addComponent<engine::RigidBody>();
    body.setBodyType(held ? BodyType::Static : BodyType::Dynamic);
    body.setMass(held ? 1.0f : 400.0f);
    return root;
}

}  // namespace

// Stores functions that make the templates. The hasTemplate checks let this run again with the
// same resources, as when the level runtime is built anew, and leave the earlier registration in
// place.
void registerParkedVehicleTemplates(engine::Resources& resources) {
    if (!resources.hasTemplate(kParkedCarTemplate))
        resources.registerTemplate(kParkedCarTemplate, [](engine::Engine& e) -> SceneObject& {
            return parkedVan(e, "Car1", "Parked/car1", false);
        });
    if (!resources.hasTemplate(kParkedCarFixedTemplate))
        resources.registerTemplate(kParkedCarFixedTemplate, [](engine::Engine& e) -> SceneObject& {
            return parkedVan(e, "Car1Sabit", "Parked/car1_fixed", true);
        });
}

}  // namespace yokus
