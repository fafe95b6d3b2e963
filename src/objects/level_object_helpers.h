#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace yokus {

// Removes a level object once the vehicle ("Body") is more than 30 units past it.
class SabitKutulariSil : public engine::Behaviour<SabitKutulariSil> {
  public:
    void update() override;
};

// A resting object that comes loose (its body turns dynamic) at its first touch.
class DinamikYap : public engine::Behaviour<DinamikYap> {
  public:
    void onCollisionEnter(const engine::Contact& contact) override;
};

enum class ScoreType { Coin = 0, Fuel = 1 };

// A coin or a fuel can placed along the road. The level runtime writes the coin value into the
// coin template before copying it.
class ScoreItem : public engine::Behaviour<ScoreItem> {
  public:
    int Score = 100;
    ScoreType type = ScoreType::Coin;
    engine::Vec3 Up__Vector3{0, 7, 0};
    float speed = 2.3f;
    float FadeSpeed = 2.3f;
    bool Fade = false;
    bool canCompute = false;
};

}  // namespace yokus
