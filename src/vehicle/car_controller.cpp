#include "vehicle/car_controller.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/run_events.h"
#include "core/run_state.h"
#include "core/world.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/core/input.h"
#include "platform/physics/physics.h"
#include "vehicle/car_input.h"
#include "vehicle/smooth_follow_2d.h"
#include "vehicle/vehicle_settings.h"

namespace yokus {

using engine::Vec2;
using engine::Vec3;
namespace settings = vehicle_settings;

namespace {

// The low-fuel warning and the fuel bar as the fuel display keeps them, announced to the screen.
void showFuelLow(engine::Engine& e, bool on) {
    FuelGauge::of(e).warning = on;
    engine::EventChannel::of(e).publish(FuelLow{on});
}

void showFuelBar(engine::Engine& e, bool oldBar, float fill, std::string count) {
    FuelGauge& g = FuelGauge::of(e);
    g.oldBar = oldBar;
    g.fill = fill;
    g.count = count;
    engine::EventChannel::of(e).publish(FuelBar{oldBar, fill, std::move(count)});
}

// True when the scene has a fuel gauge and it is off the screen.
bool fuelGaugeHidden(engine::Engine& e) {
    return engine::EventChannel::of(e).ask(FuelGaugeAsked{}).hidden;
}

void failLevel(engine::Engine& e, std::string reason) {
    e.log().info("vehicle: level failed (" + reason + ")");
    engine::EventChannel::of(e).publish(LevelFailed{std::move(reason)});
}

}  // namespace

void CarController::awake() {
    vData = loadVehicleData(engine(), settings::selectedVehicle(engine()));
    // A fuel can fills the tank of the vehicle being driven.
    auto& channel = engine::EventChannel::of(engine());
    channel.subscribe<FuelRefilled>(handle(), [this](const FuelRefilled&) {
        if (isInstance()) SetFullFuel();
    });
    channel.subscribe<VehicleAsked>(handle(), [this](VehicleAsked& asked) {
        if (isInstance() && !asked.body) asked.body = gameObject().handle();
    });
}

void CarController::visitReferences(engine::CloneMap& map) {
    map(sf2d);
    map(centerOfMass);
    map(EngineSoundS);
    for (auto& j : motorWheel)
        map(j);
}

engine::RigidBody* CarController::body() const {
    return gameObject().getComponent<engine::RigidBody>();
}

engine::SceneObject& CarController::vehicleRoot() const {
    engine::SceneObject* p = gameObject().parent();
    return p ? *p : gameObject();
}

int CarController::wheelJointCount() const {
    return static_cast<int>(gameObject().getComponents<engine::WheelJoint>().size());
}

void CarController::startStep() {
    engine::SceneObject* cam = find("Main Camera");
    if (cam && settings::world(engine(), 0) != 4) {
        Vec3 p = cam->position();
        cam->setPosition(Vec3{p.x, p.y, -cameraDistance});
    }
    auto* follow = cam ? cam->getComponent<SmoothFollow2D>() : nullptr;
    sf2d = follow ? follow->handle<SmoothFollow2D>() : engine::Handle<SmoothFollow2D>();
    if (auto* rb = body(); rb && centerOfMass)
        rb->setCenterOfMass(centerOfMass->localPosition().xy());
    auto* sound = gameObject().getComponent<engine::AudioSource>();
    EngineSoundS =
        sound ? sound->handle<engine::AudioSource>() : engine::Handle<engine::AudioSource>();
    SetVehicleSettings();
}

void CarController::aracyerdemihavadami(std::string_view tekeradi, bool deger) {
    if (tekeradi == "Drive_Wheel") arkatekeryerdemi = deger;
    if (tekeradi == "Wheel_1") ontekeryerdemi = deger;
    isGrounded = arkatekeryerdemi || ontekeryerdemi;
}

void CarController::SetFullFuel() {
    showFuelLow(engine(), false);
    fuelCount = tankSize();
    fuelTimer = 0;
    fuelStart = true;
    showFuelBar(engine(), false, 1.0f, std::to_string(fuelCount));
}

void CarController::GravityAyarla(float gravity) {
    engine::SceneObject& root = vehicleRoot();
    if (settings::world(engine(), 0) == 4) {
        if (auto* rb = body()) rb->setMass(kTireWorldMass);
        gravity = 3;
    }
    if (auto* rb = body()) rb->setGravityScale(gravity);
    for (const char* wheel : {"Wheel_1", "Drive_Wheel"})
        if (engine::SceneObject* w = root.findDescendant(wheel))
            if (auto* rb = w->getComponent<engine::RigidBody>()) rb->setGravityScale(gravity);
}

// The horizontal axis as the pedals took it at the start of this physics step.
float CarController::driverAxis() const {
    if (CarInput::instance) return CarInput::instance->stepAxis();
    return engine::Input::of(engine()).axis("Horizontal");
}

void CarController::Rotate() {
    float h = driverAxis();
    if (h > 0 || HoriTemp > 0) {
        arabaonunebaskiyap = false;
        sagadon = true;
        soladon = false;
    } else if (h < 0 || HoriTemp < 0) {
        arabaonunebaskiyap = false;
        sagadon = false;
        soladon = true;
    } else if (arabaonunebaskiyap) {
        sagadon = false;
        soladon = true;
    }
}

float CarController::enginePitch() const {
    return EngineSoundS ? EngineSoundS->pitch() : pitch_;
}

void CarController::setEnginePitch(float pitch) {
    pitch_ = pitch;
    if (EngineSoundS) EngineSoundS->setPitch(pitch);
}

void CarController::EngineSoundMobile() {
    float c = HoriTemp * Multiplyer;
    float target;
    if (std::fabs(speed) < 4 || speed > 4)
        target = engine::clampf(c, minP, maxP);
    else
        target = engine::clampf(c, minPGeri, maxPGeri);
    float k = engine::clamp01(time().deltaTime() * 5);
    setEnginePitch(enginePitch() + (target - enginePitch()) * k);
}

void CarController::EngineSoundMin() {
    if (enginePitch() > minP) setEnginePitch(enginePitch() - 1.4f * time().deltaTime());
}

void CarController::GasBrakeRelease() {
    HoriTemp = 0;
    auto joints = gameObject().getComponents<engine::WheelJoint>();
    if (joints.size() >= 1) {
        joints[0]->setUseMotor(false);
        motorBack.motorSpeed = 0;
    }
    if (joints.size() >= 2) {
        joints[1]->setUseMotor(false);
        motorFront.motorSpeed = 0;
    }
}

void CarController::fixedUpdate() {
    if (!GameMManager::playing()) return;
    float h = driverAxis();
    landingCheck(time().fixedDeltaTime());
    drive(h);
    if (!motorBosta) handOverMotors();
    if (!isGrounded) Rotate();
    EngineSoundMobile();
    if (!isMobile) HoriTemp = h;
}

// While grounded and not tilted back, the air rotation stops; otherwise it goes on.
void CarController::landingCheck(float dt) {
    float t = std::sin(engine::wrapAngle(gameObject().localRotation()) * 0.5f * engine::kDegToRad);
    if (isGrounded && (t < 0.2f || t > 0.6f)) {
        sagadon = soladon = false;
        return;
    }
    auto* rb = body();
    if (!rb) return;
    if (sagadon)
        rb->moveRotation(rb->rotation() + speedhavada * dt);
    else if (soladon)
        rb->moveRotation(rb->rotation() - speedhavada * dt);
}

// The gas turns the wheels forward with the engine's torque, as far as its power goes; the brake
// holds them with the brake torque and then backs the vehicle off at the slower reverse speed.
void CarController::drive(float h) {
    float e = GetEngineValue();
    if (h > 0 || HoriTemp > 0) {
        GravityAyarla(speed < -3 ? 2.0f : 0.98f);
        motorBack = {-e, pullTorque(0)};
        motorFront = {-e, pullTorque(1)};
    } else if (h < 0 || HoriTemp < 0) {
        float reverse = vData ? vData->vehicleReverse : 1;
        float hold = vData ? vData->vehicleBrakeTorque : kMotorTorque;
        motorBack = motorFront = {e * reverse, hold};
        GravityAyarla(speed > 3 && isGrounded ? 2.0f : 0.98f);
    } else {
        GravityAyarla(0.98f);
        if (settings::world(engine(), 0) == 4) holdWheels();
    }
}

// On the tire-rain world's short stretch the vehicle stands braked while no pedal is held, so
// that the tires rolling into it do not push it over the edge.
void CarController::holdWheels() {
    float hold = vData ? vData->vehicleBrakeTorque : kMotorTorque;
    motorBack = motorFront = {0, hold};
    for (auto& joint : motorWheel)
        if (joint) joint->setMotor({0, hold});
}

// In the distance mode a vehicle without an engine upgrade drives on its rear wheel only.
void CarController::handOverMotors() {
    if (motorWheel[0]) motorWheel[0]->setMotor(motorBack);
    int engineLevel = settings::upgradeLevel(engine(), settings::Upgrade::Engine,
                                             settings::selectedVehicle(engine()));
    if (!motorWheel[1]) return;
    if (engineLevel > 0 || settings::levelMode(engine()))
        motorWheel[1]->setMotor(motorFront);
    else if (motorFront.motorSpeed != 0)
        motorWheel[1]->setUseMotor(false);  // an undriven front wheel rolls free unless held
}

void CarController::lateUpdate() {
    if (!GameMManager::playing()) return;
    float dt = time().deltaTime();
    burnFuel(dt);
    int world = settings::world(engine(), 2);
    showFuelBar(engine(), world::isEndlessWorld(world),
                static_cast<float>(fuelCount) / static_cast<float>(tankSize()),
                std::to_string(fuelCount));
    if (auto* rb = body()) {
        Vec2 local = rb->velocity().rotated(-rb->rotation());
        speed = local.x;
        speeddikey = local.y;
    }
    followCameraOffsets(dt);
    wheelLossCheck(dt);
}

void CarController::burnFuel(float dt) {
    // Fuel is only burnt where the player can watch it go (a can touched in a level world
    // refills a tank that is not shown, and that tank must not fail the run).
    if (!fuelStart || fuelGaugeHidden(engine())) return;
    fuelTimer += dt;
    // Frame times summed in floats fall a hair short of a whole second; count that as one.
    if (fuelTimer < 1 - 1e-4f) return;
    if (fuelCount <= 0) {
        fuelStart = false;
        showFuelLow(engine(), false);
        failLevel(engine(), "fuel");
        return;
    }
    fuelCount -= 1;
    fuelTimer = 0;
    if (fuelCount <= 14) showFuelLow(engine(), fuelCount % 2 == 0);
}

void CarController::followCameraOffsets(float dt) {
    if (!sf2d) return;
    Vec3& p = sf2d->position;
    int world = settings::world(engine(), 2);
    if (world == world::Unselected) {
        p.z = 31;
    } else if (world == world::Cargo) {
        zekstra = engine::clampf(speed, 0, 35);
        xekstra = zekstra * 0.3f / 35;
        float k = engine::clamp01(dt * 2.6f);
        p.x += (0.5f - xekstra - p.x) * k;
        p.z += (zekstra + 15 - p.z) * k;
    } else if (p.z < 35 || speed < 30) {
        p.x = 0.21f;
        p.z += (std::fabs(speed) + 15 - p.z) * engine::clamp01(dt * 0.6f);
    }
}

void CarController::wheelLossCheck(float dt) {
    int world = settings::world(engine(), 2);
    auto& physics = engine::PhysicsWorld::of(engine());
    Vec2 from = gameObject().position().xy();
    auto hit = physics.raycast(from, {0, -1}, 5000, &vehicleRoot());
    int joints = wheelJointCount();
    if (hit && joints >= 2) {
        timeLeft = world == world::Unselected ? 5 : 3;
        return;
    }
    if (joints <= 1)
        if (engine::SceneObject* smoke = gameObject().findChild("Duman")) smoke->setActive(true);
    timeLeft -= dt;
    if (timeLeft < 0) {
        timeLeft = 1000000;
        if (failedbirkez) {
            failLevel(engine(), "tekerpatladi");
            failedbirkez = false;
        }
    }
}

}  // namespace yokus
