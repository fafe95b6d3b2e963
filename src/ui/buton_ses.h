#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class AudioSource;
}

namespace yokus {

// The click of a button: at its first frame it gives its object an audio source with the clip
// `sound` and plays it once at every click of the object's button while "uyeses" is "acik".
class ButonSes : public engine::Behaviour<ButonSes> {
  public:
    std::string soundPath = "Muzik/tiklama";
    std::shared_ptr<engine::AudioClip> sound;

    void start() override;

  private:
    engine::Handle<engine::AudioSource> source_;
};

}  // namespace yokus
