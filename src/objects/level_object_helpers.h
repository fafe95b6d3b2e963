#pragma once

#include "objects/score_item.h"  // the coin and fuel pickups placed with the level objects
#include "platform/core/component.h"
#include "platform/core/math.h"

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

}  // namespace yokus
