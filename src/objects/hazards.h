#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace yokus {

// The driver's head ("Kafa"): hitting ground, a block, a slab or a chain link fails the level,
// once.
class KafaLevelFailed : public engine::Behaviour<KafaLevelFailed> {
  public:
    bool sadecebirkez = true;
    engine::Handle<engine::AudioSource> sound;

    void start() override;
    void onCollisionEnter(const engine::Contact& contact) override;
    void visitReferences(engine::CloneMap& map) override;

    // Whether a collider's name (cut at the first "_") is something the head breaks on.
    static bool hurtsHead(std::string_view colliderName);
};

// A signboard that clatters when hit and throws a burst where it was hit from.
class TabelaSes : public engine::Behaviour<TabelaSes> {
  public:
    engine::Handle<engine::AudioSource> sound;
    engine::Handle<engine::SceneObject> burst;  // the "Prefabs/TekerPatlama" template

    void start() override;
    void onCollisionEnter(const engine::Contact& contact) override;
    void visitReferences(engine::CloneMap& map) override;
};

// Removes its short-lived effect 0.4 s after its first frame.
class ParticleSil : public engine::Behaviour<ParticleSil> {
  public:
    void start() override;
};

// Shows `finishMenu` when a body tagged "Player" enters its trigger.
class FinishTrigger : public engine::Behaviour<FinishTrigger> {
  public:
    engine::Handle<engine::SceneObject> finishMenu;

    void onTriggerEnter(const engine::Contact& contact) override;
    void visitReferences(engine::CloneMap& map) override;
};

}  // namespace yokus
