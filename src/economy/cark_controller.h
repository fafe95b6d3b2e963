#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/single_instance.h"

namespace engine {
class UiText;
}

namespace yokus {

class tamekranreklam;

// The wheel of fortune: the stake is paid, the wheel speeds up at a randomly drawn rate to about
// 5 degrees a step (a sixtieth of a second of game time, whatever the frame rate), slows down by
// 0.7 a second until it stands, glides to the middle of the slot under the pointer, and that
// slot pays (or not) by the slot table.
//
// The slots' colliders (tag "CarkSlot", named by slot number) and the pointer's trigger live in
// the world, under `fizik`: its first child holds the slots and turns with the picture, the
// pointer stays put beside it. The interface only draws.
class CarkController : public engine::SingleInstance<CarkController> {
  public:
    engine::Handle<engine::SceneObject> cark;                      // the turning picture
    std::vector<engine::Handle<engine::SceneObject>> carkObjects;  // slots; child 0 is the label
    engine::Handle<engine::SceneObject> fizik;  // the colliders; child 0 turns with the picture
    int winSlot = 0;
    bool carkdondur = false;
    float carkdonmehizi = 0;  // the wheel's angle, degrees
    float carkkatsayi = 0;    // degrees per step
    float carkbitissayi = 0;
    bool carkhizyon = false;  // slowing down
    float carkhizartiskatsayi = 0;
    int32_t bahismiktari = 100;
    engine::Handle<engine::UiText> bahisMiktari, odul;
    engine::Handle<engine::SceneObject> spinButton;
    int reklamIcinSay = 0;
    engine::Handle<tamekranreklam> reklam;

    void start() override { carkAyarla(); }
    void update() override;
    // The colliders take part only while the wheel's panel is open.
    void onEnable() override;
    void onDisable() override;

    void carkAyarla();
    void bahismiktarartir();
    void bahismiktarazalt();
    void carkicevir();
    void CarkWin(int slot);

    // The length of one step of the spin, in seconds of game time.
    static constexpr double kSpinStep = 1.0 / 60.0;

  private:
    static constexpr int kSlots = 24;            // without slots set, the wheel's 24
    static constexpr float kSettleSpeed = 0.5f;  // degrees per step of the final glide
    void spinStep();
    float slotDegrees() const;
    int slotUnderPointer() const;
    void turnTo(float degrees);
    tamekranreklam* ads() const;
    double stepTime_ = 0;  // game time not yet turned into steps
    bool settling_ = false;
    float settleTarget_ = 0;
};

// On the pointer: the slot whose collider enters its trigger is the one under it.
class CarkTrigger : public engine::Behaviour<CarkTrigger> {
  public:
    void onTriggerEnter(const engine::Contact& contact) override;
};

// A decorative wheel that swings back and forth on its own: it counts a step every frame, its
// swing speed rises and falls between 0.02 and 4, and after each full count it rests 7 seconds.
class carkifeleksabit : public engine::Behaviour<carkifeleksabit> {
  public:
    float derece = 0;
    float donushizi = 0.5f;
    bool hizyon = false;
    bool herseybeklesinmi = false;

    void update() override;

  private:
    engine::Routine bekle();
};

}  // namespace yokus
