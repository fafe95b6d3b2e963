#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/single_instance.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

// The confirmation of a coin purchase of an item (a vehicle, a world, a road, a game type):
// "SatinAlOnay" with the title "OnayBaslik", the question "OnayText" that names the item and its
// price, "OnayEvetButton" ("OnayEvetText") that buys and "OnayHayirButton" ("OnayHayirText")
// that keeps the coins; the back key keeps them too. One question at a time: a new one replaces
// the one that was open.
class SatinAlOnay : public engine::SingleInstance<SatinAlOnay> {
  public:
    engine::Handle<engine::SceneObject> panel;

    // The back key answers no.
    void update() override;

    void Ask(const std::string& item, int32_t price, std::function<void()> buy);
    void Evet();
    void Hayir();
    bool asking() const;

  private:
    std::function<void()> buy_;
};

// The panel on a canvas of its own above the menus, hidden.
SatinAlOnay& buildPurchaseConfirm(engine::Engine& engine);

// Asks before a coin purchase when the scene has the panel, and runs `buy` on a yes; a scene
// without it (a tool's or a test's small scene) buys at once.
void confirmCoinPurchase(engine::Engine& engine, const std::string& item, int32_t price,
                         std::function<void()> buy);

// "Buy {item} for {price} coins?" in the player's language, the price in the money format.
std::string purchaseQuestion(const std::string& item, int32_t price);

}  // namespace yokus
