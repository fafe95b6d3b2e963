/*
 * Keeps the coin balance in the settings store and reports its changes. Purchases and grants start
 * from a fresh read, compute in 64 bits, clamp to 32 and go through SetCoin, which writes first
 * and announces afterwards, so listeners are told the stored value. Coins earned elsewhere arrive
 * as an event and take the same path as a direct grant. The label's count-up routine is separate
 * and leaves the balance alone.
 */
#include "economy/coin_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/run_events.h"
#include "core/settings_keys.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/core/scene_object.h"
#include "ui/ayarlar.h"
#include "ui/label.h"

namespace yokus {

namespace {

// Callers widen one operand to int64_t before the sum, so the sum itself can't overflow:
// 2147483000 + 1000 arrives as 2147484000 and leaves as 2147483647.
int32_t clampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

void CoinController::awake() {
    engine::EventChannel::of(engine()).subscribe<CoinsEarned>(handle(),
                                                              [this](const CoinsEarned& e) {
                                                                  // The balance is shared through the store, so a
                                                                  // second subscribed controller would grant the same
                                                                  // coins again.
                                                                  if (isInstance())
                                                                      AddCoin(e.amount);
                                                              });
}

int32_t CoinController::GetCoin() {
    return keys::Coin_Coin().read(engine());
}

void CoinController::SetCoin(int32_t value) {
    keys::Coin_Coin().write(engine(), value);
    announce();
}

void CoinController::announce() {
    const int32_t balance = GetCoin();
    auto& channel = engine::EventChannel::of(engine());
    if (channel.listenerCount<CoinsChanged>() == 0)
        SetLabelText(engine(), "CoinText", Ayarlar::MoneyFormat(balance));
    else
        channel.publish(CoinsChanged{balance});
}

bool CoinController::CanBuy(int32_t value) {
    return GetCoin() >= value;
}

void CoinController::Purchase(int32_t value) {
    SetCoin(clampToInt32(int64_t{GetCoin()} - value));
}

int32_t CoinController::NeedMoney(int32_t value) {
    return clampToInt32(int64_t{value} - GetCoin());
}

void CoinController::AddCoin(int32_t value) {
    SetCoin(clampToInt32(int64_t{value} + GetCoin()));
    tempCoin = clampToInt32(int64_t{tempCoin} + value);
}

engine::Routine CoinController::CoinCounter(engine::Handle<engine::SceneObject> obje,
                                            int32_t maxValue, std::string first, std::string last) {
    float minValue = 0;
    const float target = static_cast<float>(maxValue);
    while (minValue < target) {
        // The object can be destroyed during the wait, so the handle is checked anew in each
        // round.
        if (!obje) co_return;
        // minValue stays below the target, so it always fits an int32.
        SetLabelText(obje.get(),
                     first + Ayarlar::MoneyFormat(static_cast<int32_t>(minValue)) + last);
        // For 250 the step is 2.5, shown cut to 0, 2, 5, 7 and so on. A target of 0 or less skips
        // the loop and goes straight to the final text.
        minValue += target / 100.0f;
        co_await engine::WaitFrame{};
    }
    if (obje) SetLabelText(obje.get(), first + Ayarlar::MoneyFormat(maxValue) + last);
}

}  // namespace yokus
