#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

// A sound in the mixer's format: 32-bit float samples at 44100 Hz, mono or stereo (interleaved).
// Loaded by resource path ("Muzik/tiklama" -> Resources/Muzik/tiklama.wav) and converted from
// whatever the WAV file holds.
class AudioClip {
  public:
    static constexpr int kRate = 44100;

    static std::shared_ptr<AudioClip> fromSamples(std::vector<float> samples, int channels);
    // Through the resources, cached: resources.load<AudioClip>(path). A missing or unreadable
    // file logs one error and gives null.
    static std::shared_ptr<AudioClip> load(Resources& resources, std::string_view path);
    static void registerLoader(Resources& resources);

    int channels() const { return channels_; }
    // Sample frames (one sample per channel each).
    int frames() const { return channels_ ? static_cast<int>(samples_.size()) / channels_ : 0; }
    double length() const { return static_cast<double>(frames()) / kRate; }
    // The sample of a channel at a frame (a mono clip gives the same for both channels).
    float sample(int frame, int channel) const {
        return samples_[static_cast<size_t>(frame) * channels_ + (channels_ > 1 ? channel : 0)];
    }

  private:
    std::vector<float> samples_;
    int channels_ = 1;
};

}  // namespace engine
