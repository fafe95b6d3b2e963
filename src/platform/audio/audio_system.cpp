/*
 * Drives the mixer from one of two clocks: SDL's callback when a device is open, or endFrame()
 * when none is. of() creates the system the first time it is asked for.
 */
#include "platform/audio/audio_system.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
    AudioClip::registerLoader(engine.resources());
    if (engine.options().headless) return;
    sdlAudio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (sdlAudio_) {
        SDL_AudioSpec want{}, have{};
        want.freq = AudioMixer::kRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &AudioSystem::callback;
        want.userdata = this;
        // The final 0 allows no changes to the format, so SDL converts if needed and the callback
        // still gets stereo floats.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    if (!device_) {
        engine.log().warning(std::string("No audio device, sound is silent: ") + SDL_GetError());
        return;
    }
    // SDL opens devices paused; callbacks begin here.
    SDL_PauseAudioDevice(device_, 0);
}

AudioSystem::~AudioSystem() {
    // Closing stops the callback before mixer_, which it uses, is destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSystem& AudioSystem::of(Engine& engine) {
    if (auto* s = engine.system<AudioSystem>()) return *s;
    return engine.addSystem<AudioSystem>(engine);
}

// On the audio thread, with the device locked by SDL.
void AudioSystem::callback(void* self, Uint8* stream, int bytes) {
    auto* a = static_cast<AudioSystem*>(self);
    a->mixer_.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void AudioSystem::endFrame() {
    if (device_) return;
    pending_ += engine_.time().unscaledDeltaTime() * static_cast<double>(AudioMixer::kRate);
    int frames = static_cast<int>(pending_);
    // The fraction is carried over: 551.25 frames owed advance 551 and leave 0.25, so rounding
    // does not build up.
    pending_ -= frames;
    if (frames > 0) mixer_.advance(frames);
}

}  // namespace engine
