/*
 * Keeps the run's display current from events, so the game code that changes coins or fuel needs
 * no reference to the screen. On waking, the controller subscribes to the event channel; coin
 * events refresh and pulse the balance, fuel events go to one of two entry points that differ only
 * in the road they ask for the next can. Both end in a shared routine that sets the bar and the
 * distance text. Display parts that are not set are skipped.
 */
#include "flow/ui_yonetimi.h"

#include <cmath>
#include <cstdint>

#include "core/run_events.h"
#include "core/settings_keys.h"
#include "distance/way_creator.h"
#include "economy/coin_controller.h"
#include "level/yol_ciz.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/ui/ui_graphics.h"
#include "ui/ayarlar.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"
#include "vehicle/car_controller.h"

namespace yokus {

namespace {
constexpr float kPulseSeconds = 0.3f;
// Stretches the text in height only.
constexpr engine::Vec3 kPulseScale{1, 1.3f, 1};
constexpr int kShownFuelDistance = 100;  // a can further ahead is not announced
}  // namespace

void UiYonetimi::awake() {
    auto& channel = engine::EventChannel::of(engine());
    auto me = handle();
    channel.subscribe<CoinsChanged>(me, [this](const CoinsChanged&) { UpdateCoinText(); });
    channel.subscribe<FuelLow>(me, [this](const FuelLow& e) { ShowFuelLow(e.on); });
    channel.subscribe<FuelBar>(me, [this](const FuelBar& e) {
        if (e.oldBar)
            SetFuelBarOld(e.fill, e.count);
        else
            SetFuelBar(e.fill, e.count);
    });
    // The answer is written into the event itself, hence the non-const reference. Without a gauge,
    // hidden keeps the value the asker gave it.
    channel.subscribe<FuelGaugeAsked>(me, [this](FuelGaugeAsked& q) {
        if (benzin) q.hidden = !benzin->activeInHierarchy();
    });
    answerRequests();
}

void UiYonetimi::visitReferences(engine::CloneMap& map) {
    map(benzin);
    map(fuelBar);
    map(fuelText);
    map(fuelLow);
    map(bestCaption);
    visitMenuReferences(map);
}

void UiYonetimi::start() {
    showBalance();
    if (bestCaption && DilAyarla::instace)
        bestCaption->setText(DilAyarla::instace->g("oyun_skorbest"));
    startMenus();
}

void UiYonetimi::UpdateCoinText() {
    startRoutine(CoinPulse());
    showBalance();
}

// The live coin controller is preferred; the saved value serves scenes that have none.
void UiYonetimi::showBalance() {
    int32_t balance = CoinController::instace ? CoinController::instace->GetCoin()
                                              : keys::Coin_Coin().read(engine());
    SetLabelText(engine(), "CoinText", Ayarlar::MoneyFormat(balance));
}

// The text is looked up again after the wait, as it may have gone in the meantime. Both scales are
// fixed values, so overlapping pulses cannot add up: with changes at 0 and 0.2 seconds the first
// one ends the stretch at 0.3.
engine::Routine UiYonetimi::CoinPulse() {
    if (engine::SceneObject* text = find("CoinText")) text->setLocalScale(kPulseScale);
    co_await engine::WaitSeconds{kPulseSeconds};
    if (engine::SceneObject* text = find("CoinText")) text->setLocalScale({1, 1, 1});
}

// Without a road there is no next can to measure to, so the bar is still set but the distance text
// is emptied.
void UiYonetimi::SetFuelBar(float fill, const std::string&) {
    WayCreator* road = WayCreator::instance;
    showFuel(fill, road != nullptr, road ? road->lastFuelPosition.x : 0);
}

void UiYonetimi::SetFuelBarOld(float fill, const std::string&) {
    YolCiz* road = YolCiz::instance;
    showFuel(fill, road != nullptr, road ? road->lastFuelPosition.x : 0);
}

void UiYonetimi::showFuel(float fill, bool hasNextCan, float nextCanX) {
    if (fuelBar) fuelBar->setFillAmount(fill);
    if (!fuelText) return;
    std::string text;
    CarController* car = CarController::instance;
    if (hasNextCan && car) {
        // Both positions are cut to whole metres before subtracting: a can at 150.9 and the car at
        // 100.2 give 150 - 100 = 50. The subtraction is done in double so that it cannot overflow
        // an int.
        int d = engine::truncToInt(static_cast<double>(engine::truncToInt(nextCanX)) -
                                   engine::truncToInt(car->gameObject().position().x));
        // A negative distance means the can is already behind the car. 0 and 100 are still shown;
        // 101 leaves the text empty.
        if (d >= 0 && d <= kShownFuelDistance) text = std::to_string(d) + "m";
    }
    fuelText->setText(std::move(text));
}

void UiYonetimi::ShowFuelLow(bool on) {
    if (fuelLow) fuelLow->setActive(on);
}

}  // namespace yokus
