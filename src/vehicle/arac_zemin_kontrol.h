#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"

namespace yokus {

class CarController;

// What a wheel asks of its dust emitter (the emitter follows it when it exists).
struct DustSettings {
    bool playing = false;
    float startSpeed = 0;
    engine::Vec3 shapeAngles;  // degrees: (aci, 90, 0)
    float rate = 0;            // particles per second
    int maxParticles = 0;
    std::string picture;  // resource path of the dust picture
};

// On each wheel: looks down for ground every physics step and reports it to the vehicle, raises
// wheel-spin and skid dust and a burst on landing; looks up after every frame and tears the wheel
// off when the ground lies above it.
class AracZeminKontrol : public engine::Behaviour<AracZeminKontrol> {
  public:
    static constexpr float kDownRay = 3, kUpRay = 10;

    engine::Handle<CarController> carController;
    bool isFirstMeet = true;
    DustSettings dust;

    void start() override { ChangeParticleSprite(); }
    void fixedUpdate() override;
    void lateUpdate() override;
    void visitReferences(engine::CloneMap& map) override;

    void ChangeParticleSprite();
    void PatinajYap(float hiz, float aci);
    void PatinajBaslat();
    void PatinajDurdur();
    engine::Routine CarpmaPatinaj();

    // Whether an object of this name counts as ground, and whether it is the road's collider.
    static bool isGround(std::string_view name);
    static bool isRoad(std::string_view name);

  private:
    CarController* controller();
    engine::SceneObject* vehicleRoot();
    void dustByPedals();
    void applyDust();
};

// Keeps a dust emitter upright while its wheel turns.
class Patinaj : public engine::Behaviour<Patinaj> {
  public:
    engine::Vec3 localAngles;  // the emitter's own turn, set by ParticleAyarla

    void update() override { gameObject().setRotation(0); }
    void ParticleAyarla(float hiz, float aci);
};

class PatinajController : public engine::Behaviour<PatinajController> {
  public:
    void update() override { gameObject().setRotation(0); }
};

}  // namespace yokus
