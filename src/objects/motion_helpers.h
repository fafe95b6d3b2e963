#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace engine {
class SceneObject;
}

namespace yokus {

// Drifting scenery: wanders between local x -80 and 80 at a fixed height and depth.
class SagSol : public engine::Behaviour<SagSol> {
  public:
    bool hareketyon = false;  // false: moving right; true: moving left
    float speed = 1;

    void start() override;
    void update() override;
};

// Back and forth along x, 10 units either side of where it stood at its first frame.
class SagSolHareket : public engine::Behaviour<SagSolHareket> {
  public:
    bool hareketyon = false;  // false: moving right
    float speed = 5;
    float ilkzkonum = 0;

    void start() override;
    void update() override;
};

// Up and down along y, 10 units either side of where it stood at its first frame.
class YukariAsagiHareket : public engine::Behaviour<YukariAsagiHareket> {
  public:
    bool hareketyon = false;  // false: moving up
    float speed = 5;
    float ilkzkonum = 0;

    void start() override;
    void update() override;
};

// A spinner whose turn grows slowly: `aci` degrees every sixtieth of a second.
class Dondur : public engine::Behaviour<Dondur> {
  public:
    static constexpr float kSpinFrame = 1.0f / 60.0f;  // the time `aci` is the turn of
    float speed = 0.01f;
    float aci = 0;
    // The most it turns in a sixtieth of a second: it speeds up to this and keeps it (359 and
    // above: it speeds up to a turn of 359 degrees and starts again from still).
    float most = 359;

    void update() override;
};

// A plane crossing the screen from the right, with ever longer pauses between flights.
class Ucak : public engine::Behaviour<Ucak> {
  public:
    bool ucakbasla = false;        // false: waiting; true: flying
    float ucusbaslamazamani = 15;  // seconds before the next flight

    void start() override;
    void update() override;

  private:
    engine::Routine waitForFlight();
};

// A parked vehicle that removes itself once its "Body" falls out of the world.
class Dunya3Gecici : public engine::Behaviour<Dunya3Gecici> {
  public:
    void update() override;
};

// A road piece of the distance mode that removes itself once far behind the vehicle, moving
// the back wall along.
class DestroyWay : public engine::Behaviour<DestroyWay> {
  public:
    engine::Handle<engine::SceneObject> vehicle;

    void lateUpdate() override;
    void visitReferences(engine::CloneMap& map) override;
};

}  // namespace yokus
