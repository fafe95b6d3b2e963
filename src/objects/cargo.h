#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"

namespace engine {
class AudioSource;
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

class YolCiz;

// The loading point above the trailer: drops the level's cargo into it, one item every 0.5 s.
class MalzemePoint : public engine::Behaviour<MalzemePoint> {
  public:
    std::vector<engine::Handle<engine::SceneObject>> malzemeler;  // indexed by the cargo kind
    engine::Handle<YolCiz> _yolciz;
    std::string sound = "Muzik/malzemedusme";
    engine::Handle<engine::AudioSource> source;

    void start() override;
    void visitReferences(engine::CloneMap& map) override;

    // The fill control: hides "FillTrailer" and loads the trailer (once).
    void Basla();
    bool filling() const { return filling_; }

  private:
    engine::Routine fill();
    bool filling_ = false;
};

// A loose item (cargo, or what falls on the endless fuel world) judging its touches: cargo that
// reaches the ground is lost; falling items hurt the driver's head or break on the body.
class EsyaSil : public engine::Behaviour<EsyaSil> {
  public:
    uint8_t silmesay = 0;  // hits by the vehicle body so far
    std::string clip = "Muzik/esyakirilma";
    engine::Handle<engine::AudioSource> sound;
    engine::Handle<engine::SceneObject> _particle;  // the burst effect

    void start() override;
    void onCollisionEnter(const engine::Contact& contact) override;
    void onTriggerEnter(const engine::Contact& contact) override;
    // Leaves the run with the vehicle, or when more than 100 units from it along x.
    void lateUpdate() override;
    void visitReferences(engine::CloneMap& map) override;

    bool isLifeItem() const;

  private:
    void fallingItemTouch(std::string_view other);
    void cargoTouch(std::string_view other);
    void remove();
    engine::Routine breakApart();
    bool gone_ = false;  // removal is under way: later touches count nothing
};

// The fill control's action: the current trailer's loading point starts, if there is one.
void fillTrailer(engine::Engine& engine);
// Makes the object a loading point with every cargo kind's template.
MalzemePoint& addLoadingPoint(engine::Engine& engine, engine::SceneObject& point);

}  // namespace yokus
