/*
 * Turns physics contacts into results: a failed level, a clatter with a burst, the finish menu
 * shown. The sounds and the burst template are fetched in start(), and the contact handlers test
 * each handle before using it, so a missing one drops only its own effect. The visitReferences
 * methods pass those handles to the clone map.
 */
#include "objects/hazards.h"

#include "core/piece_names.h"
#include "core/run_events.h"
#include "objects/score_item.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/core/resources.h"
#include "platform/physics/physics.h"

namespace yokus {

bool KafaLevelFailed::hurtsHead(std::string_view colliderName) {
    std::string_view piece = pieceName(colliderName);
    // The whole cut name must match: "zincir_4" becomes "zincir" and hurts, while "zincirli" does
    // not.
    for (std::string_view hard : {"MeshPieceFizikyakup", "TestKutu", "AltSabit", "zincir"})
        if (piece == hard) return true;
    return false;
}

void KafaLevelFailed::start() {
    sound = addPickupSound(*this, "Muzik/kafacarpmasi");
}

void KafaLevelFailed::visitReferences(engine::CloneMap& map) {
    map(sound);
}

void KafaLevelFailed::onCollisionEnter(const engine::Contact& contact) {
    if (!sadecebirkez || !contact.other || !hurtsHead(contact.other->gameObject().name())) return;
    if (sound && soundEffectsOn(engine())) sound->play();
    engine::EventChannel::of(engine()).publish(LevelFailed{"head"});
    // Cleared only by a hit that counts, so touching something harmless first does not use up the
    // one failure.
    sadecebirkez = false;
}

void TabelaSes::start() {
    sound = addPickupSound(*this, "Muzik/tabelacarpma");
    if (engine::SceneObject* t = resources().loadTemplate("Prefabs/TekerPatlama"))
        burst = t->handle();
}

void TabelaSes::visitReferences(engine::CloneMap& map) {
    map(sound);
    map(burst);
}

void TabelaSes::onCollisionEnter(const engine::Contact& contact) {
    if (sound && soundEffectsOn(engine())) sound->play();
    // Only the burst needs the other collider, so the sound comes before this check.
    if (!burst || !contact.other) return;
    engine::SceneObject& other = contact.other->gameObject();
    engine().instantiate(*burst, other.position(), other.rotation());
}

void ParticleSil::start() {
    engine().destroy(gameObject(), 0.4f);
}

void FinishTrigger::onTriggerEnter(const engine::Contact& contact) {
    if (contact.other && contact.other->gameObject().compareTag("Player") && finishMenu)
        finishMenu->setActive(true);
}

void FinishTrigger::visitReferences(engine::CloneMap& map) {
    map(finishMenu);
}

}  // namespace yokus
