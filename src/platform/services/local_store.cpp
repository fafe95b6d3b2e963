/*
 * Sells products from a JSON listing without taking payment. initialize() waits, then matches the
 * game's definitions against the listing by id. A purchase passes from initiatePurchase() to a
 * confirmation panel, then into pending_, and after a delay to the game's processPurchase. It
 * leaves pending_ only when the game answers Complete or calls confirmPendingPurchase(), and until
 * then a restore or a new start delivers it again. Timed answers are queued in calls_ and run from
 * processInput().
 */
#include "platform/services/local_store.h"

#include <nlohmann/json.hpp>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/services/service_content.h"
#include "platform/services/service_overlay.h"
#include "platform/ui/ui_builder.h"

namespace engine {

const char* failureName(StoreInitFailure reason) {
    switch (reason) {
        case StoreInitFailure::StoreUnavailable:
            return "StoreUnavailable";
        case StoreInitFailure::NoProducts:
            return "NoProducts";
        case StoreInitFailure::AppUnknown:
            return "AppUnknown";
    }
    return "Unknown";
}

const char* failureName(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::StoreUnavailable:
            return "StoreUnavailable";
        case PurchaseFailure::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailure::PurchasePending:
            return "PurchasePending";
        case PurchaseFailure::Cancelled:
            return "Cancelled";
        case PurchaseFailure::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailure::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

StoreService& StoreService::of(Engine& engine) {
    return LocalStore::of(engine);
}

LocalStore& LocalStore::of(Engine& engine) {
    if (auto* s = engine.system<LocalStore>()) return *s;
    return engine.addSystem<LocalStore>(engine);
}

// Returns an empty map on any problem with the listing; with no products known, finishInitialize()
// then reports NoProducts.
std::map<std::string, LocalStore::Listing> LocalStore::readListing() {
    std::map<std::string, Listing> out;
    const std::string& listing = ServiceContent::of(engine_).storeListing;
    if (listing.empty()) {
        engine_.log().error("store: no listing given; no products on sale");
        return out;
    }
    auto text = engine_.resources().readText(listing, {".json"});
    if (!text) {
        engine_.log().error("store: no listing (" + listing + ".json); no products on sale");
        return out;
    }
    std::string lang = engine_.application().interfaceLanguage() == "tr" ? "tr" : "en";
    // A text is either one string for both languages or an object such as {"en": "Coins", "tr":
    // "Altın"}; anything else, a missing entry included, gives an empty string.
    auto pick = [&lang](const nlohmann::json& j) {
        if (j.is_string()) return j.get<std::string>();
        if (j.is_object() && j.contains(lang) && j[lang].is_string())
            return j[lang].get<std::string>();
        return std::string();
    };
    // at() throws on a missing key, so one broken product drops the whole listing rather than
    // leaving part of it on sale.
    try {
        const nlohmann::json doc = nlohmann::json::parse(*text);
        for (const auto& p : doc.at("products")) {
            std::string id = p.at("id").get<std::string>();
            out[id] = {p.value("storeId", id), pick(p.value("title", nlohmann::json())),
                       pick(p.value("price", nlohmann::json()))};
        }
    } catch (const std::exception& ex) {
        engine_.log().error(std::string("store: damaged listing: ") + ex.what());
        out.clear();
    }
    return out;
}

void LocalStore::initialize(std::vector<ProductDefinition> products, StoreCallbacks callbacks) {
    callbacks_ = std::move(callbacks);
    // While a start is running, a second call swaps the callbacks but keeps the first call's
    // products and delay.
    if (initializing_) return;
    initializing_ = true;
    calls_.after(settings.initLatency, [this, products = std::move(products)] {
        initializing_ = false;
        finishInitialize(products);
    });
}

void LocalStore::finishInitialize(const std::vector<ProductDefinition>& products) {
    // Read at the end of the wait, so a failure injected while the start is running still counts,
    // for this start alone.
    std::optional<StoreInitFailure> failure = failInit_;
    failInit_.reset();
    if (!failure) {
        std::map<std::string, Listing> listing = readListing();
        for (const ProductDefinition& d : products) {
            auto it = listing.find(d.id);
            if (it == listing.end()) continue;  // registered, but not listed in the store
            products_[d.id] = {d.id, it->second.storeId, it->second.title, it->second.price, d.type,
                               true};
        }
        if (products_.empty()) failure = StoreInitFailure::NoProducts;
    }
    if (failure) {
        if (callbacks_.initializeFailed) callbacks_.initializeFailed(*failure);
        return;
    }
    // Set before the callback, so the game may already buy from inside it.
    initialized_ = true;
    if (callbacks_.initialized) callbacks_.initialized();
    // Works on a copy, because deliver() can erase the id from pending_ during the loop.
    for (const std::string& id : std::set<std::string>(pending_))
        deliver(id);
}

const StoreProduct* LocalStore::product(const std::string& id) const {
    auto it = products_.find(id);
    return it == products_.end() ? nullptr : &it->second;
}

void LocalStore::setAvailable(const std::string& id, bool on) {
    auto it = products_.find(id);
    if (it != products_.end()) it->second.availableToPurchase = on;
}

void LocalStore::refuse(const StoreProduct& product, PurchaseFailure reason) {
    // The product is captured by value, as the placeholder of initiatePurchase() is gone by the
    // time this fires.
    calls_.after(settings.answerLatency, [this, product, reason] {
        if (callbacks_.purchaseFailed) callbacks_.purchaseFailed(product, reason);
    });
}

void LocalStore::initiatePurchase(const std::string& id) {
    const StoreProduct* p = product(id);
    // Stands for an id that has no entry, so the failure callback still gets a product carrying
    // the id asked for.
    StoreProduct unknown{id, id, "", "", ProductType::Consumable, false};
    if (!initialized_) return refuse(p ? *p : unknown, PurchaseFailure::StoreUnavailable);
    if (!p || !p->availableToPurchase) return refuse(unknown, PurchaseFailure::ProductUnavailable);
    // One confirmation is open at a time, and an id still awaiting completion cannot be bought
    // again; other ids can.
    if (confirming_ || pending_.count(id)) return refuse(*p, PurchaseFailure::PurchasePending);
    openConfirmation(*p);
}

void LocalStore::answerConfirmation(bool buy) {
    if (!confirming_) return;
    std::string id = confirming_->id;
    if (SceneObject* panel = confirming_->panel.get()) engine_.destroy(*panel);
    confirming_.reset();
    const StoreProduct& p = products_.at(id);
    if (!buy) return refuse(p, PurchaseFailure::Cancelled);
    // Looked at only after the player agreed, so a cancelled purchase leaves the injected failure
    // for the next one.
    if (failPurchase_) {
        PurchaseFailure reason = *failPurchase_;
        failPurchase_.reset();
        return refuse(p, reason);
    }
    // Entered before the delay, which blocks a second purchase of the id and lets deliver()
    // recognise it.
    pending_.insert(id);
    calls_.after(settings.purchaseLatency, [this, id] { deliver(id); });
}

void LocalStore::deliver(const std::string& id) {
    auto it = products_.find(id);
    // A restore during the delay may have delivered and completed the purchase already; the queued
    // call then finds nothing pending and stops.
    if (it == products_.end() || !pending_.count(id)) return;
    engine_.log().info("store: delivering " + id);
    // Without a processPurchase callback the purchase stays pending for a later delivery.
    PurchaseProcessing result = PurchaseProcessing::Pending;
    if (callbacks_.processPurchase) result = callbacks_.processPurchase(it->second);
    if (result == PurchaseProcessing::Complete) confirmPendingPurchase(id);
}

void LocalStore::confirmPendingPurchase(const std::string& id) {
    // erase() returns 0 for an id that is not pending, so confirming twice counts once.
    if (pending_.erase(id)) ++completed_;
}

void LocalStore::restoreTransactions(std::function<void(bool)> done) {
    calls_.after(settings.answerLatency, [this, done = std::move(done)] {
        for (const std::string& id : std::set<std::string>(pending_))
            deliver(id);
        if (done) done(initialized_);
    });
}

void LocalStore::openConfirmation(const StoreProduct& p) {
    SceneObject& overlay = createServiceOverlay(engine_, "StoreConfirm", {0, 0, 0, 0.6f});
    SceneObject& w = overlayWindow(overlay, {600, 380});
    const Color ink{0.15f, 0.16f, 0.2f, 1};
    const ServiceContent& look = ServiceContent::of(engine_);
    overlayLabel(w, "StoreTitle", serviceText(engine_, "Satın alma onayı", "Confirm purchase"),
                 {0, 140}, {560, 50}, 30, {0.45f, 0.47f, 0.52f, 1});
    overlayLabel(w, "StoreProduct", p.title, {0, 80}, {560, 56}, 38, ink).setBold(true);
    overlayLabel(w, "StorePrice", p.localizedPriceString, {0, 20}, {560, 60}, 44,
                 {0.2f, 0.55f, 0.25f, 1})
        .setBold(true);
    overlayLabel(w, "StoreNote",
                 serviceText(engine_, "Yerel deneme mağazası: ödeme alınmaz.",
                             "Local test store: no payment is taken."),
                 {0, -40}, {560, 36}, 20, {0.5f, 0.5f, 0.55f, 1});
    overlayButton(w, "StoreCancel", serviceText(engine_, "VAZGEÇ", "CANCEL"), {-140, -125},
                  {230, 72}, look.declinePicture)
        .onClick.add([this] { answerConfirmation(false); });
    overlayButton(w, "StoreBuy", serviceText(engine_, "SATIN AL", "BUY"), {140, -125}, {230, 72},
                  look.confirmPicture)
        .onClick.add([this] { answerConfirmation(true); });
    confirming_ = Confirming{p.id, overlay.handle()};
}

void LocalStore::processInput() {
    calls_.advance(engine_.time().unscaledDeltaTime());
    // A panel that vanished is taken as a cancel; otherwise confirming_ would stay set and refuse
    // further purchases.
    if (confirming_ && !confirming_->panel) answerConfirmation(false);
}

}  // namespace engine
