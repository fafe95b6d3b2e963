/*
 * Carries a purchase from the button press to its reward. start() registers the product ids with
 * the store service, whose ready callback fills the two store pointers that buying, restoring and
 * price lookups depend on. BuyProductID only begins a purchase; the result comes back later
 * through ProcessPurchase, which writes a setting or publishes CoinsEarned, or through
 * OnPurchaseFailed, which just logs. A second, smaller class labels the purchase screen and leads
 * back to the "LoadFirst" scene.
 */
#include "services/oyun_ici_urunler.h"

#include <vector>

#include "core/run_events.h"
#include "core/settings_keys.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"

namespace yokus {

namespace {

// "text '{0}' text" with the value in place of {0}.
std::string fill(std::string text, const std::string& value) {
    // Only the first {0} is replaced, and a text without one comes back unchanged.
    auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// InitializePurchasing registers exactly these ids. A new coin pack needs an entry here to be
// registered and an amount in coinsOf to be granted.
const char* const kConsumables[] = {
    OyunIciUrunler::kProductIDConsumable,  OyunIciUrunler::kProductIDConsumable2,
    OyunIciUrunler::kProductIDConsumable3, OyunIciUrunler::kProductIDConsumable4,
    OyunIciUrunler::kProductIDConsumable5, OyunIciUrunler::kProductIDConsumable6,
};

}  // namespace

// ProcessPurchase reads 0 as "not a coin pack", so an id that grants something else must not get
// an amount here.
int OyunIciUrunler::coinsOf(const std::string& id) {
    if (id == kProductIDConsumable2) return 50000;
    if (id == kProductIDConsumable3) return 150000;
    if (id == kProductIDConsumable4) return 300000;
    if (id == kProductIDConsumable5) return 650000;
    if (id == kProductIDConsumable6) return 1500000;
    return 0;
}

void OyunIciUrunler::start() {
    if (!m_StoreController) InitializePurchasing();
}

void OyunIciUrunler::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<engine::ProductDefinition> products;
    for (const char* id : kConsumables)
        products.push_back({id, engine::ProductType::Consumable});
    // The store may answer after this component is gone, so the callbacks hold a handle and test
    // it instead of capturing this.
    auto self = handle<OyunIciUrunler>();
    engine::StoreService& store = engine::StoreService::of(engine());
    engine::StoreCallbacks cb;
    cb.initialized = [self, &store] {
        if (self) self->OnInitialized(store);
    };
    cb.initializeFailed = [self](engine::StoreInitFailure reason) {
        if (self) self->OnInitializeFailed(reason);
    };
    // Without the component the purchase stays with the store, which delivers it again later.
    cb.processPurchase = [self](const engine::StoreProduct& p) {
        return self ? self->ProcessPurchase(p) : engine::PurchaseProcessing::Pending;
    };
    cb.purchaseFailed = [self](const engine::StoreProduct& p, engine::PurchaseFailure reason) {
        if (self) self->OnPurchaseFailed(p, reason);
    };
    store.initialize(std::move(products), std::move(cb));
}

void OyunIciUrunler::BuyConsumable(int n) {
    // n is not checked here: 5 gives "oyun_parasi5", the 50,000 coin pack, while a number without
    // a product ends at the "not found" log line in BuyProductID.
    BuyProductID(n == 0 ? kProductIDConsumable : "oyun_parasi" + std::to_string(n));
}

void OyunIciUrunler::BuyProductID(const std::string& productId) {
    log().info("productid=" + productId);
    if (!IsInitialized()) {
        log().info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const engine::StoreProduct* product = m_StoreController->product(productId);
    if (!product || !product->availableToPurchase) {
        log().info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
            "for purchase");
        return;
    }
    log().info(fill("Purchasing product asychronously: '{0}'", product->id));
    // This only starts the purchase; nothing is granted until the store calls processPurchase.
    m_StoreController->initiatePurchase(product->id);
}

std::string OyunIciUrunler::GetProductPrice(const std::string& productId) const {
    if (!IsInitialized()) return {};
    const engine::StoreProduct* product = m_StoreController->product(productId);
    return product ? product->localizedPriceString : std::string();
}

void OyunIciUrunler::RestorePurchases() {
    if (!IsInitialized()) {
        log().info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const std::string& platform = engine().application().platform();
    if (platform != "iPhone" && platform != "macOS") {
        log().info("RestorePurchases FAIL. Not supported on this platform. Current = " + platform);
        return;
    }
    log().info("RestorePurchases started ...");
    auto self = handle<OyunIciUrunler>();
    // The result is only logged; no setting or coin amount changes in this callback.
    m_StoreExtensionProvider->restoreTransactions([self](bool ok) {
        if (!self) return;
        self->log().info(std::string("RestorePurchases continuing: ") + (ok ? "True" : "False") +
                         ". If no further messages, no purchases available to restore.");
    });
}

void OyunIciUrunler::OnInitialized(engine::StoreService& controller) {
    log().info("OnInitialized: PASS");
    // Both pointers must be set before the price is read below, because GetProductPrice returns an
    // empty text until IsInitialized() is true.
    m_StoreController = &controller;
    m_StoreExtensionProvider = &controller;
    // The ad-removal panel shows this price after its description.
    keys::NoAdsFiyat().write(engine(), GetProductPrice(kProductIDConsumable));
}

void OyunIciUrunler::OnInitializeFailed(engine::StoreInitFailure reason) {
    log().info(std::string("OnInitializeFailed InitializationFailureReason:") +
               engine::failureName(reason));
}

engine::PurchaseProcessing OyunIciUrunler::ProcessPurchase(const engine::StoreProduct& product) {
    const std::string& id = product.id;
    std::string pass = fill("ProcessPurchase: PASS. Product: '{0}'", id);
    if (id == kProductIDConsumable) {
        log().info(pass);
        keys::reklamolacakmi().write(engine(), values::hayir);
    } else if (int coins = coinsOf(id)) {
        log().info(pass);
        // No balance is touched here; the amount goes out as an event, 300000 for "oyun_parasi7"
        // for example.
        engine::EventChannel::of(engine()).publish(CoinsEarned{coins});
    } else if (id == kProductIDNonConsumable || id == kProductIDSubscription) {
        log().info(pass);
    } else {
        log().info(fill("ProcessPurchase: FAIL. Unrecognized product: '{0}'", id));
    }
    // Complete tells the store that the purchase has been handled, so whatever it grants has to be
    // given before this return.
    return engine::PurchaseProcessing::Complete;
}

void OyunIciUrunler::OnPurchaseFailed(const engine::StoreProduct& product,
                                      engine::PurchaseFailure reason) {
    log().info(fill("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: ",
                    product.storeSpecificId) +
               engine::failureName(reason));
}

// fillShop passes its own panel so that the heading inside it is the one found; start() passes
// none and searches the whole scene. Until the language object exists the labels keep the text
// they have.
void OyunIciUrun::setLabels(engine::Engine& e, engine::SceneObject* root) {
    engine::SceneObject* head =
        root ? root->findDescendant("toplistbaslik") : e.find("toplistbaslik");
    if (!head || !DilAyarla::instace) return;
    SetLabelText(head->findChild("TextBaslik"), DilAyarla::instace->g("satinal_baslik"));
    SetLabelText(head->findChild("TextPopuler"), DilAyarla::instace->g("satinal_populer"));
    SetLabelText(head->findChild("TextDogrutercih"), DilAyarla::instace->g("satinal_dogrutercih"));
}

void OyunIciUrun::start() {
    setLabels(engine());
}

void OyunIciUrun::geri() {
    // The delay needs a routine, so geri() returns at once and the scene changes 0.1 seconds
    // later.
    startRoutine(backToStart());
}

engine::Routine OyunIciUrun::backToStart() {
    co_await engine::WaitSeconds{0.1f};
    engine().loadScene("LoadFirst");
}

}  // namespace yokus
