// Puts a vehicle template together from its description: body, driver, wheels, joints, effects.
#include <algorithm>
#include <memory>

#include "objects/cargo.h"
#include "objects/hazards.h"
#include "objects/score_item.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "vehicle/arac_zemin_kontrol.h"
#include "vehicle/car_controller.h"
#include "vehicle/dust_emitter.h"
#include "vehicle/trailer_build.h"
#include "vehicle/vehicle_templates.h"

#include "platform/render/sprite.h"

namespace yokus {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// An empty path adds no renderer, so a description without a cage picture builds an object that
// shows nothing. The pictures share one layer and differ in their order: cage 0, torso 1, head 2,
// body 3, tires 4.
void picture(engine::Engine& e, SceneObject& o, const std::string& path, int order) {
    if (path.empty()) return;
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.sprite = engine::Sprite::load(e.resources(), path);
    r.sortingLayerName = "Vehicle";
    r.sortingOrder = order;
}

// The position is local to the parent, so the offsets of a description can be passed on unchanged
// whatever height the parent hangs at.
SceneObject& child(engine::Engine& e, SceneObject& parent, const char* name, Vec2 at) {
    SceneObject& o = e.createObject(name, &parent);
    o.setLocalPosition(Vec3{at});
    return o;
}

// A wheel: body, round collider with the wheel's own material, ground contact, dust emitter.
engine::RigidBody& wheel(engine::Engine& e, SceneObject& group, const char* name, Vec2 at,
                         float radius, float mass, std::shared_ptr<engine::PhysicsMaterial> mat,
                         bool groundContact) {
    SceneObject& w = child(e, group, name, at);
    // The dust object sits at the lowest point of the wheel, one radius below its centre, where
    // the tire meets flat ground.
    SceneObject& dust = child(e, w, "Toz", {0, -radius});
    addDustEmitter(dust);
    dust.addComponent<Patinaj>();
    auto& rb = w.addComponent<engine::RigidBody>();
    rb.setMass(mass);
    rb.setAngularDrag(0.05f);
    w.addComponent<engine::CircleCollider>(radius).setSharedMaterial(std::move(mat));
    if (groundContact) w.addComponent<AracZeminKontrol>();
    // The picture gets an object of its own so that its scale does not reach the wheel's collider,
    // whose radius is already in world units. A radius of 0.45 gives a scale of 0.9 / 1.28, about
    // 0.70.
    SceneObject& tire = child(e, w, "Lastik", {});
    picture(e, tire, "Tires/0", 4);
    float scale = radius * 2 / 1.28f;  // the tire pictures are 1.28 units across
    tire.setLocalScale({scale, scale, 1});
    return rb;
}

// The joint belongs to the body and its anchor is given in the body's space. The wheel's offset
// from its group serves as that anchor because the body and the wheel group both hang at the same
// mount point; moving one without the other would pull the wheels off their anchors.
engine::WheelJoint& axle(SceneObject& body, engine::RigidBody& wheelBody, Vec2 at,
                         float frequency) {
    auto& j = body.addComponent<engine::WheelJoint>();
    j.setAnchor(at);
    j.setConnectedBody(&wheelBody);
    j.setSuspension({0.5f, frequency, 90});
    return j;
}

// Torso and head hang on the body with colliders but no rigid body or joint of their own. The head
// is placed from the seat, not from the torso, and it alone carries the component that reacts to a
// failed level.
void driver(engine::Engine& e, SceneObject& body, const VehicleBuild& b) {
    SceneObject& torso = child(e, body, "Vucut", b.seat);
    torso.addComponent<engine::BoxCollider>(b.driverBodySize);
    picture(e, torso, "Vehicles/driver_body", 1);
    SceneObject& head = child(e, body, "Kafa", b.seat + b.headOffset);
    head.addComponent<engine::CircleCollider>(b.headRadius);
    head.addComponent<KafaLevelFailed>();
    picture(e, head, "Vehicles/driver_head", 2);
}

}  // namespace

SceneObject& buildVehicleTemplate(engine::Engine& e, const VehicleBuild& b, bool withTrailer,
                                  std::string name) {
    SceneObject& root = e.createTemplate(std::move(name));
    root.setTag("TempVehicle");

    // Hangs the body so that the lowest point of the lower wheel ends mountDepth below the root.
    // With the defaults the mount is -5 + 0.45 + 0.5 = -4.05, the wheel centres lie at -4.55 and
    // their lowest points at -5. With wheels of unequal height, min picks the lower one and the
    // other stays above that depth.
    Vec2 mount{0, -b.mountDepth + b.wheelRadius - std::min(b.rearWheel.y, b.frontWheel.y)};
    SceneObject& body = child(e, root, "Body", mount);
    body.setTag("Player");
    auto& rb = body.addComponent<engine::RigidBody>();
    rb.setMass(b.bodyMass);
    rb.setAngularDrag(b.angularDrag);
    // The chassis grips like rubber: a vehicle on its tail or roof does not skate along.
    child(e, body, "Collider", {})
        .addComponent<engine::BoxCollider>(b.colliderSize, b.colliderOffset)
        .setSharedMaterial(std::make_shared<engine::PhysicsMaterial>(b.chassisFriction));
    // The whole picture of the body sweeps the coins it passes through, not only the chassis
    // and the driver: a trigger the ground and the other objects do not feel.
    child(e, body, kShellName, {})
        .addComponent<engine::BoxCollider>(b.bodyPictureSize)
        .setTrigger(true);
    // An empty marker: the controller receives its handle below and can find the centre of mass
    // from it.
    SceneObject& com = child(e, body, "CenterOfMass", b.centerOfMass);
    SceneObject& smoke = child(e, body, "Duman", {0, 0.3f});
    addSmokeEmitter(smoke);
    // The smoke emitter is part of the template but starts switched off.
    smoke.setActive(false);
    picture(e, body, b.bodyPicture, 3);
    // The sound manager starts the engine sound in a run while sound effects are on.
    auto& sound = body.addComponent<engine::AudioSource>();
    sound.playOnAwake = false;
    sound.setClip("Muzik/motor");
    sound.setLoop(true);
    sound.setVolume(0.6f);
    picture(e, child(e, body, "Kafes", {}), b.cagePicture, 0);
    driver(e, body, b);

    // One material per axle, so that front and rear grip can differ. The controller is given the
    // same pointers as the wheels, and a trailer is built with the rear one.
    auto front = std::make_shared<engine::PhysicsMaterial>(1.0f);
    auto rear = std::make_shared<engine::PhysicsMaterial>(1.0f);
    SceneObject& group = child(e, root, "Tekerler", mount);
    auto& rearBody =
        wheel(e, group, "Drive_Wheel", b.rearWheel, b.wheelRadius, b.wheelMass, rear, true);
    auto& frontBody =
        wheel(e, group, "Wheel_1", b.frontWheel, b.wheelRadius, b.wheelMass, front, true);
    auto& rearJoint = axle(body, rearBody, b.rearWheel, b.suspensionFrequency);
    auto& frontJoint = axle(body, frontBody, b.frontWheel, b.suspensionFrequency);
    if (withTrailer) buildTrailer(e, group, rb, b, rear);

    // The controller comes last because it is wired to the materials, joints and marker made
    // above. The joints are listed rear first, then front.
    auto& car = body.addComponent<CarController>();
    car.onfizik = front;
    car.arkafizik = rear;
    car.centerOfMass = com.handle();
    car.motorWheel = {rearJoint.handle<engine::WheelJoint>(),
                      frontJoint.handle<engine::WheelJoint>()};
    car.arabaonunebaskiyap = b.arabaonunebaskiyap;
    // The ground contacts were added in wheel(), before the controller existed, so they are linked
    // to it here. The lookup is not checked: it relies on both wheels having been built with
    // groundContact true.
    for (auto* w : {&rearBody, &frontBody})
        w->gameObject().getComponent<AracZeminKontrol>()->carController =
            car.handle<CarController>();
    return root;
}

}  // namespace yokus
