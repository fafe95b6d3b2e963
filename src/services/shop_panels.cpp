/*
 * Builds the coin shop and the ad-removal panel in code and runs their opening, closing and
 * buying. Showing the shop is what fills it: activating the panel wakes ShopPrices, which calls
 * fillShop on the holder, so the prices are read anew whoever shows it. The ad-removal panel is
 * filled by ReklamYokAc itself, with a price taken from the settings. The buy buttons look up the
 * purchase component when pressed, so the panels can be built before it exists.
 */
#include "services/shop_panels.h"

#include "core/settings_keys.h"
#include "objects/tire_rain.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/ui_builder.h"
#include "services/oyun_ici_urunler.h"
#include "ui/ayarlar.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"
#include "ui/panel_animation.h"
#include "ui/panel_parts.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;

namespace {

using namespace panel_parts;

constexpr engine::Color kInk{0.22f, 0.17f, 0.12f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kPrice{0.16f, 0.45f, 0.18f, 1};
constexpr float kCardBorder = 40;  // the frame's corners in "Ui/panel" at card size
const Vec2 kCentre{0.5f, 0.5f};

void setBelow(SceneObject* panel, std::string_view name, std::string text) {
    if (panel) SetLabelText(panel->findDescendant(name), std::move(text));
}

// The label starts empty; packCard, fillShop or setLabels gives it its words later. Best fit
// shrinks a long price or translation down to size 14 at the least, with fontSize as the upper
// limit.
engine::UiText& text(SceneObject& parent, const char* name, Vec2 at, Vec2 size, int fontSize,
                     engine::Color color) {
    SceneObject& o = engine::createUiObject(parent, name, kCentre, at, size);
    engine::UiText& t =
        engine::addText(o, "", fontSize, engine::TextAlignment::MiddleCenter, color);
    t.setBold(true);
    t.setBestFit(true, 14, fontSize);
    return t;
}

// Whoever shows the shop (its own operation, or the menus' notice), it shows the store's prices.
class ShopPrices : public engine::Behaviour<ShopPrices> {
  public:
    // Assigned after the component has been added, so an onEnable that comes earlier finds an
    // empty handle and does nothing.
    engine::Handle<MagazaPanelleri> holder;
    void onEnable() override {
        if (holder) holder->fillShop();
    }
};

// n is the number in the product id, or 0 for the ad removal. Without a purchase component a press
// does nothing.
void buy(int n) {
    if (OyunIciUrunler::instance) OyunIciUrunler::instance->BuyConsumable(n);
}

// One coin pack: its card, its coins, the amount and the buy button with the price.
void packCard(SceneObject& window, int pack, float x) {
    // Cards, price labels and product ids count from different numbers: pack 0 is "Paket1",
    // "price2" and "oyun_parasi5" with 50,000 coins, pack 4 is "Paket5", "price6" and
    // "oyun_parasi9" with 1,500,000. fillShop pairs labels and ids the same way, so the two must
    // change together.
    int product = 5 + pack;  // "oyun_parasi5" .. "oyun_parasi9"
    std::string card = "Paket" + std::to_string(pack + 1);
    SceneObject& c = engine::createUiObject(window, card, kCentre, {x, 0}, {196, 320});
    engine::addImage(c, kWhite, "Ui/panel").setSliceBorder(kCardBorder);
    // The coin picture grows with the pack, from 72 for the first to 112 for the last.
    float coin = 72 + 10.0f * pack;
    engine::addImage(engine::createUiObject(c, "Altin", kCentre, {0, 65}, {coin, coin}), kWhite,
                     "Ui/icon_coin");
    // The amount comes from coinsOf, which ProcessPurchase also pays from, so the card and the
    // grant cannot differ.
    text(c, "CoinAmount", {0, -20}, {176, 44}, 30, kInk)
        .setText(
            Ayarlar::MoneyFormat(OyunIciUrunler::coinsOf("oyun_parasi" + std::to_string(product))));
    std::string priceName = "price" + std::to_string(pack + 2);
    button(c, (card + "Satin").c_str(), priceName.c_str(), {0, -105}, {168, 66}, kGreen)
        .onClick.add([product] { buy(product); });
}

// The badge hangs 112 below the ribbon's centre. The ribbon is centred on the window like the
// cards, so the same x puts a badge over its card.
void badge(SceneObject& header, const char* name, float x) {
    SceneObject& b = engine::createUiObject(header, name, kCentre, {x, -112}, {176, 40});
    engine::addImage(b, {0.86f, 0.24f, 0.18f, 1});
    engine::UiText& t = engine::addText(b, "", 22, engine::TextAlignment::MiddleCenter, kWhite);
    t.setBold(true);
    t.setBestFit(true, 12, 22);
}

// The window's upper corners beside the ribbon: the way back to the start of the game, and
// (where the store can restore them) the restoring of earlier purchases.
void storeCorners(SceneObject& w, OyunIciUrun& screen) {
    button(w, "AnaMenuButton", "AnaMenuText", {-430, 250}, {210, 62}, kBlue, "Ui/icon_home")
        .onClick.add([&screen] { screen.geri(); });
    auto& restore =
        button(w, "RestoreButton", "RestoreText", {430, 250}, {210, 62}, kGreen, "Ui/icon_retry");
    restore.onClick.add([] {
        if (OyunIciUrunler::instance) OyunIciUrunler::instance->RestorePurchases();
    });
    const std::string& platform = w.engine().application().platform();
    // On other platforms RestorePurchases would only log a refusal, so the button is hidden there.
    restore.gameObject().setActive(platform == "iPhone" || platform == "macOS");
}

void buildShop(SceneObject& canvas, MagazaPanelleri& holder) {
    SceneObject& panel = backdrop(canvas, "ShopPanel", {1140, 620});
    SceneObject& w = *panel.child(0);
    const float step = 216;
    // With a step of 216 and cards 196 wide, the five centres lie at -432, -216, 0, 216 and 432,
    // which leaves gaps of 20.
    for (int pack = 0; pack < 5; ++pack)
        packCard(w, pack, (pack - 2) * step);
    // The heading ribbon across the top edge carries the badges of two packs.
    SceneObject& header =
        engine::createUiObject(w, "toplistbaslik", {0.5f, 1}, {0, -6}, {600, 112});
    engine::addImage(header, kWhite, "Ui/ribbon").setRaycastTarget(false);
    text(header, "TextBaslik", {0, 4}, {440, 76}, 40, kWhite).setShadow({0, 0, 0, 0.45f});
    badge(header, "TextPopuler", 0);
    // Two steps right of the centre is the last card, the 1,500,000 pack; the badge before it sits
    // over the middle card, the 300,000 pack.
    badge(header, "TextDogrutercih", 2 * step);

    button(w, "RemoveAdsButton", "RemoveAdsText", {-270, -240}, {360, 76}, kOrange, "Ui/icon_close")
        .onClick.add([] { buy(0); });
    text(w, "price", {0, -240}, {160, 56}, 32, kPrice);
    button(w, "GeriButton", "GeriText", {330, -240}, {240, 76}, kBlue, "Ui/icon_back")
        .onClick.add([&holder] { holder.CloseShopPanel(); });
    storeCorners(w, panel.addComponent<OyunIciUrun>());
    holder.shopPanel = panel.handle();
    panel.addComponent<ShopPrices>().holder = holder.handle<MagazaPanelleri>();
}

void buildNoAds(SceneObject& canvas, MagazaPanelleri& holder) {
    SceneObject& panel = backdrop(canvas, "ReklamYok", {680, 440});
    SceneObject& w = *panel.child(0);
    title(w, "AyarlarBaslik");
    label(w, "PanelText", {0, 30}, 30);
    // The box has to hold the description together with the price that ReklamYokAc appends to it.
    w.findChild("PanelText")->getComponent<engine::RectTransform>()->setSize({560, 150});
    button(w, "SatinAlButton", "SatinAlText", {-140, -140}, {240, 76}, kGreen, "Ui/icon_shop")
        .onClick.add([] { buy(0); });
    button(w, "KapatButton", "KapatText", {140, -140}, {240, 76}, kRed, "Ui/icon_close")
        .onClick.add([&holder] { holder.ReklamYokKapat(); });
    holder.reklamyok = panel.handle();
}

}  // namespace

MagazaPanelleri& buildShopPanels(engine::Engine& engine) {
    SceneObject& canvas = engine::createCanvas(engine, "MagazaEkranlari", 60);
    auto& holder = canvas.addComponent<MagazaPanelleri>();
    buildShop(canvas, holder);
    buildNoAds(canvas, holder);
    return holder;
}

void MagazaPanelleri::OpenShopPanel() {
    // The notice is hidden even when the shop panel turns out to be gone.
    if (SceneObject* notice = engine().find("NotEnoughMoney")) notice->setActive(false);
    SceneObject* panel = shopPanel.get();
    if (!panel) return;
    panel->setActive(true);  // its prices and labels fill in as it shows
}

void MagazaPanelleri::fillShop() {
    SceneObject* panel = shopPanel.get();
    if (!panel) return;
    auto* store = OyunIciUrunler::instance;
    const char* ids[] = {"oyun_parasi4", "oyun_parasi5", "oyun_parasi6",
                         "oyun_parasi7", "oyun_parasi8", "oyun_parasi9"};
    // Index 0 is the ad removal with the label "price"; from 1 on the label's number is i + 1, so
    // "price2" shows the price of "oyun_parasi5".
    for (int i = 0; i < 6; ++i) {
        log().info(std::string("YneiProductid=") + ids[i]);
        std::string name = i == 0 ? "price" : "price" + std::to_string(i + 1);
        // Before the store is ready the price is an empty text, and nothing here writes it again
        // until the shop is next shown.
        setBelow(panel, name, store ? store->GetProductPrice(ids[i]) : std::string());
    }
    setBelow(panel, "RemoveAdsText", translate("reklamyok_baslik"));
    setBelow(panel, "GeriText", translate("pause_geri"));
    setBelow(panel, "AnaMenuText", translate("satinal_anamenu"));
    setBelow(panel, "RestoreText", translate("satinal_geriyukle"));
    OyunIciUrun::setLabels(engine(), panel);
}

void MagazaPanelleri::CloseShopPanel() {
    if (SceneObject* panel = shopPanel.get()) panel->setActive(false);
    // The first menu's falling tires start again.
    restartFirstMenuTires(false);
}

void MagazaPanelleri::ReklamYokAc() {
    SceneObject* panel = reklamyok.get();
    if (!panel) return;
    openPanelAnimated(engine(), *panel);
    setBelow(panel, "AyarlarBaslik", translate("reklamyok_baslik"));
    // The price is the text that OnInitialized saved in the settings, so this panel does not have
    // to ask the store.
    setBelow(panel, "PanelText",
             translate("reklamyok_aciklama") + " " + keys::NoAdsFiyat().read(engine()));
    setBelow(panel, "SatinAlText", translate("reklamyok_satinal"));
    setBelow(panel, "KapatText", translate("ayarlar_kapat"));
}

void MagazaPanelleri::ReklamYokKapat() {
    SceneObject* panel = reklamyok.get();
    if (!panel || !panel->activeSelf()) return;
    playPanelClosing(engine(), *panel);
    // The holder runs the routine because it sits on the canvas and not on the panel that is being
    // switched off.
    startRoutine(hidePanelAfterClosing(reklamyok));
}

void OpenShopPanel(engine::Engine& e) {
    if (auto* p = e.findComponent<MagazaPanelleri>()) p->OpenShopPanel();
}
void CloseShopPanel(engine::Engine& e) {
    if (auto* p = e.findComponent<MagazaPanelleri>()) p->CloseShopPanel();
}
void ReklamYokAc(engine::Engine& e) {
    if (auto* p = e.findComponent<MagazaPanelleri>()) p->ReklamYokAc();
}
void ReklamYokKapat(engine::Engine& e) {
    if (auto* p = e.findComponent<MagazaPanelleri>()) p->ReklamYokKapat();
}

}  // namespace yokus
