/*
 * Decides which music, engine sound and effects are heard. buildSoundManager makes the objects,
 * and from then on lateUpdate reads the game state, the world and the stored settings each frame
 * and brings the music and motor sources in line with them. Effects take a separate path: the
 * public calls go through play to the effect source `_source`, so they do not disturb the music.
 */
#include "ui/ses_yoneticisi.h"

#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "ui/game_settings.h"

namespace yokus {

using engine::AudioSource;
using engine::SceneObject;

namespace {

constexpr float kDuckedMusicVolume = 0.25f;

bool soundOn(engine::Engine& e) {
    return keys::uyeses().read(e) == values::acik;
}
bool musicOn(engine::Engine& e) {
    return keys::uyemuzik().read(e) == values::acik;
}

AudioSource* sourceOf(SceneObject* o) {
    return o ? o->getComponent<AudioSource>() : nullptr;
}

// Puts the clip on the music source unless it is on already (changing it stops the old one).
void selectMusic(engine::Engine& e, AudioSource& music, const char* path) {
    auto clip = engine::AudioClip::load(e.resources(), path);
    // Runs every frame, so clips are compared by pointer; setting the same clip again each time
    // would keep cutting the music off. A clip that fails to load leaves the current one on.
    if (!clip || music.clip() == clip) return;
    music.setClip(std::move(clip));
    music.setLoop(true);
}

}  // namespace

void SesYoneticisi::awake() {
    engine::Engine& e = engine();
    // Comes before the instance check, so the first-start settings are stored by whichever copy
    // wakes first.
    if (keys::uyeses().read(e, keys::kUyesesFirstStart) == values::yok) {
        keys::uyeses().write(e, values::acik);
        keys::uyemuzik().write(e, values::acik);
    }
    if (!isInstance()) return;
    // The object that is kept is the root of the tree, so climb to it from wherever the manager
    // sits.
    SceneObject* top = &gameObject();
    while (top->parent())
        top = top->parent();
    top->keepOnSceneLoad();
}

void SesYoneticisi::visitReferences(engine::CloneMap& map) {
    map(_source);
}

void SesYoneticisi::play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!soundOn(engine()) || !_source || !clip) return;
    // The first effect wins: a new one neither interrupts it nor waits for its turn.
    if (_source->isPlaying()) return;
    _source->setClip(clip);
    _source->play();
}

void SesYoneticisi::lateUpdate() {
    engine::Engine& e = engine();
    AudioSource* music = sourceOf(e.find("_SesYoneticisi"));
    // Under a screen that pauses the game (an ad, a store's or review's prompt) the music
    // carries on quietly.
    if (music)
        music->setVolume(game_settings::musicVolume(e) *
                         (e.time().paused() ? kDuckedMusicVolume : 1.0f));
    // During a run the world picks the track: Fuel and BlockPath get the endless one, other worlds
    // the race one.
    if (GameMManager::state() == GameState::Play) {
        int world = keys::hangidunya().read(e);
        bool endless = world == world::Fuel || world == world::BlockPath;
        if (music) {
            selectMusic(e, *music, endless ? kEndlessMusic : kRaceMusic);
            if (!music->isPlaying() && musicOn(e)) music->play();
        }
        // The volume is set only as the motor starts. While it is silent the sound setting is
        // checked each frame, so turning sound on in a run starts it again here.
        if (AudioSource* motor = sourceOf(e.find("Body")); motor && !motor->isPlaying()) {
            motor->setVolume(game_settings::engineVolume(e));
            if (soundOn(e)) motor->play();
        }
    } else if (music) {
        // GameState::Over comes this way too, so the menu clip is put on while the result is still
        // showing.
        selectMusic(e, *music, kMenuMusic);
        // The end of a run mutes the music under the result; back in the menus it sounds again.
        if (GameMManager::state() != GameState::Over && music->mute() && musicOn(e))
            music->setMute(false);
        if (!music->isPlaying() && musicOn(e)) music->play();
    }
}

void buildSoundManager(engine::Engine& e) {
    if (e.find("_SesYoneticisi")) return;
    SceneObject& o = e.createObject("_SesYoneticisi");
    auto& music = o.addComponent<AudioSource>();
    // Nothing plays by itself; lateUpdate starts the music once it has checked the setting.
    music.playOnAwake = false;
    music.setLoop(true);
    // A child of the music object, so it belongs to the tree whose root awake keeps.
    SceneObject& effects = e.createObject("_Efektler", &o);
    auto& source = effects.addComponent<AudioSource>();
    source.playOnAwake = false;
    auto& manager = o.addComponent<SesYoneticisi>();
    // The source and clips are filled in after the component is added, which works because awake
    // reads none of them.
    manager._source = source.handle<AudioSource>();
    engine::Resources& r = e.resources();
    manager.slotDurma = engine::AudioClip::load(r, "Muzik/slotdurma");
    manager.slotKazanma = engine::AudioClip::load(r, "Muzik/slotkazanma");
    manager.carkDonme = engine::AudioClip::load(r, "Muzik/carkdonme");
    manager.carkKaybetme = engine::AudioClip::load(r, "Muzik/carkkaybetme");
    manager.paraEkleme = engine::AudioClip::load(r, "Muzik/paraekleme");
}

}  // namespace yokus
