/*
 * Opens, closes and labels the settings panel and handles its music, sound and language controls.
 * The music and sound rows are described as Switch data, so showSwitch draws either one and toggle
 * flips it, stores it and reports the new state. AyarlarAc redraws everything from the stored
 * settings, and so also serves as the refresh after a change of language. Parts are found by name,
 * so the names here must match those the panel's builder gives its objects.
 */
#include "ui/settings_panel.h"

#include "core/flow_requests.h"
#include "core/settings_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/animation.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphics.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"

namespace yokus {

using engine::SceneObject;

namespace {

// How the choice of a language is shown: each language by its own name.
const char* nativeName(std::string_view language) {
    // Everything but English reads as Turkish, including the empty text showLanguage passes when
    // there is no DilAyarla.
    return language == values::English ? "English" : "Türkçe";
}

// One switch of the panel: its stored key, button, button text, state label and their keys.
struct Switch {
    TextKey key;
    // The value read when nothing is stored yet. AyarlarAc and toggle both pass it, so the first
    // press flips the state the player sees.
    std::string_view panelDefault;
    // Object names of the button, its text and the state label; the four fields after them are
    // translation keys.
    const char* button;
    const char* text;
    const char* label;
    const char* turnOn;   // button text while off
    const char* turnOff;  // button text while on
    const char* labelOn;
    const char* labelOff;
};

// The music row; "MuzikButon" also tells showSwitchIcon which icon to change.
Switch musicSwitch() {
    return {keys::uyemuzik(),
            keys::kUyemuzikInSettingsPanel,
            "MuzikButon",
            "MuzikText",
            "MuzikLabel",
            "ayarlar_muzikac",
            "ayarlar_muzikkapat",
            "ayarlar_muziklabelacik",
            "ayarlar_muziklabelkapali"};
}
Switch soundSwitch() {
    return {keys::uyeses(),
            keys::kUyesesInSettingsPanel,
            "SesButon",
            "SesText",
            "SesLabel",
            "ayarlar_sesac",
            "ayarlar_seskapat",
            "ayarlar_seslabelacik",
            "ayarlar_seslabelkapali"};
}

// The sound manager's object carries the music source itself; the effect source is on its child
// and is not returned here.
engine::AudioSource* musicSource(engine::Engine& e) {
    SceneObject* o = e.find("_SesYoneticisi");
    return o ? o->getComponent<engine::AudioSource>() : nullptr;
}

// Plays a state of the open or close animation on the panel's window.
void animate(engine::Engine& e, SceneObject& panel, const char* controller, const char* state) {
    // Only the window, the first child, is animated, so the dimmed backdrop around it stays still.
    // A panel without children is animated itself.
    SceneObject& window = panel.childCount() > 0 ? *panel.child(0) : panel;
    auto* animator = window.getComponent<engine::Animator>();
    // Added at the first use and found again afterwards, so opening and closing share one animator
    // and only swap its controller.
    if (!animator) animator = &window.addComponent<engine::Animator>();
    animator->setController(engine::AnimationController::load(e.resources(), controller));
    animator->play(state);
}

// A part of the panel by name; the scene's object of that name when the panel has none.
SceneObject* partOf(engine::Engine& e, SceneObject* panel, std::string_view name) {
    // The panel is searched first, so an object of the same name elsewhere in the scene does not
    // take the label meant for the panel.
    if (panel)
        if (SceneObject* o = panel->findDescendant(name)) return o;
    return e.find(name);
}

void labelPart(engine::Engine& e, SceneObject* panel, std::string_view name, std::string_view key) {
    SetTranslatedLabel(partOf(e, panel, name), key);
}

void colourPart(engine::Engine& e, SceneObject* panel, std::string_view button, engine::Color c) {
    if (SceneObject* o = partOf(e, panel, button))
        if (auto* image = o->getComponent<engine::UiImage>()) image->setColor(c);
}

// The band's icon of a switch shows its state too: struck through while off.
void showSwitchIcon(engine::Engine& e, SceneObject* panel, std::string_view button, bool on) {
    // Compares the text of the name; a button other than "SesButon" is treated as the music one.
    bool sound = button == "SesButon";
    SceneObject* icon = partOf(e, panel, sound ? "SesSatirIkon" : "MuzikSatirIkon");
    // "Resim" is the picture on top of the round base, so the base keeps its look and only the
    // picture changes.
    SceneObject* glyph = icon ? icon->findDescendant("Resim") : nullptr;
    auto* image = glyph ? glyph->getComponent<engine::UiImage>() : nullptr;
    if (!image) return;
    std::string picture = sound ? "Ui/icon_sound" : "Ui/icon_music";
    // For music this gives "Ui/icon_music" while on and "Ui/icon_music_off" while off.
    image->setPicture(on ? picture : picture + "_off");
}

// Shows a switch's state: the button offers the opposite.
void showSwitch(engine::Engine& e, SceneObject* panel, const Switch& s, bool on,
                engine::Color onColour) {
    showSwitchIcon(e, panel, s.button, on);
    // The on colour comes from the caller: AyarlarAc passes kSwitchOnColour, toggle passes
    // kSwitchTurnedOnColour. The off colour is the same for both.
    colourPart(e, panel, s.button, on ? onColour : kSwitchOffColour);
    labelPart(e, panel, s.text, on ? s.turnOff : s.turnOn);
    labelPart(e, panel, s.label, on ? s.labelOn : s.labelOff);
}

// Flips a switch and shows its new state; true when it is on now.
bool toggle(engine::Engine& e, SceneObject* panel, const Switch& s) {
    // This is the new state, not the old one. Only "acik" counts as on, so a press on a switch
    // with another stored value turns it on.
    bool on = s.key.read(e, s.panelDefault) != values::acik;
    showSwitch(e, panel, s, on, kSwitchTurnedOnColour);
    s.key.write(e, on ? values::acik : values::kapali);
    return on;
}

}  // namespace

void AyarlarPaneli::visitReferences(engine::CloneMap& map) {
    map(ayarlar);
}

namespace {

// The object of that name, shown or not.
SceneObject* findAnywhere(engine::Engine& e, std::string_view name) {
    // Goes through the roots in order and returns the first match, checking each root before what
    // lies below it.
    for (SceneObject* root : e.roots()) {
        if (root->name() == name) return root;
        if (SceneObject* o = root->findDescendant(name)) return o;
    }
    return nullptr;
}

}  // namespace

void AyarlarPaneli::start() {
    SceneObject* opener = findAnywhere(engine(), "SettingsButton");
    auto* button = opener ? opener->getComponent<engine::UiButton>() : nullptr;
    // Without the button the menu simply has no opener; AyarlarAc still works when called
    // directly.
    if (!button) return;
    // The button may outlive this panel, so the callback holds a handle and checks it instead of
    // keeping a bare `this`.
    auto self = handle<AyarlarPaneli>();
    button->onClick.add([self] {
        if (self) self->AyarlarAc();
    });
}

bool AyarlarPaneli::isOpen() const {
    // Still true during the closing animation, because the panel is hidden only when hideLater
    // ends.
    return ayarlar && ayarlar->activeSelf();
}

void AyarlarPaneli::showLanguage() {
    std::string language = DilAyarla::instace ? DilAyarla::instace->currentLang : "";
    SetLabelText(partOf(engine(), ayarlar.get(), "DilValueText"), nativeName(language));
}

void AyarlarPaneli::AyarlarAc() {
    engine::Engine& e = engine();
    if (!ayarlar) return;
    ayarlar->setActive(true);
    animate(e, *ayarlar, "Animasyon/OyverEkrani", "Oyver");
    SceneObject* panel = ayarlar.get();
    labelPart(e, panel, "AyarlarBaslik", "ayarlar_baslik");
    labelPart(e, panel, "DilText", "ayarlar_dil");
    labelPart(e, panel, "KapatText", "ayarlar_kapat");
    showLanguage();
    // Read with the same default and the same test as toggle, so the shown state and the next
    // press agree.
    for (const Switch& s : {musicSwitch(), soundSwitch()})
        showSwitch(e, panel, s, s.key.read(e, s.panelDefault) == values::acik, kSwitchOnColour);
    showChoices();
}

void AyarlarPaneli::AyarlarKapat() {
    // A panel that is already hidden is left alone, so no closing animation or timer starts for
    // it.
    if (!ayarlar || !ayarlar->activeSelf()) return;
    animate(engine(), *ayarlar, "Animasyon/OyverEkraniKapat", "OyverKapat");
    // The routine belongs to this component on the canvas, not to the panel, so hiding the panel
    // does not touch its owner.
    startRoutine(hideLater());
}

engine::Routine AyarlarPaneli::hideLater() {
    // Leaves the closing animation time to be seen; the panel handle is checked again after the
    // wait, as the panel may be gone by then.
    co_await engine::WaitSeconds{0.3f};
    if (ayarlar) ayarlar->setActive(false);
}

void AyarlarPaneli::SesButon() {
    // When sound has just come on nothing is started here: in a run, SesYoneticisi::lateUpdate
    // finds the motor silent and plays it.
    if (toggle(engine(), ayarlar.get(), soundSwitch())) return;
    // The engine of a vehicle on screen falls silent with the effects.
    if (SceneObject* body = engine().find("Body"))
        if (auto* motor = body->getComponent<engine::AudioSource>(); motor && motor->isPlaying())
            motor->stop();
}

void AyarlarPaneli::MuzikButon() {
    // The choice is stored and shown first, so it holds even when the scene has no music source to
    // start or stop.
    bool on = toggle(engine(), ayarlar.get(), musicSwitch());
    engine::AudioSource* music = musicSource(engine());
    if (!music) return;
    if (!on && music->isPlaying()) music->stop();
    if (on && !music->isPlaying()) music->play();
}

void AyarlarPaneli::switchLanguage() {
    if (!DilAyarla::instace) return;
    // The active language is read from a translated text, so that entry must equal values::Turkish
    // or values::English exactly. With another text the language stays as it is.
    std::string active = translate("ayarlar_dilvalue");
    if (active == values::Turkish)
        DilAyarla::instace->DilDegistir(std::string(values::English));
    else if (active == values::English)
        DilAyarla::instace->DilDegistir(std::string(values::Turkish));
    else
        return;
    // Opening again rewrites the panel's labels in the new language; it also replays the opening
    // animation.
    AyarlarAc();
}

void AyarlarPaneli::relabelFirstMenu() {
    engine::Engine& e = engine();
    SetTranslatedLabel(e, "PlayText", "ilkmenu_play");
    SetTranslatedLabel(e, "GarageText", "ilkmenu_garage");
    SetTranslatedLabel(e, "ShopText", "ilkmenu_shop");
    // Shares its key with the panel's own title, so the button and the title always read alike.
    SetTranslatedLabel(e, "SettingsText", "ayarlar_baslik");
    SetTranslatedLabel(e, "PaylasText", "ilkmenu_paylas");
    SetTranslatedLabel(e, "ReklamYokText", "ilkmenu_reklamyok");
    SetTranslatedLabel(e, "CikisText", "ilkmenu_cikis");
    // Sent after the labels are set, so a listener that adjusts to them finds the new texts.
    engine::EventChannel::of(e).publish(FirstMenuRelabelled{});
}

// With two languages a step either way lands on the other one, so both arrows do the same.
void AyarlarPaneli::DilSag() {
    switchLanguage();
    relabelFirstMenu();
}

// Both arrows relabel the whole first menu, so no label stays in the old language.
void AyarlarPaneli::DilSol() {
    switchLanguage();
    relabelFirstMenu();
}

AyarlarPaneli* SettingsPanel(engine::Engine& e) {
    return e.findComponent<AyarlarPaneli>();
}

namespace {

// Carries the request to open the panel into the first frame: a throwaway object whose start looks
// for the panel by then, opens it or logs an error, and removes itself.
class OpenSettingsAtStart : public engine::Behaviour<OpenSettingsAtStart> {
  public:
    void start() override {
        if (AyarlarPaneli* panel = SettingsPanel(engine()))
            panel->AyarlarAc();
        else
            log().error("--open-panel Ayarlar: the scene has no settings panel");
        engine().destroy(gameObject());
    }
};

}  // namespace

void openSettingsAtFirstFrame(engine::Engine& e) {
    e.createObject("_OpenSettings").addComponent<OpenSettingsAtStart>();
}

}  // namespace yokus
