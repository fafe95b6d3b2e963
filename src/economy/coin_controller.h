#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/single_instance.h"

namespace yokus {

// Owner of the coin balance. The balance lives only in the settings store ("Coin_Coin"): every
// operation reads it afresh and writes it back at once. `tempCoin` counts the coins granted
// since a run starter last set it to 0.
//
// Sums that would leave the 32-bit range stop at its ends instead of wrapping around.
class CoinController : public engine::SingleInstance<CoinController> {
  public:
    static inline CoinController*& instace = instance;

    int32_t tempCoin = 0;

    // Grants the coins earned away from the road (CoinsEarned) while it is the instance.
    void awake() override;
    int32_t GetCoin();
    // Writes the balance, whatever the value. Every change of the balance is announced.
    void SetCoin(int32_t value);
    // The balance as it is, on the event channel (CoinsChanged); a scene where nobody listens
    // gets it written on "CoinText".
    void announce();
    // True when the balance is at least the price.
    bool CanBuy(int32_t value);
    // Takes the price without asking CanBuy first.
    void Purchase(int32_t value);
    // What the balance lacks for the price (at least 1 after CanBuy said no).
    int32_t NeedMoney(int32_t value);
    // Grants coins: to the balance and to tempCoin.
    void AddCoin(int32_t value);

    // Lets the label on `obje` count up from 0 to maxValue, one hundredth per frame, each step
    // in the money format between `first` and `last` ("" and "m" for a distance); the exact
    // target is shown last. Start it on the caller's component with startRoutine.
    static engine::Routine CoinCounter(engine::Handle<engine::SceneObject> obje, int32_t maxValue,
                                       std::string first, std::string last);
};

}  // namespace yokus
