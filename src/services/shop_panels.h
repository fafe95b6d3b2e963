#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

// The coin shop ("ShopPanel": five coin packs with their prices "price2" .. "price6", the ad
// removal with "price", the back button) and the ad-removal panel ("ReklamYok"), hidden, on the
// canvas "MagazaEkranlari". Their buy buttons go through OyunIciUrunler.
class MagazaPanelleri : public engine::Behaviour<MagazaPanelleri> {
  public:
    engine::Handle<engine::SceneObject> shopPanel, reklamyok;

    void OpenShopPanel();
    // The prices of the store and the shop's labels in the current language.
    void fillShop();
    void CloseShopPanel();
    void ReklamYokAc();
    void ReklamYokKapat();
};

// Builds the canvas with both panels and the holder above.
MagazaPanelleri& buildShopPanels(engine::Engine& engine);

// The screen controller's shop operations, on the scene's panels (nothing when there are none).
void OpenShopPanel(engine::Engine& engine);
void CloseShopPanel(engine::Engine& engine);
void ReklamYokAc(engine::Engine& engine);
void ReklamYokKapat(engine::Engine& engine);

}  // namespace yokus
