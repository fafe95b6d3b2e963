/*
 * Puts a yes-or-no question before a coin purchase. confirmCoinPurchase passes the purchase as a
 * callback to Ask, which keeps it in buy_ while the window is open; Evet runs it, and Hayir or the
 * back key drops it.
 */
#include "ui/purchase_confirm.h"

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/ui/ui_builder.h"
#include "ui/ayarlar.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"
#include "ui/panel_animation.h"
#include "ui/panel_parts.h"

namespace yokus {

using engine::SceneObject;

namespace {

constexpr int kCanvasOrder = 58;  // above the menus and their notices, below the services

// Replaces the first occurrence only; a text without the mark stays as it is.
void replaceFirst(std::string& text, std::string_view mark, const std::string& with) {
    if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), with);
}

}  // namespace

std::string purchaseQuestion(const std::string& item, int32_t price) {
    std::string q = translate("onay_soru");
    // With no translation the question is still readable: the item, a colon, the price and a
    // question mark.
    if (q.empty()) q = "{0}: {1}?";
    replaceFirst(q, "{0}", item);
    replaceFirst(q, "{1}", Ayarlar::MoneyFormat(price));
    return q;
}

SatinAlOnay& buildPurchaseConfirm(engine::Engine& e) {
    using namespace panel_parts;
    SceneObject& canvas = engine::createCanvas(e, "SatinAlOnayEkrani", kCanvasOrder);
    auto& holder = canvas.addComponent<SatinAlOnay>();
    SceneObject& panel = backdrop(canvas, "SatinAlOnay", {680, 420});
    SceneObject& w = *panel.child(0);
    title(w, "OnayBaslik");
    label(w, "OnayText", {0, 30}, 32);
    // label() makes a box 560 wide and 32 + 16 = 48 high, room for one line; the question may wrap
    // over several.
    w.findChild("OnayText")->getComponent<engine::RectTransform>()->setSize({580, 150});
    // The buttons hold a handle and test it at the press, so they do nothing once the component is
    // gone.
    auto me = holder.handle<SatinAlOnay>();
    button(w, "OnayEvetButton", "OnayEvetText", {-140, -130}, {240, 76}, kGreen, "Ui/icon_coin")
        .onClick.add([me] {
            if (me) me->Evet();
        });
    button(w, "OnayHayirButton", "OnayHayirText", {140, -130}, {240, 76}, kRed, "Ui/icon_close")
        .onClick.add([me] {
            if (me) me->Hayir();
        });
    holder.panel = panel.handle();
    return holder;
}

bool SatinAlOnay::asking() const {
    return panel && panel->activeSelf();
}

// A callback still waiting from an earlier question is overwritten and never runs. Without a panel
// nothing is asked and `buy` is not run.
void SatinAlOnay::Ask(const std::string& item, int32_t price, std::function<void()> buy) {
    SceneObject* p = panel.get();
    if (!p) return;
    buy_ = std::move(buy);
    openPanelAnimated(engine(), *p);
    SetLabelText(p->findDescendant("OnayBaslik"), translate("onay_baslik"));
    SetLabelText(p->findDescendant("OnayText"), purchaseQuestion(item, price));
    SetLabelText(p->findDescendant("OnayEvetText"), translate("onay_evet"));
    SetLabelText(p->findDescendant("OnayHayirText"), translate("onay_hayir"));
}

void SatinAlOnay::Evet() {
    if (!asking()) return;
    // The callback is taken out and the panel hidden before it runs, so a purchase that asks a new
    // question keeps its own callback and open window. A second press finds the panel hidden and
    // cannot buy twice.
    std::function<void()> buy = std::move(buy_);
    buy_ = nullptr;
    panel->setActive(false);
    if (buy) buy();
}

void SatinAlOnay::Hayir() {
    buy_ = nullptr;
    if (panel) panel->setActive(false);
}

void SatinAlOnay::update() {
    // The back key counts only while the question is open.
    if (asking() && engine::Input::of(engine()).backDown()) Hayir();
}

void confirmCoinPurchase(engine::Engine& e, const std::string& item, int32_t price,
                         std::function<void()> buy) {
    SatinAlOnay* onay = SatinAlOnay::instance;
    if (!onay || !onay->panel) {
        if (buy) buy();
        return;
    }
    onay->Ask(item, price, std::move(buy));
    (void)e;
}

}  // namespace yokus
