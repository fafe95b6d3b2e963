/*
 * Decides when the vehicle has finished a level, raises the unlock counter and publishes the
 * outcome. An ordinary area only records the entry in the settings; its update() then polls that
 * state, which all such areas share, so an entry into one of them sets the countdown going in the
 * others too. The area whose time runs out first changes the state before it publishes. The single
 * flag keeps no such state and settles the level at the touch itself.
 */
#include "objects/finish_areas.h"

#include "core/game_manager.h"
#include "core/run_events.h"
#include "core/settings_keys.h"
#include "objects/score_item.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/core/names.h"
#include "platform/core/time.h"
#include "platform/physics/physics_collider.h"

namespace yokus {

void updateUnlockedLevel(engine::Engine& engine) {
    int world = keys::hangidunya().read(engine);
    int level = keys::hangilevel(world).read(engine, keys::kHangiLevelAtFinishArea);
    // Not every world need have a counter, hence the test of key. The counter never goes down
    // here: with 3 stored, level 5 writes 6, while level 3 or lower writes nothing.
    auto key = keys::HangiLeveldeyiz(world);
    if (key && level > key->read(engine)) key->write(engine, level + 1);
}

namespace {

// Only the vehicle finishes a level: a crate shoved ahead, a parked van rolling downhill or a
// spilled load that drops into the area does not.
bool vehicleEntered(const engine::Contact& contact) {
    if (!contact.other) return false;
    // The tag may sit on any ancestor, so a touch by a child part of the vehicle counts as well.
    for (const engine::SceneObject* o = &contact.other->gameObject(); o; o = o->parent())
        if (o->tag() == "TempVehicle") return true;
    return false;
}

}  // namespace

void BitisAlani::start() {
    source = addPickupSound(*this, sound);
}

void BitisAlani::visitReferences(engine::CloneMap& map) {
    map(source);
}

void BitisAlani::onTriggerEnter(const engine::Contact& contact) {
    if (!vehicleEntered(contact)) return;
    std::string_view name = engine::trim(engine::baseName(gameObject().name()));
    engine::Engine& e = engine();
    if (name == "bitisalani")
        keys::BitisAlani().write(e, 1);
    else if (name == "bitisalani1")
        keys::BitisAlani1().write(e, 1);
    else if (name == "bitiscikis")
        keys::BitisAlani1().write(e, 0);
    else if (name == "bitiscikis1")
        keys::BitisAlani().write(e, 0);
    else
        return;
    keys::bitisdurum().write(e, values::aracicerde);
    // Already below zero, so this area's next update() during play completes the level whatever
    // the frame time is. The other areas keep their own remaining time.
    timeLeft = -1;
}

void BitisAlani::update() {
    engine::Engine& e = engine();
    if (!GameMManager::playing() || keys::bitisdurum().read(e) != values::aracicerde) return;
    timeLeft -= time().deltaTime();
    if (timeLeft < 0) {
        if (source) source->setMute(true);
        // Written before the event goes out, so the updates of the other areas return early and
        // the level is not completed a second time.
        keys::bitisdurum().write(e, values::aracdisarda);
        updateUnlockedLevel(e);
        engine::EventChannel::of(e).publish(LevelCompleted{});
        return;
    }
    engine::SceneObject* counter = e.find("bitissay");
    if (counter && soundEffectsOn(e) && source && !source->isPlaying()) source->play();
}

void BitisAlaniTekBayrak::onTriggerEnter(const engine::Contact& contact) {
    if (!birkez || !vehicleEntered(contact)) return;
    engine::Engine& e = engine();
    // Basla() hides this control when loading starts, so finding it active means the trailer was
    // never filled.
    engine::SceneObject* trailer = e.find("FillTrailer");
    if (trailer && trailer->activeInHierarchy()) {
        engine::EventChannel::of(e).publish(LevelFailed{""});
    } else {
        updateUnlockedLevel(e);
        engine::EventChannel::of(e).publish(LevelCompleted{});
    }
    birkez = false;
}

}  // namespace yokus
