/*
 * Writes the coin balance to "CoinText" and stretches that text to 1.3 times its height for 0.3 s
 * when the balance changes.
 */
#include "ui/ui_yonetimi.h"

#include "economy/coin_controller.h"
#include "platform/engine.h"
#include "ui/ayarlar.h"
#include "ui/label.h"
#include "ui/settings_keys.h"

namespace yokus {

namespace {
constexpr float kPulseSeconds = 0.3f;
constexpr engine::Vec3 kPulseScale{1, 1.3f, 1};
}  // namespace

void UiYonetimi::start() {
    showBalance();
}

void UiYonetimi::UpdateCoinText() {
    startRoutine(CoinPulse());
    showBalance();
}

void UiYonetimi::showBalance() {
    // Without a CoinController the balance comes from the stored setting, so the text can be
    // filled in either case.
    int32_t balance = CoinController::instace ? CoinController::instace->GetCoin()
                                              : keys::Coin_Coin().read(engine());
    SetLabelText(engine(), "CoinText", Ayarlar::MoneyFormat(balance));
}

engine::Routine UiYonetimi::CoinPulse() {
    if (engine::SceneObject* text = find("CoinText")) text->setLocalScale(kPulseScale);
    co_await engine::WaitSeconds{kPulseSeconds};
    // The text is looked up again because it may have gone during the wait. Both scales are fixed
    // values, so overlapping pulses do not add up.
    if (engine::SceneObject* text = find("CoinText")) text->setLocalScale({1, 1, 1});
}

}  // namespace yokus
