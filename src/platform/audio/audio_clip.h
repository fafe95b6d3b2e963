#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

// A sound in the mixer's format: 32-bit float samples at 44100 Hz, mono or stereo (interleaved).
// Loaded by resource path ("Sounds/click" -> Resources/Sounds/click.wav) and converted from
// whatever the WAV file holds. A loaded clip reads only its length at first and decodes its
// samples the first time they are asked for (sources on an audio device ask when they start), so
// nothing that nobody hears is decoded.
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
    int frames() const { return frames_; }
    double length() const { return static_cast<double>(frames()) / kRate; }
    // The sample of a channel at a frame (a mono clip gives the same for both channels).
    float sample(int frame, int channel) const {
        if (!file_.empty()) decode();
        return samples_[static_cast<size_t>(frame) * channels_ + (channels_ > 1 ? channel : 0)];
    }
    // Decodes the samples now (on the game's thread, before the audio thread needs them).
    void decode() const;
    bool decoded() const { return file_.empty(); }

  private:
    friend struct WavLoader;
    mutable std::vector<float> samples_;
    mutable std::filesystem::path file_;  // a clip still to decode
    int channels_ = 1;
    int frames_ = 0;
    Resources* loadedBy_ = nullptr;  // where a failed decoding is reported, while alive
    std::weak_ptr<void> loadedByLife_;
    std::string name_;
};

}  // namespace engine
