/*
 * Ties one wheel to the ground, its dust and its joint. Each physics step of a running game casts
 * a ray down, reports contact or air to the CarController and picks the dust from the pedals and
 * the speed. The dust methods change the shared `dust` settings and pass them on to the wheel's
 * first child through applyDust, doing without when there is no child. After the frame, a second
 * ray looks up for the road and can remove the wheel's joint.
 */
#include "vehicle/arac_zemin_kontrol.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/piece_names.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/names.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_input.h"
#include "vehicle/dust_emitter.h"
#include "vehicle/vehicle_settings.h"

namespace yokus {

namespace {
constexpr float kTreadRadius = 0.45f;
}  // namespace

namespace {
constexpr const char* kRoad = "MeshPieceFizikyakup";
}

void AracZeminKontrol::visitReferences(engine::CloneMap& map) {
    map(carController);
}

bool AracZeminKontrol::isRoad(std::string_view name) {
    return engine::sameName(name, kRoad);
}

bool AracZeminKontrol::isGround(std::string_view name) {
    std::string_view whole = engine::baseName(name);
    // These names count as they stand, after baseName; the names tested further down count by what
    // pieceName makes of them.
    if (whole == kRoad || whole == "TestKutu" || whole == "bitisalani" || whole == "bitisalani1" ||
        whole == "AltSabit")
        return true;
    std::string_view prefix = pieceName(whole);
    return prefix == "TestKutu" || prefix == "AltSabit" || prefix == "zincir";
}

CarController* AracZeminKontrol::controller() {
    // Looked up on first need among the parent's descendants and then kept in the handle. With no
    // parent or no CarController the result is null, which callers have to check.
    if (!carController)
        if (auto* c = gameObject().parent()
                          ? gameObject().parent()->getComponentInChildren<CarController>()
                          : nullptr)
            carController = c->handle<CarController>();
    return carController.get();
}

engine::SceneObject* AracZeminKontrol::vehicleRoot() {
    CarController* c = controller();
    return c ? &c->vehicleRoot() : gameObject().parent();
}

void AracZeminKontrol::fixedUpdate() {
    if (!GameMManager::playing()) return;
    CarController* car = controller();
    auto& physics = engine::PhysicsWorld::of(engine());
    auto hit = physics.raycast(gameObject().position().xy(), {0, -1}, kDownRay, vehicleRoot());
    // Hitting something that is not ground counts as being in the air. That also arms isFirstMeet
    // again, so the next touch of the road raises a landing burst.
    if (!hit || !isGround(hit.object()->name())) {
        isFirstMeet = true;
        PatinajDurdur();
        if (car) car->aracyerdemihavadami(engine::baseName(gameObject().name()), false);
        return;
    }
    bool road = isRoad(hit.object()->name());
    if (road)
        dustByPedals();
    else
        PatinajDurdur();
    if (car) car->aracyerdemihavadami(engine::baseName(gameObject().name()), true);
    // Other ground leaves the flag set: a wheel that lands on "TestKutu" and then rolls onto the
    // road gets its burst there.
    if (road && isFirstMeet) {
        isFirstMeet = false;
        startRoutine(CarpmaPatinaj());
    }
}

// Spin dust when starting or when the gas fights a backward roll, skid dust when braking.
void AracZeminKontrol::dustByPedals() {
    engine::SceneObject* pedals = find("_GazFiren");
    CarInput* in = pedals ? pedals->getComponent<CarInput>() : nullptr;
    // Reads the handle directly, which works because fixedUpdate has called controller() before
    // coming here. Without a controller the speed counts as 0.
    float v = carController ? carController->speed : 0;
    // The gas is tested first and so wins when both pedals are down. A first argument of 0 lets
    // PatinajYap take the particle speed from the wheel's spin; 4 sets it outright.
    if (in && in->_gas) {
        if (v < 0)
            PatinajYap(4, 300);
        else if (v < 5)
            PatinajYap(0, 325);
        else
            PatinajDurdur();
    } else if (in && in->_fren) {
        // The mirror image of the gas: braking while rolling forward or standing uses the fixed
        // speed, a slow backward roll above -5 uses the spin, and anything faster backward raises
        // no dust.
        if (v >= 0)
            PatinajYap(4, 60);
        else if (v > -5)
            PatinajYap(0, 35);
        else
            PatinajDurdur();
    } else {
        PatinajDurdur();
    }
}

void AracZeminKontrol::PatinajYap(float hiz, float aci) {
    PatinajBaslat();
    auto* rb = gameObject().getComponent<engine::RigidBody>();
    // The spin counts at the tire's tread: 200 degrees per second of a wheel of radius 0.45
    // count one, so a larger wheel raises the same dust at the same tread speed.
    auto* circle = gameObject().getComponent<engine::CircleCollider>();
    float radius = circle ? circle->radius() : kTreadRadius;
    // At radius 0.45, 600 degrees per second give 3, the least that raises dust, and 2200 give 11,
    // the cap. At radius 0.9, 300 are enough for 3. Without a rigid body the result is 0, so the
    // dust stops.
    float s = rb ? std::fabs(rb->angularVelocity()) * radius / (200 * kTreadRadius) : 0;
    if (s > 11) {
        s = 11;
    } else if (s < 3) {
        PatinajDurdur();
        return;
    }
    // The spin has to reach 3 even when hiz is given; hiz then replaces it as the particle speed
    // and brings the denser dust.
    dust.startSpeed = hiz != 0 ? hiz : s;
    dust.shapeAngles = {aci, 90, 0};
    dust.rate = hiz != 0 ? 75.0f : 50.0f;
    dust.maxParticles = hiz != 0 ? 75 : 50;
    applyDust();
}

void AracZeminKontrol::PatinajBaslat() {
    if (dust.playing) return;
    dust.playing = true;
    applyDust();
}

void AracZeminKontrol::PatinajDurdur() {
    // fixedUpdate asks for this on each step in the air, so the emitter is left alone when the
    // dust is already off.
    if (!dust.playing) return;
    dust.playing = false;
    applyDust();
}

void AracZeminKontrol::ChangeParticleSprite() {
    dust.picture = "bg/" + keys::PatinajName().read(engine());
    if (engine::SceneObject* e = gameObject().child(0)) setDustPicture(*e, dust.picture);
}

engine::Routine AracZeminKontrol::CarpmaPatinaj() {
    // Reading the setting again at each landing lets a changed picture show without restarting the
    // wheel.
    ChangeParticleSprite();
    co_await engine::WaitSeconds{0.3f};
    PatinajYap(4, 0);
    co_await engine::WaitSeconds{0.3f};
    PatinajDurdur();
}

void AracZeminKontrol::applyDust() {
    if (engine::SceneObject* e = gameObject().child(0)) applyDustSettings(*e, dust);
}

// The ground mesh above the wheel means it went through: tear it off (once per vehicle).
void AracZeminKontrol::lateUpdate() {
    auto& physics = engine::PhysicsWorld::of(engine());
    auto hit = physics.raycast(gameObject().position().xy(), {0, 1}, kUpRay, vehicleRoot());
    if (!hit || !isRoad(hit.object()->name())) return;
    CarController* car = controller();
    if (!car) return;
    if (engine::SceneObject* smoke = car->gameObject().findChild("Duman")) smoke->setActive(true);
    auto joints = car->gameObject().getComponents<engine::WheelJoint>();
    // Two joints mean that no wheel is off yet. The joint is destroyed at once, not later, so the
    // other wheel's check in the same frame already finds one and stops.
    if (joints.size() != 2) return;
    // Relies on the order of the joints on the car: the second belongs to "Wheel_1", the first to
    // the other wheel.
    bool front = engine::sameName(gameObject().name(), "Wheel_1");
    engine().destroyImmediate(*joints[front ? 1 : 0]);
}

void Patinaj::ParticleAyarla(float, float aci) {
    localAngles = {aci, 90, -90};
    // The emitter stays upright in the play plane; the turn aims its cone.
    if (auto* emitter = gameObject().getComponent<engine::ParticleSystem>())
        emitter->emitterRotation = localAngles;
}

}  // namespace yokus
