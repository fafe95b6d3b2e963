#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/single_instance.h"
#include "platform/physics/physics.h"  // the joint header needs the body header before it
#include "vehicle/vehicle_data.h"

namespace engine {
class AudioSource;
class PhysicsMaterial;
class RigidBody;
}  // namespace engine

namespace yokus {

class SmoothFollow2D;

// The vehicle's brain, on its "Body": turns the driver's command into wheel motors, changes the
// gravity of the vehicle while driving and braking, turns it in the air, plays the engine at a
// pitch that follows command and speed, burns fuel, zooms the follow camera and fails the run
// when the fuel is out or the vehicle has lost a wheel or the ground. Works only in `Play`.
class CarController : public engine::SingleInstance<CarController> {
  public:
    static constexpr int kFullTank = 40;
    static constexpr float kMotorTorque = 750;
    // The body's mass in the tire-rain world, three times a vehicle's own: the body sits deep on
    // its springs and the falling tires hardly move it.
    static constexpr float kTireWorldMass = 180;

    // Scene references and tuning values (set by the vehicle template).
    engine::Handle<SmoothFollow2D> sf2d;
    std::shared_ptr<engine::PhysicsMaterial> onfizik, arkafizik;
    engine::Handle<engine::SceneObject> centerOfMass;
    std::array<engine::Handle<engine::WheelJoint>, 2> motorWheel;  // [0] rear, [1] front
    bool isMobile = true;
    bool arabaonunebaskiyap = false;

    engine::JointMotor motorBack{0, 0}, motorFront{0, 0};
    bool motorBosta = true;
    float speed = 0, speeddikey = 0;
    bool isGrounded = false, arkatekeryerdemi = false, ontekeryerdemi = false;
    engine::Handle<engine::AudioSource> EngineSoundS;
    float cameraDistance = 15;
    bool failedbirkez = true;
    float timeLeft = 3;
    float xekstra = 0, zekstra = 0;
    float Multiplyer = 3;
    float minP = 1, maxP = 2.4f;
    float minPGeri = -2.4f, maxPGeri = -1;
    float HoriTemp = 0;
    std::shared_ptr<VehicleData> vData;
    int fuelCount = 0;
    float fuelTimer = 0;
    bool fuelStart = false;
    float speedhavada = 60;
    bool sagadon = false, soladon = false;

    void awake() override;
    void start() override { startStep(); }
    void fixedUpdate() override;
    void lateUpdate() override;
    void visitReferences(engine::CloneMap& map) override;

    // The start step: camera distance, follow camera, centre of mass, engine sound, tuning. Also
    // run by the garage right after it placed a vehicle or a tire.
    void startStep();

    void aracyerdemihavadami(std::string_view tekeradi, bool deger);
    void SetFullFuel();
    void GravityAyarla(float gravity);
    void Rotate();
    void EngineSoundMobile();
    void EngineSoundEditor() { EngineSoundMobile(); }
    void EngineSoundMin();
    void Acceleration() { HoriTemp = 1; }
    void Brake() { HoriTemp = -1; }
    void GasBrakeRelease();
    void arkatekermotoraktif() { motorBosta = false; }
    void arkatekermotorpasif() { motorBosta = true; }

    // Tuning from the upgrade levels (level mode: every value at its maximum).
    float GetEngineValue() const;
    float GetSuspansionValue() const;
    float GetTireValue() const;
    float GetFuelValue() const;
    // Seconds of fuel in a full tank: kFullTank, and up to as much again with the fuel upgrade.
    int tankSize() const { return tankSizeFor(GetFuelValue()); }
    static int tankSizeFor(float fuelValue) {
        return static_cast<int>(static_cast<float>(kFullTank) * (1 + fuelValue) + 0.5f);
    }
    // The motors' largest torque per wheel, from the engine level like the engine value.
    float GetTorqueValue() const;
    // The engine's power per wheel, from the engine level too (0: no limit).
    float GetPowerValue() const;
    // The torque the gas gives the wheel of joint `joint` now: the full torque while the wheel
    // turns slowly, and no more than the power allows once it spins up.
    float pullTorque(int joint) const;
    void SetVehicleSettings();

    // The engine sound's pitch (kept here when the body has no audio source).
    float enginePitch() const;
    void setEnginePitch(float pitch);

    engine::RigidBody* body() const;
    // The vehicle root (the parent of the body), or the body itself at the top.
    engine::SceneObject& vehicleRoot() const;
    int wheelJointCount() const;

  private:
    float driverAxis() const;
    void landingCheck(float dt);
    void drive(float h);
    void holdWheels();
    void handOverMotors();
    void burnFuel(float dt);
    void followCameraOffsets(float dt);
    void wheelLossCheck(float dt);
    float tuned(float min, float max, int level, int steps) const;
    int upgradeSteps(int kind) const;
    void setTirePictures();

    float pitch_ = 1;
};

}  // namespace yokus
