// The vehicle's tuning: values from the upgrade levels, applied to tires, suspension and fuel.
#include <cmath>

#include "core/run_events.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/physics/physics.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_settings.h"

#include "platform/render/sprite.h"

namespace yokus {

namespace settings = vehicle_settings;

namespace {
// upgradeSteps takes these as a plain int and treats whatever is not Engine, Suspension or Tire as
// Fuel.
enum Kind { Engine = 0, Suspension = 1, Tire = 2, Fuel = 3 };

int level(engine::Engine& e, settings::Upgrade kind) {
    return settings::upgradeLevel(e, kind, settings::selectedVehicle(e));
}
}  // namespace

// The number of levels of an attribute: the length of the garage's price table.
int CarController::upgradeSteps(int kind) const {
    auto prices = loadGaragePrices(engine());
    int v = settings::selectedVehicle(engine());
    // Without a price table, or with a selected vehicle outside it, ten steps are assumed. A list
    // that is present but empty gives 0 instead.
    if (!prices || v < 0 || v >= static_cast<int>(prices->vehiclesMoney.size())) return 10;
    const Vehicles& p = prices->vehiclesMoney[v];
    const std::vector<int>* t = kind == Engine       ? &p.UpgradeEngine
                                : kind == Suspension ? &p.UpgradeSuspansion
                                : kind == Tire       ? &p.UpgradeTire
                                                     : &p.UpgradeFuel;
    return static_cast<int>(t->size());
}

// drive() uses this as the motor speed, negated for gas and scaled by vehicleReverse for the
// brake. Without vehicle data it is 0, so the motors get no speed.
float CarController::GetEngineValue() const {
    if (!vData) return 0;
    return attributeValue(vData->vehicleEngineMin, vData->vehicleEngineMax,
                          level(engine(), settings::Upgrade::Engine), upgradeSteps(Engine),
                          settings::levelMode(engine()));
}

float CarController::GetSuspansionValue() const {
    if (!vData) return 0;
    return attributeValue(vData->vehicleSuspansionMin, vData->vehicleSuspansionMax,
                          level(engine(), settings::Upgrade::Suspension), upgradeSteps(Suspension),
                          settings::levelMode(engine()));
}

float CarController::GetTireValue() const {
    if (!vData) return 0;
    return attributeValue(vData->vehicleTireMin, vData->vehicleTireMax,
                          level(engine(), settings::Upgrade::Tire), upgradeSteps(Tire),
                          settings::levelMode(engine()));
}

// Shares the engine level with GetEngineValue, so one upgrade raises speed, torque and power
// together. Without vehicle data it falls back to the constant that drive() also uses for braking.
float CarController::GetTorqueValue() const {
    if (!vData) return kMotorTorque;
    return attributeValue(vData->vehicleTorqueMin, vData->vehicleTorqueMax,
                          level(engine(), settings::Upgrade::Engine), upgradeSteps(Engine),
                          settings::levelMode(engine()));
}

// The 0 returned without vehicle data means "no limit" to pullTorque, not an engine without power.
float CarController::GetPowerValue() const {
    if (!vData) return 0;
    return attributeValue(vData->vehiclePowerMin, vData->vehiclePowerMax,
                          level(engine(), settings::Upgrade::Engine), upgradeSteps(Engine),
                          settings::levelMode(engine()));
}

// A wheel that stands or creeps (a start, a steep grade) gets the engine's full torque; one that
// spins fast gets what the power leaves, so speed builds over seconds rather than at once.
float CarController::pullTorque(int joint) const {
    float full = GetTorqueValue();
    float power = GetPowerValue();
    const auto& wheel = motorWheel[static_cast<size_t>(joint)];
    if (power <= 0 || !wheel) return full;
    // Power is torque times angular speed in radians per second, hence the conversion from
    // degrees. The absolute value limits a wheel that turns backwards in the same way.
    float spin = std::fabs(wheel->jointSpeed()) * engine::kDegToRad;
    // With a full torque of 750 and a power of 7500 the limit starts at 10 rad/s; at 20 rad/s the
    // wheel gets 375. A wheel at rest takes the other branch, so there is no division by zero.
    return spin * full > power ? power / spin : full;
}

// The fuel value follows its level in every game type.
float CarController::GetFuelValue() const {
    if (!vData) return 0;
    // The fixed false stands where the other getters pass the level mode, so that mode does not
    // raise the tank to its maximum.
    return attributeValue(vData->vehicleFuelMin, vData->vehicleFuelMax,
                          level(engine(), settings::Upgrade::Fuel), upgradeSteps(Fuel), false);
}

// Friction and damping are stored in the materials and joints, so a new tire or suspension level
// shows only after this runs again. Engine values are asked for anew in each drive() call with gas
// or brake held.
void CarController::SetVehicleSettings() {
    if (vData) {
        float friction = vData->vehicleTireMin + GetTireValue();
        if (onfizik) onfizik->setFriction(friction);
        if (arkafizik) arkafizik->setFriction(friction);
        float damping = vData->vehicleSuspansionMin + GetSuspansionValue();
        auto joints = gameObject().getComponents<engine::WheelJoint>();
        // Only the first two wheel joints are tuned, and the size check covers a vehicle that has
        // fewer.
        for (size_t i = 0; i < joints.size() && i < 2; ++i)
            joints[i]->setSuspension({damping, 2, 90});
    }
    // While this key is 1, each run of the start step fills the tank again, also when the garage
    // triggers it. Otherwise fuelStart is not set here, and burnFuel does nothing until a fuel can
    // sets it.
    if (keys::FuelActive().read(engine(), 0) == 1) SetFullFuel();
    setTirePictures();
}

void CarController::setTirePictures() {
    engine::SceneObject& root = vehicleRoot();
    // The wheels' group is expected as the second child of the vehicle root. A body without a
    // parent is its own root and has no such group, so its pictures stay as they are.
    engine::SceneObject* group = &root != &gameObject() ? root.child(1) : nullptr;
    if (!group || !group->child(0)) return;
    const int tire = keys::Tire_Selected().read(engine(), 0);
    // The garage knows the tires' pictures; without one they go by number.
    std::string picture =
        engine::EventChannel::of(engine()).ask(TirePictureAsked{tire, {}}).picture;
    // Tire 3 without an answer loads "Tires/3".
    if (picture.empty()) picture = "Tires/" + std::to_string(tire);
    auto sprite = engine::Sprite::load(resources(), picture);
    // The order of the group's children matters here: child 2 is passed over and keeps its
    // picture.
    for (int i : {0, 1, 3})
        if (engine::SceneObject* w = group->child(i))
            if (auto* r = w->getComponentInChildren<engine::SpriteRenderer>(true))
                r->sprite = sprite;
}

}  // namespace yokus
