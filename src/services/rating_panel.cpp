/*
 * Builds the rating panel and runs its opening, closing and rate actions. buildRatingPanel puts an
 * OyverPaneli on the canvas, gives it a handle to the panel and wires both buttons to it. The free
 * functions look that component up on each call, so their callers need no reference to it. The
 * texts are set on opening rather than on building, so they follow the current language.
 */
#include "services/rating_panel.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "services/review_request.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"
#include "ui/panel_animation.h"
#include "ui/panel_parts.h"

namespace yokus {

using engine::SceneObject;

namespace {

// Without a language object the label is given an empty text rather than left as it was.
void setBelow(SceneObject& panel, std::string_view name, std::string_view key) {
    SetLabelText(panel.findDescendant(name),
                 DilAyarla::instace ? DilAyarla::instace->g(key) : std::string());
}

}  // namespace

OyverPaneli& buildRatingPanel(engine::Engine& e) {
    using namespace panel_parts;
    SceneObject& canvas = engine::createCanvas(e, "OyverEkrani", 55);
    auto& holder = canvas.addComponent<OyverPaneli>();
    SceneObject& panel = backdrop(canvas, "OyverMenu", {680, 440});
    // The backdrop's first child is the window that holds the controls. The handle stored below is
    // to the backdrop itself, so hiding it hides both.
    SceneObject& w = *panel.child(0);
    title(w, "AyarlarBaslik");
    label(w, "PanelText", {0, 30}, 30);
    w.findChild("PanelText")->getComponent<engine::RectTransform>()->setSize({560, 150});
    button(w, "SatinAlButton", "SatinAlText", {-140, -140}, {240, 76}, kGreen, "Ui/icon_star")
        .onClick.add([&holder] { holder.Oyver(); });
    button(w, "KapatButton", "KapatText", {140, -140}, {240, 76}, kRed, "Ui/icon_close")
        .onClick.add([&holder] { holder.OyverEkraniKapat(); });
    holder.oyver = panel.handle();
    return holder;
}

void OyverPaneli::OyverEkraniAc() {
    SceneObject* panel = oyver.get();
    if (!panel) return;
    openPanelAnimated(engine(), *panel);
    // The world-select scene shares this panel but gets its own title and text; the button labels
    // are the same in both cases.
    bool worldSelect = engine().activeScene() == "DunyaSec";
    setBelow(*panel, "AyarlarBaslik", worldSelect ? "dahafazla_baslik" : "oyver_baslik");
    setBelow(*panel, "PanelText", worldSelect ? "dahafazla_aciklama" : "oyver_aciklama");
    setBelow(*panel, "SatinAlText", "oyver_buton");
    setBelow(*panel, "KapatText", "ayarlar_kapat");
}

void OyverPaneli::OyverEkraniKapat() {
    SceneObject* panel = oyver.get();
    if (!panel || !panel->activeSelf()) return;
    playPanelClosing(engine(), *panel);
    // The routine runs on this component, which sits on the canvas and not on the panel being
    // hidden.
    startRoutine(hidePanelAfterClosing(oyver));
}

void OyverPaneli::Oyver() {
    rateGame(*this);
}

void OyverPaneli::OyverOdullu() {
    rateForReward(*this);
    OyverEkraniKapat();
}

void OyverEkraniAc(engine::Engine& e) {
    if (auto* p = e.findComponent<OyverPaneli>()) p->OyverEkraniAc();
}
void OyverEkraniKapat(engine::Engine& e) {
    if (auto* p = e.findComponent<OyverPaneli>()) p->OyverEkraniKapat();
}
void OyverOdullu(engine::Engine& e) {
    if (auto* p = e.findComponent<OyverPaneli>()) p->OyverOdullu();
}

}  // namespace yokus
