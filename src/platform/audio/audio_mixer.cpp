/*
 * Mixes voices in software, with sources and voices held in maps under ids that count up from 1,
 * so 0 can stand for no voice. play() adds a voice, and mix() or advance() moves it through step()
 * and erases it once it has run out. From then on its id matches nothing, and calls with it are
 * harmless. A voice reads its source's volume, pitch and mute anew at each block, so changes reach
 * sounds already playing.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

int AudioMixer::addSource() {
    sources_[nextSource_] = {};
    return nextSource_++;
}

void AudioMixer::removeSource(int source) {
    // Voices go first: mix() and advance() look sources up with [], which would bring an erased
    // source back with default settings for a voice left behind.
    stopAll(source);
    sources_.erase(source);
}

void AudioMixer::setVolume(int source, float volume) {
    if (auto it = sources_.find(source); it != sources_.end())
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::setPitch(int source, float pitch) {
    if (auto it = sources_.find(source); it != sources_.end())
        it->second.pitch = std::clamp(pitch, -kMaxPitch, kMaxPitch);
}

void AudioMixer::setMute(int source, bool mute) {
    if (auto it = sources_.find(source); it != sources_.end()) it->second.mute = mute;
}

int AudioMixer::play(int source, std::shared_ptr<const AudioClip> clip, bool loop,
                     float volumeScale, double start) {
    auto s = sources_.find(source);
    // An empty clip is refused because step() divides by its length and mix() reads at least one
    // frame.
    if (s == sources_.end() || !clip || clip->frames() == 0) return 0;
    // With 100 frames and pitch -1 the voice starts at 99; from 0 its first step back would
    // already end it.
    if (start < 0) start = s->second.pitch < 0 ? clip->frames() - 1 : 0;
    voices_[nextVoice_] = {source, std::move(clip), start, loop, volumeScale};
    return nextVoice_++;
}

void AudioMixer::stop(int voice) {
    voices_.erase(voice);
}

void AudioMixer::stopAll(int source) {
    std::erase_if(voices_, [source](auto& v) { return v.second.source == source; });
}

void AudioMixer::setLoop(int voice, bool loop) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

bool AudioMixer::playing(int voice) const {
    return voices_.count(voice) > 0;
}

bool AudioMixer::anyPlaying(int source) const {
    for (auto& [id, v] : voices_)
        if (v.source == source) return true;
    return false;
}

double AudioMixer::position(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.position;
}

void AudioMixer::setPosition(int voice, double frame) {
    if (auto it = voices_.find(voice); it != voices_.end())
        it->second.position = std::clamp(frame, 0.0, it->second.clip->frames() - 1.0);
}

// Keeps the position in 0 to n while the voice lives. With n = 100 and looping, 100.5 wraps to
// 0.5, and -1.5 stays -1.5 after fmod, so adding n gives 98.5.
bool AudioMixer::step(Voice& v, double delta) {
    double n = v.clip->frames();
    v.position += delta;
    if (v.position >= 0 && v.position < n) return true;
    if (!v.loop) return false;
    v.position = std::fmod(v.position, n);
    if (v.position < 0) v.position += n;
    return true;
}

void AudioMixer::mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const Source& s = sources_[v.source];
        // Zero gain does not skip the loop below, so a muted voice still advances and ends on
        // time.
        float gain = s.mute || s.pitch == 0 ? 0 : s.volume * v.volumeScale;  // pitch 0 holds still
        const AudioClip& c = *v.clip;
        int n = c.frames();
        bool alive = true;
        for (int i = 0; i < frames && alive; ++i) {
            // Linear interpolation between the two frames around the position.
            int f0 = static_cast<int>(std::floor(v.position));
            float t = static_cast<float>(v.position - f0);
            // The last frame has no successor: at 99.25 of 100 frames a looping voice blends
            // towards frame 0, others repeat frame 99.
            int f1 = f0 + 1 >= n ? (v.loop ? 0 : n - 1) : f0 + 1;
            for (int ch = 0; ch < 2; ++ch)
                out[2 * i + ch] += gain * (c.sample(f0, ch) * (1 - t) + c.sample(f1, ch) * t);
            alive = step(v, s.pitch);
        }
        it = alive ? std::next(it) : voices_.erase(it);
    }
    // Clamped only after all voices are summed, so the result does not depend on clipping part
    // way: 0.8 + 0.8 - 0.5 gives 1, not 0.5.
    for (int i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::advance(int frames) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        double pitch = sources_[it->second.source].pitch;
        // One step covers the whole block: 441 frames at pitch 2 move 882, and fmod copes with
        // several loops at once.
        it = step(it->second, pitch * frames) ? std::next(it) : voices_.erase(it);
    }
}

}  // namespace engine
