/*
 * Keeps one player's settings and passes them on to a mixer source that ensureSource() makes at
 * the first sound. Setters store the value first, so they work before that source exists, and
 * ensureSource() hands over what was stored. voice_ follows only the clip begun by play();
 * one-shots are reachable just through source_. Mixer calls are made under a Guard, because the
 * audio thread may be mixing at the same time.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/core/scene_object.h"

namespace engine {

// A copy plays nothing yet; it gets its own place in the mixer when it first plays.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour<AudioSource>(o),
      playOnAwake(o.playOnAwake),
      clip_(o.clip_),
      loop_(o.loop_),
      mute_(o.mute_),
      volume_(o.volume_),
      pitch_(o.pitch_) {}

AudioSource::~AudioSource() = default;

void AudioSource::onEnable() {
    // Remembered so that start() does not play the clip a second time, even if it has already
    // ended by then.
    playedOnEnable_ = playOnAwake && clip_;
    if (playedOnEnable_) play();
}

void AudioSource::start() {
    // Catches a clip that was set after onEnable() ran; the isPlaying() check leaves alone a sound
    // the game has started itself.
    if (playOnAwake && clip_ && !playedOnEnable_ && !isPlaying()) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    release();
}

void AudioSource::release() {
    if (!source_ || !object()) return;
    // system() is used here rather than AudioSystem::of(), which would create an audio system just
    // to remove something from it.
    if (auto* a = engine().system<AudioSystem>()) {
        AudioSystem::Guard g(*a);
        a->mixer().removeSource(source_);
    }
    source_ = voice_ = 0;
}

int AudioSource::ensureSource() {
    if (source_) return source_;
    AudioSystem& a = AudioSystem::of(engine());
    AudioSystem::Guard g(a);
    source_ = a.mixer().addSource();
    a.mixer().setVolume(source_, volume_);
    a.mixer().setPitch(source_, pitch_);
    a.mixer().setMute(source_, mute_);
    return source_;
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again returns early and so does not interrupt it.
    if (clip == clip_) return;
    if (voice_ && source_) {
        AudioSystem& a = AudioSystem::of(engine());
        AudioSystem::Guard g(a);
        // Only the voice from play() is stopped; one-shots on this source sound on.
        a.mixer().stop(voice_);
    }
    voice_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::setClip(std::string_view path) {
    setClip(AudioClip::load(resources(), path));
}

void AudioSource::play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    // ensureSource() takes and drops its own Guard, so it is called before the one below.
    int s = ensureSource();
    AudioSystem& a = AudioSystem::of(engine());
    // Decoding also comes before the Guard, which would otherwise hold up the audio thread for as
    // long as it takes.
    if (a.hasDevice()) clip_->decode();  // here, not on the audio thread
    AudioSystem::Guard g(a);
    // Playing again restarts the clip instead of layering it. A voice_ of 0 or of an ended voice
    // matches nothing in the mixer.
    a.mixer().stop(voice_);
    voice_ = a.mixer().play(s, clip_, loop_);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    int s = ensureSource();
    AudioSystem& a = AudioSystem::of(engine());
    if (a.hasDevice()) clip->decode();  // here, not on the audio thread
    AudioSystem::Guard g(a);
    // The voice id is dropped, so setLoop() and playbackTime() do not apply to one-shots.
    a.mixer().play(s, std::move(clip), false, volumeScale);
}

void AudioSource::playOneShot(std::string_view path, float volumeScale) {
    playOneShot(AudioClip::load(resources(), path), volumeScale);
}

void AudioSource::stop() {
    voice_ = 0;
    if (!source_) return;
    AudioSystem& a = AudioSystem::of(engine());
    AudioSystem::Guard g(a);
    // Ends one-shots too, but keeps the mixer source for the next play().
    a.mixer().stopAll(source_);
}

bool AudioSource::isPlaying() const {
    if (!source_ || !object()) return false;
    auto* a = engine().system<AudioSystem>();
    if (!a) return false;
    AudioSystem::Guard g(*a);
    return a->mixer().anyPlaying(source_);
}

float AudioSource::playbackTime() const {
    if (!voice_ || !object()) return 0;
    auto* a = engine().system<AudioSystem>();
    if (!a) return 0;
    AudioSystem::Guard g(*a);
    // Position is in sample frames: 66150 / 44100 gives 1.5 seconds, whatever the pitch. An ended
    // voice gives 0.
    return static_cast<float>(a->mixer().position(voice_) / AudioMixer::kRate);
}

void AudioSource::setLoop(bool on) {
    loop_ = on;
    if (!voice_ || !source_) return;
    AudioSystem& a = AudioSystem::of(engine());
    AudioSystem::Guard g(a);
    a.mixer().setLoop(voice_, on);
}

void AudioSource::setMute(bool on) {
    mute_ = on;
    if (!source_) return;
    AudioSystem& a = AudioSystem::of(engine());
    AudioSystem::Guard g(a);
    a.mixer().setMute(source_, on);
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (!source_) return;
    AudioSystem& a = AudioSystem::of(engine());
    AudioSystem::Guard g(a);
    a.mixer().setVolume(source_, volume_);
}

void AudioSource::setPitch(float p) {
    // Clamped here as well as in the mixer, so pitch() reports the speed really used.
    pitch_ = std::clamp(p, -AudioMixer::kMaxPitch, AudioMixer::kMaxPitch);
    if (!source_) return;
    AudioSystem& a = AudioSystem::of(engine());
    AudioSystem::Guard g(a);
    a.mixer().setPitch(source_, pitch_);
}

}  // namespace engine
