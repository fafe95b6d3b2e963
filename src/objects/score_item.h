#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

namespace yokus {

enum class ScoreType { Coin = 0, Fuel = 1 };

// Rise and fade of a picked-up item: it moves up along its own axes and loses alpha until it is
// gone (about 0.45 s with the values at creation).
struct RiseAndFade {
    engine::Vec3 Up__Vector3{0, 7, 0};
    float speed = 2.3f;
    float FadeSpeed = 2.3f;
    bool Fade = false;
    bool canCompute = false;
    float alpha = 1;  // the alpha of the item's picture

    void begin() { Fade = canCompute = true; }
    // One frame; true when the object was removed.
    bool step(engine::Component& self);
};

// The coins of the current run: how many were put out on the road and how many of them were
// picked up. The level's start step sets it back to none.
struct CoinTally : engine::EngineSystem {
    int placed = 0, picked = 0;
    static CoinTally& of(engine::Engine& engine) {
        if (auto* t = engine.system<CoinTally>()) return *t;
        return engine.addSystem<CoinTally>();
    }
};

// A coin or a fuel can along the road. The level runtime writes the coin value into the coin
// template before copying it.
class ScoreItem : public engine::Behaviour<ScoreItem>, public RiseAndFade {
  public:
    int Score = 100;
    ScoreType type = ScoreType::Coin;
    engine::Handle<engine::AudioSource> sound;

    void start() override;
    void update() override;
    void onTriggerEnter(const engine::Contact& contact) override;
    void onCollisionEnter(const engine::Contact& contact) override;
    void visitReferences(engine::CloneMap& map) override;

  private:
    void pickUp();
};

// An extra life.
class CanAl : public engine::Behaviour<CanAl>, public RiseAndFade {
  public:
    engine::Handle<engine::AudioSource> sound;

    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Contact& contact) override;
    void visitReferences(engine::CloneMap& map) override;
};

// The floating "+1" sign: rises and fades from its first frame.
class ArtiBirSil : public engine::Behaviour<ArtiBirSil>, public RiseAndFade {
  public:
    void start() override { begin(); }
    void update() override { step(*this); }
};

// The trigger around the vehicle body's whole picture, with which the vehicle sweeps pickups.
inline constexpr const char* kShellName = "Kasa";
// Whether a collider is a part of the vehicle: one of "Vucut", "Kafa", "Collider", "Drive_Wheel",
// "Wheel_1", or the body's shell.
bool isVehiclePart(const engine::Collider* collider);
// A fuel can picked up: counted, and the current vehicle's tank is full again.
void refillFuel(engine::Engine& engine);
// Sound effects are on ("uyeses" is "acik").
bool soundEffectsOn(engine::Engine& engine);

// Adds a silent audio source with the clip to the object.
engine::Handle<engine::AudioSource> addPickupSound(engine::Component& self, std::string_view clip);

}  // namespace yokus
