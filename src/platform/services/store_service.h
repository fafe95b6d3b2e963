#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// A product as the store returned it.
struct StoreProduct {
    std::string id;               // the game's identifier
    std::string storeSpecificId;  // the store listing's identifier
    std::string title;
    std::string localizedPriceString;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
};

enum class StoreInitFailure { StoreUnavailable, NoProducts, AppUnknown };
enum class PurchaseFailure {
    StoreUnavailable,
    ProductUnavailable,
    PurchasePending,
    Cancelled,
    PaymentDeclined,
    Unknown
};
const char* failureName(StoreInitFailure reason);
const char* failureName(PurchaseFailure reason);

// What the game does with a delivered purchase: done with it, or still granting (the store
// keeps it and delivers it again until the game confirms it).
enum class PurchaseProcessing { Complete, Pending };

// The game's side of the store. Every call comes later, on the main thread, between frames.
struct StoreCallbacks {
    std::function<void()> initialized;
    std::function<void(StoreInitFailure)> initializeFailed;
    std::function<PurchaseProcessing(const StoreProduct&)> processPurchase;
    std::function<void(const StoreProduct&, PurchaseFailure)> purchaseFailed;
};

// The store purchase service: products registered at start-up, prices, purchases, and on Apple
// platforms the restoring of earlier purchases.
class StoreService {
  public:
    virtual ~StoreService() = default;

    // The service of this game (a local one on the desktop).
    static StoreService& of(Engine& engine);

    virtual void initialize(std::vector<ProductDefinition> products, StoreCallbacks callbacks) = 0;
    virtual bool initialized() const = 0;
    // The controller's product list: null for a product the store did not return.
    virtual const StoreProduct* product(const std::string& id) const = 0;
    virtual void initiatePurchase(const std::string& id) = 0;
    // Tells the store a pending purchase has been granted.
    virtual void confirmPendingPurchase(const std::string& id) = 0;
    // Apple platforms: delivers earlier purchases again through processPurchase, then calls
    // `done` with whether the store answered.
    virtual void restoreTransactions(std::function<void(bool)> done) = 0;
};

}  // namespace engine
