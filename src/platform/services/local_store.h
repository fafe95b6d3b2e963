#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/pending_calls.h"
#include "platform/services/store_service.h"

namespace engine {

class SceneObject;

struct LocalStoreSettings {
    float initLatency = 0.3f;      // seconds until initialize() answers
    float purchaseLatency = 0.8f;  // seconds from the confirmation to the delivered purchase
    float answerLatency = 0.05f;   // seconds until a refusal or a cancel is reported
};

// The store of the desktop build. Its listing is the resource the program names in its service
// content (per product the store's identifier, a title and the price text per language). It
// answers like an outside store:
// later, on the main thread; a purchase opens the store's confirmation panel ("StoreConfirm")
// over the game, whose buy button ("StoreBuy") completes it after a moment and whose cancel
// button ("StoreCancel") fails it as cancelled. No payment is involved. A purchase the game
// leaves pending is delivered again when the store starts or restores.
class LocalStore : public EngineSystem, public StoreService {
  public:
    static LocalStore& of(Engine& engine);
    explicit LocalStore(Engine& engine) : engine_(engine) {}

    LocalStoreSettings settings;

    // Injected failures: the next initialisation, or the next confirmed purchase.
    void failInitialization(StoreInitFailure reason) { failInit_ = reason; }
    void failNextPurchase(PurchaseFailure reason) { failPurchase_ = reason; }
    // A product the listing has can be taken off sale.
    void setAvailable(const std::string& id, bool on);

    bool confirming() const { return confirming_.has_value(); }
    int completedPurchases() const { return completed_; }

    void initialize(std::vector<ProductDefinition> products, StoreCallbacks callbacks) override;
    bool initialized() const override { return initialized_; }
    const StoreProduct* product(const std::string& id) const override;
    void initiatePurchase(const std::string& id) override;
    void confirmPendingPurchase(const std::string& id) override;
    void restoreTransactions(std::function<void(bool)> done) override;

    void processInput() override;

  private:
    struct Listing {
        std::string storeId, title, price;
    };
    std::map<std::string, Listing> readListing();
    void finishInitialize(const std::vector<ProductDefinition>& products);
    void deliver(const std::string& id);
    void refuse(const StoreProduct& product, PurchaseFailure reason);
    void openConfirmation(const StoreProduct& product);
    void answerConfirmation(bool buy);

    Engine& engine_;
    PendingCalls calls_;
    StoreCallbacks callbacks_;
    std::map<std::string, StoreProduct> products_;
    std::set<std::string> pending_;
    std::optional<StoreInitFailure> failInit_;
    std::optional<PurchaseFailure> failPurchase_;
    bool initialized_ = false;
    bool initializing_ = false;
    int completed_ = 0;
    struct Confirming {
        std::string id;
        Handle<SceneObject> panel;
    };
    std::optional<Confirming> confirming_;
};

}  // namespace engine
