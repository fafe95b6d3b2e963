// The cargo trailer of the world-3 vehicles: an open box on one wheel behind the body.
#include "vehicle/trailer_build.h"

#include <nlohmann/json.hpp>

#include "objects/cargo.h"
#include "platform/core/checked_numbers.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite.h"
#include "vehicle/vehicle_templates.h"

namespace yokus {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// The box picture is drawn for walls this high above the bed; taller walls stretch it upwards.
constexpr float kPictureWallHeight = 1.54f;

SceneObject& child(engine::Engine& e, SceneObject& parent, const char* name, Vec2 at) {
    SceneObject& o = e.createObject(name, &parent);
    o.setLocalPosition(Vec3{at});
    return o;
}

void picture(engine::Engine& e, SceneObject& o, const std::string& path, int order) {
    if (path.empty()) return;
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.sprite = engine::Sprite::load(e.resources(), path);
    r.sortingLayerName = "Vehicle";
    r.sortingOrder = order;
}

// The box's pictures (back with the bed, and the front wall over the load), stretched from the
// bed's underside up to the walls' top.
void boxPictures(engine::Engine& e, SceneObject& box, const TrailerBuild& t,
                 const std::string& path) {
    if (path.empty()) return;
    const float bottom = t.bedY - t.bedThickness / 2;
    const float drawn = kPictureWallHeight + t.bedThickness;
    const float scale = (t.wallHeight + t.bedThickness) / drawn;
    // Scaling works about the picture's origin and would move the bed's underside, so the offset
    // puts it back. With the default sizes bottom is -0.28 and scale 1.36 / 1.7 = 0.8, which gives
    // an offset of -0.056: -0.28 * 0.8 - 0.056 is -0.28 again, and the top lands at 1.08, the
    // walls' top.
    SceneObject& back = child(e, box, "Kasa", {0, bottom - bottom * scale});
    back.setLocalScale({1, scale, 1});
    picture(e, back, path, 0);
    // As a child of the back picture at no offset, the front wall inherits the same stretch and
    // shift. Orders 0 and 2 leave 1 free for what is drawn between them.
    SceneObject& front = child(e, back, "OnDuvar", {});
    picture(e, front, path + "_front", 2);
}

engine::RigidBody& trailerWheel(engine::Engine& e, SceneObject& group, Vec2 at, float radius,
                                float mass, std::shared_ptr<engine::PhysicsMaterial> tire) {
    // The wheel hangs under the group beside the box, not under it; the axle joint in buildTrailer
    // is what ties the two bodies together.
    SceneObject& w = child(e, group, "TrailerWheel", at);
    auto& rb = w.addComponent<engine::RigidBody>();
    rb.setMass(mass);
    rb.setAngularDrag(0.05f);
    w.addComponent<engine::CircleCollider>(radius).setSharedMaterial(std::move(tire));
    // The picture sits on a child so that its scale does not change the size of the wheel's
    // collider.
    SceneObject& picture_ = child(e, w, "Lastik", {});
    picture(e, picture_, "Tires/0", 4);
    // A radius of 0.4 gives 0.8 / 1.28 = 0.625.
    float scale = radius * 2 / 1.28f;  // the tire pictures are 1.28 units across
    picture_.setLocalScale({scale, scale, 1});
    return rb;
}

// Every trailer number is a length, a place or a spring setting near the vehicle.
const engine::Range kTrailerRange{-100, 100};

// An absent key counts as success and leaves the default in `out`. A value that is no number or
// out of range sets the error and also leaves `out` as it was.
template <class T>
bool readNumber(const nlohmann::json& j, const char* key, T& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    std::optional<double> v = engine::jsonNumber(*it);
    if (!v || !kTrailerRange.contains(*v)) {
        error = std::string("trailer '") + key + "' must be a number from -100 to 100";
        return false;
    }
    out = static_cast<T>(*v);
    return true;
}

bool readPoint(const nlohmann::json& j, const char* key, Vec2& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    // Both stay empty unless the value is an array of exactly two, so a wrong shape and a wrong
    // number end in the same error below.
    std::optional<double> x, y;
    if (it->is_array() && it->size() == 2)
        x = engine::jsonNumber((*it)[0]), y = engine::jsonNumber((*it)[1]);
    if (!x || !y || !kTrailerRange.contains(*x) || !kTrailerRange.contains(*y)) {
        error = std::string("trailer '") + key + "' must be [x, y] with numbers from -100 to 100";
        return false;
    }
    out = {static_cast<float>(*x), static_cast<float>(*y)};
    return true;
}

}  // namespace

bool readTrailerBuild(const nlohmann::json& s, TrailerBuild& t, std::string& error) {
    // The chain stops at the first failure, so the error names the first bad key. Values read
    // before it are already in `t`, so a caller that gets false holds a partly changed build.
    bool ok = readPoint(s, "bar", t.bar, error) && readNumber(s, "bedLength", t.bedLength, error) &&
              readNumber(s, "bedThickness", t.bedThickness, error) &&
              readNumber(s, "bedY", t.bedY, error) &&
              readNumber(s, "wallThickness", t.wallThickness, error) &&
              readNumber(s, "wallHeight", t.wallHeight, error) &&
              readPoint(s, "wheel", t.wheel, error) &&
              readNumber(s, "wheelRadius", t.wheelRadius, error) &&
              readNumber(s, "suspensionFrequency", t.suspensionFrequency, error) &&
              readNumber(s, "dampingRatio", t.dampingRatio, error);
    if (!ok) return false;
    if (t.suspensionFrequency < 0 || t.dampingRatio < 0) {
        error = "the trailer's spring cannot be negative";
        return false;
    }
    // Each value can be in range and the box still impossible: a bed of 0.2 with walls of 0.14 has
    // an inner length of -0.08.
    if (t.innerLength() <= 0 || t.wallHeight <= 0 || t.bedThickness <= 0 || t.wheelRadius <= 0) {
        error = "the trailer's box and wheel must have a size";
        return false;
    }
    return true;
}

void buildTrailer(engine::Engine& e, SceneObject& group, engine::RigidBody& body,
                  const VehicleBuild& b, std::shared_ptr<engine::PhysicsMaterial> tire) {
    const TrailerBuild& t = b.trailer;
    // Chosen so that centre + bar equals the hitch and the hinge starts without a gap. A hitch at
    // (-1, 0) with the default bar puts the centre at (-2.42, 0.29).
    Vec2 centre = b.hitch - t.bar;
    SceneObject& box = child(e, group, "Trailer", centre);
    auto& rb = box.addComponent<engine::RigidBody>();
    rb.setMass(b.trailerMass);
    // Wall centres lie half a thickness inside the bed's ends, which keeps the outer faces flush:
    // 1.35 - 0.07 = 1.28 by default.
    const float half = t.bedLength / 2 - t.wallThickness / 2;
    const float wallY = t.bedTop() + t.wallHeight / 2;
    // Bed and walls are three colliders on one body, which leaves the top open for the load.
    box.addComponent<engine::BoxCollider>(Vec2{t.bedLength, t.bedThickness}, Vec2{0, t.bedY});
    for (float x : {-half, half})
        box.addComponent<engine::BoxCollider>(Vec2{t.wallThickness, t.wallHeight}, Vec2{x, wallY});
    boxPictures(e, box, t, b.trailerPicture);
    // Items are let go just above the walls.
    MalzemePoint& loader =
        addLoadingPoint(e, child(e, box, "MalzemePoint", {0, t.bedTop() + t.wallHeight + 0.4f}));
    // The loader gets the inside length, 2.42 by default, not the outer 2.7.
    loader.bedLength = t.innerLength();
    loader.bedTop = t.bedTop();
    loader.wallHeight = t.wallHeight;
    auto& hinge = box.addComponent<engine::HingeJoint>();
    hinge.setAnchor(t.bar);
    hinge.setConnectedBody(&body);
    // `t.wheel` is relative to the box, but the wheel is placed in the group, so the box's centre
    // is added.
    engine::RigidBody& wheel =
        trailerWheel(e, group, centre + t.wheel, t.wheelRadius, b.wheelMass * 0.5f, tire);
    auto& axle = box.addComponent<engine::WheelJoint>();
    axle.setAnchor(t.wheel);
    axle.setConnectedBody(&wheel);
    // Damping goes first and frequency second, the reverse of their order in TrailerBuild; both
    // are floats, so a swap would compile unnoticed.
    axle.setSuspension({t.dampingRatio, t.suspensionFrequency, 90});
}

}  // namespace yokus
