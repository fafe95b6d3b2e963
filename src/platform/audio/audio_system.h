#pragma once

#include <SDL.h>

#include "platform/audio/audio_mixer.h"
#include "platform/core/engine.h"

namespace engine {

// Sound output: the game's mixer on the SDL audio device (stereo float, 44100 Hz). Without a
// device (headless runs, tests, a machine without sound) the mixer is advanced by the real
// frame time instead, so sources keep time and "is playing" behaves the same. Sound is not
// slowed by the time scale: a paused game still hears its music.
class AudioSystem : public EngineSystem {
  public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    static AudioSystem& of(Engine& engine);

    bool hasDevice() const { return device_ != 0; }

    // Holds the audio thread off the mixer while it is changed from the game.
    class Guard {
      public:
        explicit Guard(AudioSystem& a) : device_(a.device_) {
            if (device_) SDL_LockAudioDevice(device_);
        }
        ~Guard() {
            if (device_) SDL_UnlockAudioDevice(device_);
        }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

      private:
        SDL_AudioDeviceID device_;
    };
    // Use only while holding a Guard.
    AudioMixer& mixer() { return mixer_; }

    void endFrame() override;

  private:
    static void callback(void* self, Uint8* stream, int bytes);

    Engine& engine_;
    AudioMixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool sdlAudio_ = false;
    double pending_ = 0;  // frames owed to the mixer without a device
};

}  // namespace engine
