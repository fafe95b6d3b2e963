/*
 * Shows the not-enough-coins notice and plays the economy's sound effects. The notice is first
 * offered as an event, and only when no listener reports it as shown does the code look for the
 * panel and fill in its labels itself. Effects are turned from a name into a clip and share one
 * audio source, which is created at first use and found again by its object's name.
 */
#include "economy/economy_notices.h"

#include "core/run_events.h"
#include "core/settings_keys.h"
#include "economy/coin_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/event_channel.h"
#include "platform/core/names.h"
#include "ui/ayarlar.h"
#include "ui/label.h"

namespace yokus {

namespace economy {

namespace {

// Searches depth first, each object before its children, so among duplicate names the first one in
// hierarchy order wins.
engine::SceneObject* findBelow(engine::SceneObject& o, std::string_view name) {
    if (engine::sameName(o.name(), name)) return &o;
    for (int i = 0; i < o.childCount(); ++i)
        if (engine::SceneObject* hit = findBelow(*o.child(i), name)) return hit;
    return nullptr;
}

// The effects' own speaker, used while no sound manager has taken over.
engine::AudioSource& effectSource(engine::Engine& e) {
    engine::SceneObject* o = e.find("_EkonomiSes");
    if (!o) o = &e.createObject("_EkonomiSes");
    auto* s = o->getComponent<engine::AudioSource>();
    if (!s) {
        s = &o->addComponent<engine::AudioSource>();
        s->playOnAwake = false;
    }
    return *s;
}

}  // namespace

engine::SceneObject* findIncludingHidden(engine::Engine& engine, std::string_view name) {
    for (engine::SceneObject* root : engine.roots())
        if (engine::SceneObject* hit = findBelow(*root, name)) return hit;
    return nullptr;
}

void showNotEnoughMoney(engine::Engine& engine, int missing, bool loadLabels) {
    // The last field, shown, goes out as false. A listener that puts up its own notice sets it,
    // and the panel below then stays untouched, so the player doesn't get two notices.
    if (engine::EventChannel::of(engine).ask(NotEnoughMoneyAsked{missing, loadLabels, false}).shown)
        return;
    engine.log().info("economy: not enough coins, " + std::to_string(missing) + " more needed");
    engine::SceneObject* panel = findIncludingHidden(engine, "NotEnoughMoney");
    if (!panel) return;
    panel->setActive(true);
    engine::SceneObject* amount = panel->child(0);
    // A missing child turns the rest of the walk into null instead of being dereferenced.
    for (int i : {1, 3})
        amount = amount ? amount->child(i) : nullptr;
    SetLabelText(amount, Ayarlar::MoneyFormat(missing));
    if (!loadLabels) return;
    for (auto [name, key] : {std::pair{"NotEnoughText", "garage_notenoughmoney"},
                             {"NotEnoughPanelText", "garage_notenoughmoneycontent"},
                             {"SatinAlText", "garage_buy"},
                             {"VazgecText", "garage_cancel"}})
        SetTranslatedLabel(engine, name, key);
}

std::string effectClip(std::string_view effect) {
    struct Entry {
        std::string_view effect, clip;
    };
    // The wheel's win shares the slot machine's winning clip, so replacing that file changes both
    // games.
    static constexpr Entry kClips[] = {
        {"SlotDurma", "Muzik/slotdurma"},       {"SlotKazanma", "Muzik/slotkazanma"},
        {"CarkDonme", "Muzik/carkdonme"},       {"CarkKazanma", "Muzik/slotkazanma"},
        {"CarkKaybetme", "Muzik/carkkaybetme"}, {"ParaEkleme", "Muzik/paraekleme"},
    };
    for (const Entry& e : kClips)
        if (e.effect == effect) return std::string(e.clip);
    return {};
}

// Like the sound manager: only with sound effects on, and a request during another effect is
// dropped.
void playEffect(engine::Engine& engine, std::string_view effect) {
    if (keys::uyeses().read(engine) != values::acik) return;
    std::string clip = effectClip(effect);
    // Checked before effectSource is called, so an unknown name doesn't create the speaker object.
    if (clip.empty()) return;
    engine::AudioSource& source = effectSource(engine);
    if (source.isPlaying()) return;
    source.setClip(clip);
    source.play();
}

// Looks the speaker up without creating it: if no effect has been played yet, there is nothing to
// stop.
void stopEffect(engine::Engine& engine) {
    if (engine::SceneObject* o = engine.find("_EkonomiSes"))
        if (auto* s = o->getComponent<engine::AudioSource>()) s->stop();
}

}  // namespace economy

}  // namespace yokus
