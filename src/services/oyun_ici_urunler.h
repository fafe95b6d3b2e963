#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/single_instance.h"
#include "platform/services/store_service.h"

namespace engine {
class SceneObject;
}

namespace yokus {

// The in-game products: registers them with the store, starts purchases, gives prices and grants
// what a delivered purchase buys (coins, or no more interstitials). One instance in the main
// scene.
class OyunIciUrunler : public engine::SingleInstance<OyunIciUrunler> {
  public:
    // Both set once the store reports it is ready. They belong to this game's store, so they are
    // kept per component rather than for the whole program.
    engine::StoreService* m_StoreController = nullptr;
    engine::StoreService* m_StoreExtensionProvider = nullptr;

    static constexpr const char* kProductIDConsumable = "oyun_parasi4";   // ad removal
    static constexpr const char* kProductIDConsumable2 = "oyun_parasi5";  // 50,000 coins
    static constexpr const char* kProductIDConsumable3 = "oyun_parasi6";  // 150,000 coins
    static constexpr const char* kProductIDConsumable4 = "oyun_parasi7";  // 300,000 coins
    static constexpr const char* kProductIDConsumable5 = "oyun_parasi8";  // 650,000 coins
    static constexpr const char* kProductIDConsumable6 = "oyun_parasi9";  // 1,500,000 coins
    static constexpr const char* kProductIDNonConsumable = "nonconsumable";
    static constexpr const char* kProductIDSubscription = "subscription";
    // Store-specific names of a subscription (settings of the store accounts; not used).
    std::string kProductNameAppleSubscription, kProductNameGooglePlaySubscription;

    void start() override;

    void InitializePurchasing();
    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }

    // n = 0 buys the ad removal, otherwise "oyun_parasi" + n.
    void BuyConsumable(int n);
    void BuyNonConsumable() { BuyProductID(kProductIDNonConsumable); }
    void BuySubscription() { BuyProductID(kProductIDSubscription); }
    void BuyProductID(const std::string& productId);
    // The store's price text of the product; empty before the store is ready or for a product
    // it did not return.
    std::string GetProductPrice(const std::string& productId) const;
    void RestorePurchases();

    // The store's answers.
    void OnInitialized(engine::StoreService& controller);
    void OnInitializeFailed(engine::StoreInitFailure reason);
    engine::PurchaseProcessing ProcessPurchase(const engine::StoreProduct& product);
    void OnPurchaseFailed(const engine::StoreProduct& product, engine::PurchaseFailure reason);

    // Coins a coin pack grants; 0 for anything else.
    static int coinsOf(const std::string& productId);
};

// The labels and back button of the separate purchase screen.
class OyunIciUrun : public engine::Behaviour<OyunIciUrun> {
  public:
    void start() override;
    void geri();
    // "TextBaslik", "TextPopuler" and "TextDogrutercih" under "toplistbaslik" (the one below
    // `root` when given).
    static void setLabels(engine::Engine& engine, engine::SceneObject* root = nullptr);

  private:
    engine::Routine backToStart();
};

}  // namespace yokus
