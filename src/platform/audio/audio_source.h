#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace engine {

// A sound player on a scene object. play() plays its clip (looping if `loop`), playOneShot()
// plays a clip once beside whatever else it plays; both follow the source's volume, pitch and
// mute. A muted source goes on playing silently. isPlaying() is true while any of its sounds
// plays. With playOnAwake the clip starts whenever the source is enabled (or, for a source
// given its clip after it was added, at its first frame); disabling the source or its object
// stops it.
class AudioSource : public Behaviour<AudioSource> {
  public:
    bool playOnAwake = true;

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the one playing.
    void setClip(std::shared_ptr<AudioClip> clip);
    void setClip(std::string_view path);

    void play();
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    void playOneShot(std::string_view path, float volumeScale = 1);
    void stop();
    bool isPlaying() const;

    bool loop() const { return loop_; }
    void setLoop(bool on);
    bool mute() const { return mute_; }
    void setMute(bool on);
    float volume() const { return volume_; }
    void setVolume(float v);
    // -3 to 3; negative plays backward.
    float pitch() const { return pitch_; }
    void setPitch(float p);
    // Seconds into the clip that play() started.
    float playbackTime() const;

  private:
    int ensureSource();
    void release();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false, mute_ = false;
    float volume_ = 1, pitch_ = 1;
    int source_ = 0;  // in the mixer, made on first use
    int voice_ = 0;   // the clip started by play()
    bool playedOnEnable_ = false;
};

}  // namespace engine
