#pragma once

#include "platform/component.h"
#include "platform/routine.h"

namespace yokus {

// The screen controller. So far it keeps the in-level coin counter: "CoinText" shows the coin
// balance in the money format and pulses when it changes. The menus' panels join it later.
class UiYonetimi : public engine::Behaviour<UiYonetimi> {
  public:
    static inline UiYonetimi* instance = nullptr;

    void awake() override { instance = this; }
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }
    // The counter starts out showing the balance, without a pulse.
    void start() override;

    // The balance changed: "CoinText" shows it and pulses once.
    void UpdateCoinText();

  private:
    void showBalance();
    engine::Routine CoinPulse();
};

}  // namespace yokus
