/*
 * Runs a betting wheel from stake to payout, and a separate decorative wheel. A spin takes the
 * stake, hides the spin button and sets the starting speed; update then turns frame time into
 * fixed steps that speed the wheel up, slow it down and glide it onto a slot, and the last step
 * pays and shows the button again. carkdondur marks a spin under way and the stake stays fixed
 * until it is paid out. The angle carries over from one spin to the next.
 */
#include "economy/cark_controller.h"

#include <cmath>
#include <string>

#include "core/panel_helpers.h"
#include "core/settings_keys.h"
#include "economy/coin_controller.h"
#include "economy/economy_notices.h"
#include "economy/payouts.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_graphics.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "ui/ayarlar.h"
#include "ui/label.h"

namespace yokus {

// An ad object set on this wheel comes before the shared one; the result can be null, so callers
// test it.
tamekranreklam* CarkController::ads() const {
    if (reklam) return reklam.get();
    return tamekranreklam::instante;
}

void CarkController::onEnable() {
    if (fizik) fizik->setActive(true);
}

void CarkController::onDisable() {
    if (fizik) fizik->setActive(false);
}

// Must run after every stake change, since the slot labels show amounts worked out from the stake.
void CarkController::carkAyarla() {
    for (int slot = 0; slot < static_cast<int>(carkObjects.size()); ++slot) {
        engine::SceneObject* o = carkObjects[slot].get();
        SetLabelText(o ? o->child(0) : nullptr,
                     Ayarlar::MoneyFormat(payouts::wheelWin(slot, bahismiktari)));
    }
}

// The hidden spin button also locks the stake: CarkWin works out the win from bahismiktari when
// the wheel stops, so a change during the spin would alter the payout.
void CarkController::bahismiktarartir() {
    if (!spinButton || !spinButton->activeSelf()) return;
    bahismiktari = payouts::nextStake(bahismiktari);
    setText(bahisMiktari, Ayarlar::MoneyFormat(bahismiktari));
    carkAyarla();
}

void CarkController::bahismiktarazalt() {
    if (!spinButton || !spinButton->activeSelf()) return;
    bahismiktari = payouts::previousStake(bahismiktari);
    setText(bahisMiktari, Ayarlar::MoneyFormat(bahismiktari));
    carkAyarla();
}

void CarkController::carkicevir() {
    engine::Engine& e = engine();
    CoinController* coins = CoinController::instace;
    if (!coins || carkdondur) return;
    if (!coins->CanBuy(bahismiktari)) {
        economy::showNotEnoughMoney(e, coins->NeedMoney(bahismiktari));
        return;
    }
    economy::stopEffect(e);
    ++reklamIcinSay;
    // The counter goes up only for spins that are paid for. Requests fall on every fifth spin and
    // CarkWin shows on every tenth, so two spins can request an ad before one is due.
    tamekranreklam* ad = ads();
    if (keys::adsOn(e) && reklamIcinSay % 5 == 0 && ad && !ad->ReklamYuklenmismi())
        ad->RequestInterstitial();
    if (spinButton) spinButton->setActive(false);
    coins->Purchase(bahismiktari);
    setText(odul, "");
    carkbitissayi = 5;
    // The lower bound of 1 keeps the rate above zero; at zero the wheel would never reach top
    // speed and the spin would not end. A draw of 50 gives 0.5, about 0.58 degrees more per step,
    // so 9 steps from 0.1 to the top.
    int r = random().range(1, 100);
    carkdondur = true;
    carkkatsayi = 0.1f;
    carkhizartiskatsayi = static_cast<float>(r) / 100;
    carkhizyon = false;
    stepTime_ = 0;
    settling_ = false;
    economy::playEffect(e, "CarkDonme");
    Analystic::Log(e, "CarkCevir", std::to_string(coins->GetCoin()), std::to_string(bahismiktari));
}

// The wheel turns in fixed steps of game time, so a spin ends the same way at any frame rate.
void CarkController::update() {
    if (!carkdondur) return;
    stepTime_ += time().deltaTime();
    // The small allowance lets a frame of a sixtieth of a second count as a full step despite
    // rounding. Testing carkdondur again stops the loop once the wheel has landed, even if a long
    // frame has time left.
    while (carkdondur && stepTime_ + 1e-7 >= kSpinStep) {
        stepTime_ -= kSpinStep;
        spinStep();
    }
    turnTo(carkdonmehizi);
}

// One step: speeding up at the spin's drawn rate to the top speed, then slowing by 0.7 degrees
// per step a second; once it stands it glides to the middle of the slot it stopped in, so the
// pointer never rests on a border, and that slot pays.
void CarkController::spinStep() {
    if (settling_) {
        float gap = settleTarget_ - carkdonmehizi;
        // The target is at most half a slot away: with 24 slots that is 7.5 degrees, or 15 steps,
        // the last of which sets the exact angle.
        if (std::abs(gap) > kSettleSpeed) {
            carkdonmehizi += gap > 0 ? kSettleSpeed : -kSettleSpeed;
            return;
        }
        carkdonmehizi = settleTarget_;
        carkdondur = false;
        settling_ = false;
        // Read from the angle, this replaces whatever slot CarkTrigger noted during the turn.
        winSlot = slotUnderPointer();
        turnTo(carkdonmehizi);
        CarkWin(winSlot);
        return;
    }
    const float dt = static_cast<float>(kSpinStep);
    float k = carkkatsayi;
    if (k < carkbitissayi && !carkhizyon)
        k += carkhizartiskatsayi * dt * 70;
    else if (carkhizyon && k > 0)
        k += -0.01f * dt * 70;
    // Slowing steps seldom hit zero exactly; the clamp makes the test for 0 below come true and
    // starts the glide. The starting speed of 0.1 keeps that test from firing on the first step.
    if (k < 0) k = 0;
    if (k >= carkbitissayi) carkhizyon = true;
    carkkatsayi = k;
    carkdonmehizi += k;
    if (k == 0) {
        settling_ = true;
        // With slots of 15 degrees, a stop at 1000 gives 66.67, rounded to 67, so the wheel glides
        // to 1005; 67 turned slots are slot 19 of 24.
        settleTarget_ = std::round(carkdonmehizi / slotDegrees()) * slotDegrees();
    }
}

float CarkController::slotDegrees() const {
    return 360.0f / static_cast<float>(carkObjects.empty() ? kSlots : carkObjects.size());
}

// Slot n stands under the pointer when the wheel has turned n slots' widths.
int CarkController::slotUnderPointer() const {
    int slots = static_cast<int>(std::lround(360.0f / slotDegrees()));
    long turned = std::lround(carkdonmehizi / slotDegrees());
    // The remainder of a negative number is negative in C++; adding the slot count turns -1 into
    // 23.
    return static_cast<int>(((turned % slots) + slots) % slots);
}

// The picture and its colliders turn together; the pointer's body is kept awake so a slot that
// moves under it while it rests is still seen.
void CarkController::turnTo(float degrees) {
    if (cark) cark->setLocalRotation(degrees);
    if (!fizik) return;
    if (engine::SceneObject* disc = fizik->child(0)) disc->setLocalRotation(degrees);
    for (auto* body : fizik->getComponentsInChildren<engine::RigidBody>())
        body->wakeUp();
}

void CarkController::CarkWin(int slot) {
    engine::Engine& e = engine();
    int32_t win = payouts::wheelWin(slot, bahismiktari);
    // Only odd slots pay; an even slot, or a missing coin controller, shows 0 and plays the losing
    // sound.
    if (slot % 2 != 0 && CoinController::instace) {
        CoinController::instace->AddCoin(win);
        setText(odul, Ayarlar::MoneyFormat(win));
        economy::playEffect(e, "CarkKazanma");
    } else {
        setText(odul, "0");
        economy::playEffect(e, "CarkKaybetme");
    }
    tamekranreklam* ad = ads();
    // Zero is divisible by ten too, so it is ruled out: a call before the first spin shows no ad.
    if (reklamIcinSay != 0 && reklamIcinSay % 10 == 0 && keys::adsOn(e) && ad)
        ad->ShowInterstitial();
    if (spinButton) spinButton->setActive(true);
}

// Notes slots as they pass the pointer. std::stoi throws for a name without a leading number or
// one too large for an int; winSlot then keeps its earlier value.
void CarkTrigger::onTriggerEnter(const engine::Contact& contact) {
    if (!contact.other || !CarkController::instance) return;
    engine::SceneObject& slot = contact.other->gameObject();
    if (!slot.compareTag("CarkSlot")) return;
    try {
        CarkController::instance->winSlot = std::stoi(slot.name());
    } catch (const std::exception&) {
        log().warning("wheel: a slot named '" + slot.name() + "' has no number");
    }
}

// derece counts frames from 0 to 360, while the factor donushizi changes by 0.7 a second; the
// angle is their product. The rest starts when the count wraps to 0, so the wheel waits at angle
// 0.
void carkifeleksabit::update() {
    if (!herseybeklesinmi) {
        if (derece > 359)
            derece = 0;
        else
            derece += 1;
        float a = time().deltaTime() * 0.01f * 70;
        donushizi += hizyon ? a : -a;
        if (donushizi > 4) hizyon = false;
        if (donushizi < 0.02f) hizyon = true;
        if (derece == 0) startRoutine(bekle());
    }
    gameObject().setLocalRotation(derece * donushizi);
}

engine::Routine carkifeleksabit::bekle() {
    herseybeklesinmi = true;
    co_await engine::WaitSeconds{7};
    herseybeklesinmi = false;
}

}  // namespace yokus
