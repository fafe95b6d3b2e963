#pragma once

#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace yokus {

// The screen controller. So far it keeps the in-level display current: "CoinText" shows the
// coin balance in the money format and pulses when it changes; the fuel bar shows the tank and
// the distance to the next fuel can; the low-fuel warning blinks. The menus' panels join it
// later.
class UiYonetimi : public engine::Behaviour<UiYonetimi> {
  public:
    static inline UiYonetimi* instance = nullptr;

    engine::Handle<engine::SceneObject> benzin;   // the fuel gauge (shown in worlds 5 and 6)
    engine::Handle<engine::UiImage> fuelBar;      // filled by the tank
    engine::Handle<engine::UiText> fuelText;      // metres to the next can, or nothing
    engine::Handle<engine::SceneObject> fuelLow;  // the low-fuel warning
    engine::Handle<engine::UiText> bestCaption;   // beside the best score of the run's world

    void awake() override { instance = this; }
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void visitReferences(engine::CloneMap& map) override;
    // The counter starts out showing the balance, without a pulse; the best score's caption is
    // labelled.
    void start() override;

    // The balance changed: "CoinText" shows it and pulses once.
    void UpdateCoinText();
    // The tank's fill (0..1) and the distance to the next can of the distance-mode road, or
    // (`SetFuelBarOld`, worlds 5 and 6) of the level runtime's endless road. `count` is not
    // shown.
    void SetFuelBar(float fill, const std::string& count);
    void SetFuelBarOld(float fill, const std::string& count);
    void ShowFuelLow(bool on);

  private:
    void showBalance();
    void showFuel(float fill, bool hasNextCan, float nextCanX);
    engine::Routine CoinPulse();
};

}  // namespace yokus
