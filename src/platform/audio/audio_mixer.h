#pragma once

#include <map>
#include <memory>

#include "platform/audio/audio_clip.h"

namespace engine {

// The game's own mixer: sources (volume, pitch, mute) each play any number of voices (a clip
// with a position, looping or not). Pitch is the playback speed, -3 to 3; a negative pitch
// plays backward, and a clip started at a negative pitch starts at its end. Output is
// interleaved stereo float at 44100 Hz. Not thread-safe: the audio system locks around it.
class AudioMixer {
  public:
    static constexpr int kRate = AudioClip::kRate;
    static constexpr float kMaxPitch = 3;

    int addSource();
    void removeSource(int source);
    void setVolume(int source, float volume);
    void setPitch(int source, float pitch);
    void setMute(int source, bool mute);

    // Starts a voice; `start` is the first sample frame (-1: the clip's start for the pitch).
    int play(int source, std::shared_ptr<const AudioClip> clip, bool loop, float volumeScale = 1,
             double start = -1);
    void stop(int voice);
    void stopAll(int source);
    void setLoop(int voice, bool loop);
    bool playing(int voice) const;
    bool anyPlaying(int source) const;
    // The position of a voice in sample frames (0 when it has ended).
    double position(int voice) const;
    void setPosition(int voice, double frame);

    // Renders the given number of frames into out (2 floats each), advancing every voice.
    void mix(float* out, int frames);
    // Advances every voice as mix() would, without output (no audio device).
    void advance(int frames);

  private:
    struct Source {
        float volume = 1, pitch = 1;
        bool mute = false;
    };
    struct Voice {
        int source;
        std::shared_ptr<const AudioClip> clip;
        double position;
        bool loop;
        float volumeScale;
    };
    // Moves a voice by `delta` frames; false once a voice that does not loop has run out.
    static bool step(Voice& v, double delta);

    std::map<int, Source> sources_;
    std::map<int, Voice> voices_;
    int nextSource_ = 1, nextVoice_ = 1;
};

}  // namespace engine
