#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace engine {
class AudioSource;
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

class RunState;

// The loading point above the trailer: drops the level's cargo into it, one item every 0.5 s.
class MalzemePoint : public engine::Behaviour<MalzemePoint> {
  public:
    std::vector<engine::Handle<engine::SceneObject>> malzemeler;  // indexed by the cargo kind
    engine::Handle<engine::Component> _yolciz;  // the level runtime, whose run state it fills
    std::string sound = "Muzik/malzemedusme";
    engine::Handle<engine::AudioSource> source;
    // The box it fills, in its parent's (the trailer's) frame: the inside length of the bed,
    // the height of the bed's top and the walls' height above it.
    float bedLength = 2.4f, bedTop = -0.12f, wallHeight = 0.8f;

    void start() override;
    void visitReferences(engine::CloneMap& map) override;

    // The fill control: hides "FillTrailer" and loads the trailer (once).
    void Basla();
    bool filling() const { return filling_; }
    // Every item of the level has been let go.
    bool filled() const { return filled_; }

    // How the level's load is cut to fit the box: each item's span, and its mass.
    struct ItemFit {
        float span, mass;
    };
    ItemFit fitFor(float templateSpan, int count) const;
    // Where item i of a load of items `span` across is let go, in the trailer's frame: row by
    // row across the bed, each row half an item along from the one below.
    engine::Vec2 dropPlace(int i, float span) const;

  private:
    RunState* run() const;
    engine::Routine fill();
    engine::SceneObject* dropOne(engine::SceneObject& item, int i, const ItemFit& fit,
                                 float templateSpan);
    bool filling_ = false, filled_ = false;
    float chuteX_ = 0;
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
    bool gone_ = false;                        // removal is under way: later touches count nothing
    engine::Handle<engine::SceneObject> car_;  // the vehicle it keeps near; asked for while empty
};

// The fill control's action: the current trailer's loading point starts, if there is one.
void fillTrailer(engine::Engine& engine);
// Makes the object a loading point with every cargo kind's template.
MalzemePoint& addLoadingPoint(engine::Engine& engine, engine::SceneObject& point);

}  // namespace yokus
