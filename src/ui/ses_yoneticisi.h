#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/single_instance.h"

namespace engine {
class AudioSource;
}

namespace yokus {

// The sound manager on "_SesYoneticisi": plays the music on that object's audio source (menu
// music outside runs, race music while driving), starts the vehicle's engine sound in a run and
// plays the mini-games' effects on `_source`. Music plays only while "uyemuzik" is "acik",
// effects and the engine only while "uyeses" is "acik". The first one made survives scene loads.
class SesYoneticisi : public engine::SingleInstance<SesYoneticisi, engine::InstanceRule::First> {
  public:
    bool sadecebirkez = true;
    engine::Handle<engine::AudioSource> _source;
    std::shared_ptr<engine::AudioClip> slotDurma, slotKazanma, carkDonme, carkKaybetme, paraEkleme;

    void awake() override;
    void lateUpdate() override;
    void visitReferences(engine::CloneMap& map) override;

    void SlotDurma() { play(slotDurma); }
    void SlotKazanma() { play(slotKazanma); }
    void CarkDonme() { play(carkDonme); }
    void CarkKazanma() { play(slotKazanma); }
    void CarkKaybetme() { play(carkKaybetme); }
    void ParaEkleme() { play(paraEkleme); }

  private:
    // An effect is dropped while sound is off or another effect still plays.
    void play(const std::shared_ptr<engine::AudioClip>& clip);
};

// Music clips of the menus and of the runs.
inline constexpr const char* kMenuMusic = "Muzik/acilisintro";
inline constexpr const char* kRaceMusic = "Muzik/yarissonsuz";
inline constexpr const char* kEndlessMusic = "Muzik/yarissonsuz1";

// "_SesYoneticisi" with its music source and the effect source "_Efektler" below it, with the
// game's clips; nothing when one exists already (it survived the last scene).
void buildSoundManager(engine::Engine& engine);

}  // namespace yokus
