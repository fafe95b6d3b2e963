#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/single_instance.h"

namespace engine {
class AudioSource;
class Engine;
}  // namespace engine

namespace yokus {

// A trigger area of the ordinary finish ("bitisalani", "bitisalani1", "bitiscikis",
// "bitiscikis1"). Entering marks the vehicle inside; the entered area completes the level on its
// next frame, any other area counts down from 4 s while the vehicle is inside.
class BitisAlani : public engine::Behaviour<BitisAlani> {
  public:
    float timeLeft = 4;
    std::string sound;  // the countdown clip
    engine::Handle<engine::AudioSource> source;

    void start() override;
    void update() override;
    void onTriggerEnter(const engine::Contact& contact) override;
    void visitReferences(engine::CloneMap& map) override;
};

// The single finish flag of the cargo world and world 5: completes the level once, or fails it
// when the trailer was never filled.
class BitisAlaniTekBayrak : public engine::SingleInstance<BitisAlaniTekBayrak> {
  public:
    bool birkez = true;

    void onTriggerEnter(const engine::Contact& contact) override;
};

// The finish areas' part of unlocking: the world's unlock counter becomes the current level + 1
// when the level lies beyond it.
void updateUnlockedLevel(engine::Engine& engine);

}  // namespace yokus
