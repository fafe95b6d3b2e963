/*
 * Builds the key-binding panel and keeps its labels, and the key hints elsewhere, in step with the
 * input's bindings. buildControlsPanel makes the hidden panel and the settings' band and ties
 * their buttons to TusAtama. Bekle starts a wait, update turns the next fitting press into a
 * rebinding, and relabel writes the texts from the waiting state and the current bindings. Objects
 * are found again by name plus row number, so the builder and relabel must use the same names.
 */
#include "ui/controls_panel.h"

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/ui/ui_builder.h"
#include "ui/dil_ayarla.h"
#include "ui/key_bindings.h"
#include "ui/label.h"
#include "ui/panel_animation.h"
#include "ui/panel_parts.h"

namespace yokus {

using engine::SceneObject;
using engine::TextAlignment;
using engine::Vec2;
using panel_parts::button;

namespace {

constexpr engine::Color kBand{0.91f, 0.86f, 0.75f, 1};
constexpr engine::Color kInk{0.22f, 0.17f, 0.12f, 1};
const Vec2 kCentre{0.5f, 0.5f};
constexpr float kRow0 = 120, kRowStep = 78;
constexpr float kKeysX = 20, kPadX = 290;
constexpr Vec2 kKeySize{250, 62};

// Every key, or every gamepad button, of a binding: "→ / D".
std::string keysText(const engine::Binding& b, bool pad) {
    std::string out;
    auto add = [&out](const std::string& s) { out += (out.empty() ? "" : " / ") + s; };
    if (pad)  // under the gamepad's heading the buttons go without "Pad "
        for (SDL_GameControllerButton p : b.buttons)
            add(engine::buttonLabel(p).substr(4));
    else
        for (SDL_Keycode k : b.keys)
            add(engine::keyLabel(k));
    // An action can lose its last key when another action takes it; its cell then shows "-"
    // instead of nothing.
    return out.empty() ? "-" : out;
}

// The text starts empty and is filled later by start() or relabel(). With wrapping off, a long
// translation stays on one line and shrinks, down to size 14.
engine::UiText& inkText(SceneObject& o, int size, TextAlignment align) {
    engine::UiText& t = engine::addText(o, "", size, align, kInk);
    t.setWrap(false);
    t.setBestFit(true, 14, size);
    return t;
}

void actionRow(SceneObject& window, TusAtama& owner, int row) {
    // Rows go down from the first: row 0 sits at 120, row 3 at 120 - 3 * 78 = -114. Bands are 70
    // high, which leaves 8 between them.
    float y = kRow0 - row * kRowStep;
    std::string n = std::to_string(row);
    SceneObject& band =
        engine::createUiObject(window, ("TusSatir" + n).c_str(), kCentre, {0, y}, {860, 70});
    engine::addImage(band, kBand).setRaycastTarget(false);
    SceneObject& name =
        engine::createUiObject(band, ("TusAdi" + n).c_str(), kCentre, {-300, 0}, {220, 60});
    inkText(name, 30, TextAlignment::MiddleLeft);
    // The listeners copy `row`, which is gone by the time of a click, but refer to `owner`, which
    // sits on the canvas above these buttons.
    button(band, ("TusKlavye" + n).c_str(), ("TusKlavyeText" + n).c_str(), {kKeysX, 0}, kKeySize,
           panel_parts::kBlue)
        .onClick.add([&owner, row] { owner.Bekle(row, false); });
    button(band, ("TusKol" + n).c_str(), ("TusKolText" + n).c_str(), {kPadX, 0}, kKeySize,
           panel_parts::kBlue)
        .onClick.add([&owner, row] { owner.Bekle(row, true); });
}

// The settings' band that opens the panel, in the left column under the language.
void settingsBand(SceneObject& settingsWindow, TusAtama& owner) {
    SceneObject& o =
        engine::createUiObject(settingsWindow, "TuslarSatir", kCentre, {-300, -92}, {590, 76});
    engine::addImage(o, kBand).setRaycastTarget(false);
    SceneObject& text = engine::createUiObject(o, "TuslarLabel", kCentre, {-120, 0}, {320, 60});
    inkText(text, 30, TextAlignment::MiddleLeft);
    // This button hangs under the settings window and not under the owner's canvas, so the owner
    // has to live as long as the band does.
    button(o, "TuslarButon", "TuslarText", {150, 0}, {270, 64}, panel_parts::kBlue)
        .onClick.add([&owner] { owner.Ac(); });
    // The band lies outside the panel that relabel() searches, so start() reaches it through this
    // handle.
    owner.band = o.handle();
}

}  // namespace

void KeyHint::lateUpdate() {
    const engine::Binding& binding = engine::Input::of(engine()).binding(action);
    const std::string language = DilAyarla::instace ? DilAyarla::instace->currentLang : "";
    // The hint checks every frame instead of being told of a change. `shown_` forces the first
    // pass, when an empty binding and an empty language could already equal the remembered ones.
    if (shown_ && binding == shownBinding_ && language == shownLanguage_) return;
    shown_ = true;
    shownBinding_ = binding;
    shownLanguage_ = language;
    std::string text = engine::bindingLabel(binding);
    if (!captionKey.empty()) text = translate(captionKey) + ": " + text;
    auto* t = gameObject().getComponent<engine::UiText>();
    if (t && t->text() != text) t->setText(text);
}

// The text stays empty until the first lateUpdate of the new KeyHint fills it.
SceneObject& keyHint(SceneObject& parent, const char* name, Vec2 at, const char* action,
                     const char* captionKey) {
    SceneObject& o = engine::createUiObject(parent, name, kCentre, at, {300, 40});
    engine::UiText& t = engine::addText(o, "", 26, TextAlignment::MiddleCenter, {1, 1, 1, 1});
    t.setBold(true);
    t.setWrap(false);
    t.setBestFit(true, 12, 26);
    t.setShadow({0, 0, 0, 0.6f});
    auto& hint = o.addComponent<KeyHint>();
    hint.action = action;
    hint.captionKey = captionKey;
    return o;
}

void TusAtama::start() {
    if (SceneObject* b = band.get()) {
        // Setting these once is enough: each label keeps its language key, and a language switch
        // relabels it from that.
        SetTranslatedLabel(b->findDescendant("TuslarLabel"), "tus_baslik");
        SetTranslatedLabel(b->findDescendant("TuslarText"), "tus_ayarla");
    }
}

void TusAtama::Ac() {
    if (!panel) return;
    waitRow_ = -1;
    openPanelAnimated(engine(), *panel);
    // Needed at each opening: the builder leaves row names and headings empty, and Kapat does not
    // rewrite a cell that was still waiting.
    relabel();
}

void TusAtama::Kapat() {
    // Ending the wait here keeps update() from binding a key pressed after the panel has closed.
    waitRow_ = -1;
    if (panel) panel->setActive(false);
}

// There is one wait for the whole panel, so pressing another cell moves it there and relabel()
// gives the former cell its binding back.
void TusAtama::Bekle(int row, bool pad) {
    waitRow_ = row;
    waitPad_ = pad;
    relabel();
}

void TusAtama::Iptal() {
    waitRow_ = -1;
    relabel();
}

void TusAtama::Sifirla() {
    // The defaults go in first, so that the relabelling in Iptal() already shows them.
    resetBindings(engine());
    Iptal();
}

// While a row waits, the next key or gamepad button pressed becomes its action's.
void TusAtama::update() {
    if (!waiting()) return;
    engine::Input& in = engine::Input::of(engine());
    // The waiting test above also guards this index: -1 cast to size_t would lie far outside the
    // array.
    std::string_view action = rebindableActions()[static_cast<size_t>(waitRow_)].action;
    // Just the awaited kind of press counts; a gamepad button during a keyboard wait is ignored.
    // When several keys go down in one frame, the first in the list is taken.
    if (!waitPad_ && !in.keysPressed().empty())
        rebindKey(engine(), action, in.keysPressed().front());
    else if (waitPad_ && !in.buttonsPressed().empty())
        rebindButton(engine(), action, in.buttonsPressed().front());
    else
        return;
    // Reached only after a rebinding; it ends the wait and redraws all rows, since the key may
    // have been taken from another action.
    Iptal();
}

void TusAtama::relabel() {
    SceneObject* p = panel.get();
    if (!p) return;
    SetTranslatedLabel(p->findDescendant("TuslarBaslik"), "tus_baslik");
    SetTranslatedLabel(p->findDescendant("TusKlavyeBaslik"), "tus_klavye");
    SetTranslatedLabel(p->findDescendant("TusKolBaslik"), "tus_kol");
    SetTranslatedLabel(p->findDescendant("TusSifirlaText"), "tus_sifirla");
    SetTranslatedLabel(p->findDescendant("TusIptalText"), "garage_cancel");
    SetTranslatedLabel(p->findDescendant("KapatText"), "ayarlar_kapat");
    if (SceneObject* cancel = p->findDescendant("TusIptalButton")) cancel->setActive(waiting());
    engine::Input& in = engine::Input::of(engine());
    for (size_t i = 0; i < rebindableActions().size(); ++i) {
        std::string n = std::to_string(i);
        const RebindableAction& a = rebindableActions()[i];
        SetTranslatedLabel(p->findDescendant("TusAdi" + n), a.nameKey);
        for (bool pad : {false, true}) {
            // After Bekle(2, true) this holds only for i = 2 with pad = true, so "TusKolText2"
            // shows the prompt and the other seven cells show their bindings.
            bool here = waiting() && static_cast<size_t>(waitRow_) == i && waitPad_ == pad;
            SceneObject* label = p->findDescendant((pad ? "TusKolText" : "TusKlavyeText") + n);
            if (here)
                SetTranslatedLabel(label, "tus_bekle");
            else
                SetLabelText(label, keysText(in.binding(a.action), pad));
        }
    }
}

TusAtama& buildControlsPanel(engine::Engine& e, SceneObject& settingsWindow) {
    SceneObject& canvas = engine::createCanvas(e, "TuslarEkrani", 62);
    auto& owner = canvas.addComponent<TusAtama>();
    SceneObject& backdrop = panel_parts::backdrop(canvas, "TuslarPanel", {940, 600});
    SceneObject& window = *backdrop.child(0);
    panel_parts::title(window, "TuslarBaslik");
    // The headings share their x positions with the cells in actionRow, which keeps them above
    // their columns.
    for (auto [name, x] : {std::pair{"TusKlavyeBaslik", kKeysX}, std::pair{"TusKolBaslik", kPadX}})
        inkText(engine::createUiObject(window, name, kCentre, {x, 190}, {250, 44}), 26,
                TextAlignment::MiddleCenter)
            .setBold(true);
    // The row number is the index into rebindableActions(), which update() and relabel() rely on.
    for (int row = 0; row < static_cast<int>(rebindableActions().size()); ++row)
        actionRow(window, owner, row);
    button(window, "TusSifirlaButton", "TusSifirlaText", {-300, -230}, {250, 72},
           panel_parts::kBlue, "Ui/icon_retry")
        .onClick.add([&owner] { owner.Sifirla(); });
    button(window, "TusIptalButton", "TusIptalText", {0, -230}, {250, 72}, panel_parts::kRed,
           "Ui/icon_close")
        .onClick.add([&owner] { owner.Iptal(); });
    button(window, "KapatButon", "KapatText", {300, -230}, {250, 72}, panel_parts::kOrange,
           "Ui/icon_back")
        .onClick.add([&owner] { owner.Kapat(); });
    window.findDescendant("TusIptalButton")->setActive(false);
    // The handle points to the backdrop, not the canvas, so closing the panel leaves the canvas
    // with this component active.
    owner.panel = backdrop.handle();
    settingsBand(settingsWindow, owner);
    return owner;
}

}  // namespace yokus
