#pragma once
// Small synthesis helpers for the clips: oscillators, envelopes, filters, and a mono buffer that
// can be written in a circle (for seamless loops, tails that pass the end come back at the start).

#include <algorithm>
#include <cmath>
#include <vector>

#include "noise.h"
#include "output.h"

namespace assetgen::synth {

constexpr double kTwoPi = 2 * M_PI;

inline double seconds(size_t frame) {
    return static_cast<double>(frame) / kSampleRate;
}
inline size_t frames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}
inline double noteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Band-limited-enough cartoon waveforms of a phase in cycles.
inline double sine(double ph) {
    return std::sin(kTwoPi * ph);
}
inline double triangle(double ph) {
    double f = ph - std::floor(ph);
    return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
}
// A soft square: the sum of the first odd harmonics.
inline double softSquare(double ph) {
    return (std::sin(kTwoPi * ph) + std::sin(3 * kTwoPi * ph) / 3 + std::sin(5 * kTwoPi * ph) / 5) *
           0.8;
}
inline double softSaw(double ph) {
    double s = 0;
    for (int h = 1; h <= 6; ++h)
        s += std::sin(h * kTwoPi * ph) / h;
    return s * 0.55;
}

// Attack-decay envelope: linear rise over `attack` seconds, exponential fall with `decay`.
inline double ad(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Mono buffer with additive, optionally circular writes.
class Track {
  public:
    Track(size_t frames, bool circular) : data_(frames, 0.0), circular_(circular) {}
    void add(long frame, double v) {
        if (circular_) {
            long n = static_cast<long>(data_.size());
            frame %= n;
            if (frame < 0) frame += n;
        } else if (frame < 0 || frame >= static_cast<long>(data_.size())) {
            return;
        }
        data_[static_cast<size_t>(frame)] += v;
    }
    size_t size() const { return data_.size(); }
    double& operator[](size_t i) { return data_[i]; }
    double operator[](size_t i) const { return data_[i]; }
    std::vector<double>& data() { return data_; }
    bool circular() const { return circular_; }

    // One-pole low-pass / high-pass at a cutoff in Hz. Circular tracks are filtered twice round so
    // that the filter state at the seam is the settled one.
    void lowPass(double hz) { onePole(hz, false); }
    void highPass(double hz) { onePole(hz, true); }

  private:
    void onePole(double hz, bool high) {
        double a = std::exp(-kTwoPi * hz / kSampleRate);
        double state = 0;
        int passes = circular_ ? 2 : 1;
        std::vector<double> out(data_.size());
        for (int p = 0; p < passes; ++p)
            for (size_t i = 0; i < data_.size(); ++i) {
                state = (1 - a) * data_[i] + a * state;
                out[i] = high ? data_[i] - state : state;
            }
        data_.swap(out);
    }

    std::vector<double> data_;
    bool circular_;
};

// Scales to the given peak and turns into a clip (one or two tracks: mono or stereo).
inline Clip finish(const std::vector<const Track*>& tracks, double peak) {
    double max = 1e-9;
    for (const Track* t : tracks)
        for (size_t i = 0; i < t->size(); ++i)
            max = std::max(max, std::abs((*t)[i]));
    Clip clip;
    clip.channels = static_cast<int>(tracks.size());
    size_t n = tracks[0]->size();
    clip.samples.resize(n * tracks.size());
    for (size_t i = 0; i < n; ++i)
        for (size_t c = 0; c < tracks.size(); ++c)
            clip.samples[i * tracks.size() + c] = static_cast<float>((*tracks[c])[i] / max * peak);
    return clip;
}

// Soft saturation of a track pair, for a fuller, louder mix: scales the peak to 1 and bends it
// through tanh with the given drive.
inline void saturate(std::vector<Track*> tracks, double drive) {
    double max = 1e-9;
    for (Track* t : tracks)
        for (size_t i = 0; i < t->size(); ++i)
            max = std::max(max, std::abs((*t)[i]));
    for (Track* t : tracks)
        for (size_t i = 0; i < t->size(); ++i)
            (*t)[i] = std::tanh(drive * (*t)[i] / max);
}

// Gentle fade in and out of a one-shot so it starts and ends on silence.
inline void fadeEdges(Track& t, double in = 0.002, double out = 0.02) {
    size_t fi = frames(in), fo = frames(out);
    for (size_t i = 0; i < fi && i < t.size(); ++i)
        t[i] *= static_cast<double>(i) / fi;
    for (size_t i = 0; i < fo && i < t.size(); ++i)
        t[t.size() - 1 - i] *= static_cast<double>(i) / fo;
}

}  // namespace assetgen::synth
