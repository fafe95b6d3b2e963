// The three music loops: the menu tune, the level tune and the endless-worlds tune. Each is a
// whole number of bars (more than 30 seconds) rendered into circular stereo tracks, so note tails
// and echoes that pass the end come back at the start and the loop has no seam.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "generators.h"
#include "synth.h"

namespace assetgen {

using namespace synth;

namespace {

struct Chord {
    int degree;  // semitones above the key
    bool minor;
};

struct Tune {
    const char* path;
    double bpm;
    int key;                   // MIDI note of the key's root (bass octave + 24 for the lead)
    std::vector<Chord> partA;  // four bars each
    std::vector<Chord> partB;
    std::string form;  // sections, e.g. "AABA"
    double leadVibrato;
    bool busyDrums;
    uint64_t seed;
};

// The index is the tune number given to makeMusic. At four beats a bar the loops last about 34.3,
// 36.4 and 33.3 seconds.
const Tune kTunes[3] = {
    {"Muzik/acilisintro",
     112,
     48,
     {{0, false}, {7, false}, {9, true}, {5, false}},
     {{5, false}, {7, false}, {4, true}, {9, true}},
     "AABA",
     0.006,
     false,
     11},
    {"Muzik/yarissonsuz",
     132,
     43,
     {{0, false}, {7, false}, {4, true}, {5, false}},
     {{5, false}, {7, false}, {4, true}, {2, true}},
     "AABAA",
     0.004,
     true,
     23},
    {"Muzik/yarissonsuz1",
     144,
     50,
     {{9, true}, {5, false}, {0, false}, {7, false}},
     {{5, false}, {7, false}, {4, true}, {9, true}},
     "AABAB",
     0.003,
     true,
     37},
};

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

// Adds all voices into two circular tracks of the loop's length. The voices simply sum, so their
// order matters only for echo, which repeats just what is there when it is called.
class Mix {
  public:
    explicit Mix(size_t frames) : left_(frames, true), right_(frames, true) {}

    template <typename Wave>
    void note(double start, double length, double hz, double amp, Wave wave, double attack,
              double release, double pan, double vibrato = 0) {
        long s = static_cast<long>(frames(start));
        size_t n = frames(length + release * 4);
        double phase = 0, l = amp * (1 - pan) * 0.5, r = amp * (1 + pan) * 0.5;
        for (size_t i = 0; i < n; ++i) {
            double t = seconds(i);
            double f = hz * (1 + vibrato * std::sin(kTwoPi * 5.2 * t) * std::min(1.0, t * 4));
            // Phase is summed step by step. Computing it as f * t would make it jump whenever the
            // vibrato changes f.
            phase += f / kSampleRate;
            // A rise to 1, a slow fall towards 0.8, then an exponential release from 0.8. Keeping
            // the last two sections near 0.8 where they meet avoids a click.
            double env = t < attack   ? t / attack
                         : t < length ? 1.0 - 0.2 * (t - attack) / std::max(length, 1e-3)
                                      : 0.8 * std::exp(-(t - length) / release);
            double v = wave(phase) * env;
            left_.add(s + static_cast<long>(i), v * l);
            right_.add(s + static_cast<long>(i), v * r);
        }
    }

    void kick(double start, double amp) {
        long s = static_cast<long>(frames(start));
        double phase = 0;
        for (size_t i = 0; i < frames(0.3); ++i) {
            double t = seconds(i);
            phase += (45 + 110 * std::exp(-t / 0.03)) / kSampleRate;
            double v = amp * sine(phase) * ad(t, 0.001, 0.09);
            left_.add(s + static_cast<long>(i), v);
            right_.add(s + static_cast<long>(i), v);
        }
    }

    // rng is passed by reference so that each hit continues the same noise stream: hits differ,
    // yet a tune comes out the same on every run.
    void snare(double start, double amp, Rng& rng) {
        long s = static_cast<long>(frames(start));
        double prev = 0;
        for (size_t i = 0; i < frames(0.25); ++i) {
            double t = seconds(i);
            // Taking off part of the previous sample weakens the low tones of the noise. hat
            // subtracts all of it and so sounds thinner and sharper.
            double n = rng.uniform() * 2 - 1, bright = n - prev * 0.6;
            prev = n;
            double v = amp * (0.6 * bright * ad(t, 0.001, 0.06) +
                              0.5 * sine(190 * t) * ad(t, 0.001, 0.04));
            left_.add(s + static_cast<long>(i), v * 0.55);
            right_.add(s + static_cast<long>(i), v * 0.45);
        }
    }

    void hat(double start, double amp, double decay, Rng& rng) {
        long s = static_cast<long>(frames(start));
        double prev = 0;
        for (size_t i = 0; i < frames(decay * 6); ++i) {
            double n = rng.uniform() * 2 - 1, v = (n - prev) * amp * ad(seconds(i), 0.0005, decay);
            prev = n;
            left_.add(s + static_cast<long>(i), v * 0.35);
            right_.add(s + static_cast<long>(i), v * 0.65);
        }
    }

    // A ping-pong echo of what has been mixed so far: three taps, each fainter and crossing
    // sides, wrapping round the loop.
    void echo(double delay, double feedback) {
        size_t d = frames(delay), n = left_.size();
        // Copies of the dry sound, since the taps are added to the tracks while they are read;
        // without them the echoes would echo again.
        std::vector<double> l = left_.data(), r = right_.data();
        double gain = 1;
        for (size_t k = 1; k <= 3; ++k) {
            gain *= feedback;
            size_t shift = (k * d) % n;
            // Odd taps swap the sides and the second keeps them. A feedback of 0.28 gives gains of
            // 0.28, 0.078 and 0.022.
            const std::vector<double>& toLeft = k % 2 ? r : l;
            const std::vector<double>& toRight = k % 2 ? l : r;
            for (size_t i = 0; i < n; ++i) {
                left_[i] += gain * toLeft[(i + n - shift) % n];
                right_[i] += gain * toRight[(i + n - shift) % n];
            }
        }
    }

    Track& left() { return left_; }
    Track& right() { return right_; }

  private:
    Track left_, right_;
};

struct Step {
    double beat, length;
};

// Rhythms of one bar of melody (beats from the bar start, lengths in beats).
const std::vector<std::vector<Step>> kRhythms = {
    {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 1.5}},
    {{0, 0.5}, {0.5, 0.5}, {1, 1}, {2.5, 0.5}, {3, 1}},
    {{0, 1.5}, {1.5, 0.5}, {2, 0.5}, {2.5, 0.5}, {3, 1}},
    {{0.5, 0.5}, {1, 0.5}, {1.5, 1}, {3, 0.5}, {3.5, 0.5}},
    {{0, 2}, {2, 1}, {3, 1}},
};

// Tries the three chord tones in five octaves round the chord's root. Candidates rise in pitch and
// only a smaller distance replaces the best, so a tie goes to the lower one: with key 48 and its
// major chord, 74 lies between 72 and 76 and gives 72.
int nearestChordTone(int pitch, int key, const Chord& c) {
    int root = key + c.degree;
    int tones[3] = {0, c.minor ? 3 : 4, 7};
    int best = pitch, bestDist = 100;
    for (int oct = -2; oct <= 2; ++oct)
        for (int t : tones) {
            int p = root + t + 12 * oct;
            if (std::abs(p - pitch) < bestDist) {
                bestDist = std::abs(p - pitch);
                best = p;
            }
        }
    return best;
}

// A four-bar phrase of the lead over the given chords.
std::vector<std::pair<Step, int>> phrase(const std::vector<Chord>& chords, int key, Rng& rng,
                                         bool ending) {
    std::vector<std::pair<Step, int>> notes;
    int pitch = key + 24 + 7;
    for (int bar = 0; bar < 4; ++bar) {
        const auto& rhythm = kRhythms[rng.below(static_cast<int>(kRhythms.size()))];
        for (size_t i = 0; i < rhythm.size(); ++i) {
            int step = rng.below(5) - 2;
            int degree = 0;
            // Finds the pitch's place in the scale. The chords in kTunes use only scale notes, and
            // so do both clamp limits, so a match exists.
            for (int d = 0; d < 7; ++d)
                if (kMajor[d] == ((pitch - key) % 12 + 12) % 12) degree = d;
            int octave = (pitch - key) / 12;
            int next = degree + step;
            // A step past either end of the scale changes the octave: from key + 35, which is
            // degree 6, a step of 2 gives 8, so index 1 one octave higher, key + 38 before
            // snapping and clamping.
            int nextOct = octave + (next < 0 ? -1 : next >= 7 ? 1 : 0);
            pitch = key + nextOct * 12 + kMajor[(next % 7 + 7) % 7];
            // First notes of a bar and notes of a beat or more are pulled to the chord; other
            // short ones may pass between chord tones. The clamp comes last so that it holds for
            // both.
            if (i == 0 || rhythm[i].length >= 1) pitch = nearestChordTone(pitch, key, chords[bar]);
            pitch = std::clamp(pitch, key + 19, key + 36);
            Step s = rhythm[i];
            s.beat += bar * 4;
            notes.push_back({s, pitch});
        }
    }
    // Brings the phrase to rest at the chord tone nearest to two octaves above the key.
    if (ending) notes.back().second = nearestChordTone(key + 24, key, chords[3]);
    return notes;
}

void render(Output& out, const Tune& tune) {
    const double beat = 60.0 / tune.bpm;
    const int bars = static_cast<int>(tune.form.size()) * 4;
    const size_t length = frames(bars * 4 * beat);
    Mix mix(length);
    Rng rng(tune.seed);
    // The three phrases share rng, so their order here decides the notes of each. They are made
    // once, so repeated sections can repeat the melody.
    auto phraseA = phrase(tune.partA, tune.key, rng, false);
    auto phraseA2 = phrase(tune.partA, tune.key, rng, true);
    auto phraseB = phrase(tune.partB, tune.key, rng, false);

    // Lead first, then its echo, then everything else.
    for (size_t sec = 0; sec < tune.form.size(); ++sec) {
        bool b = tune.form[sec] == 'B';
        // A sections at odd places use the phrase that comes to rest: AABA plays phraseA,
        // phraseA2, phraseB, phraseA2.
        const auto& notes = b ? phraseB : (sec % 2 ? phraseA2 : phraseA);
        double start = sec * 16 * beat;
        for (const auto& [step, pitch] : notes)
            mix.note(
                start + step.beat * beat, step.length * beat * 0.85, noteHz(pitch), 0.34,
                [](double ph) { return 0.6 * softSquare(ph) + 0.4 * triangle(ph); }, 0.01, 0.08,
                0.1, tune.leadVibrato);
    }
    // Called while only the lead is in the mix; later it would smear bass and drums too. Three
    // quarters of a beat is 0.40 seconds at 112 bpm.
    mix.echo(beat * 0.75, 0.28);

    // A separate generator, so changes to the drums leave the melody as it is.
    Rng drums(tune.seed + 1);
    for (int bar = 0; bar < bars; ++bar) {
        int section = bar / 4;
        const Chord& c = (tune.form[section] == 'B' ? tune.partB : tune.partA)[bar % 4];
        double t0 = bar * 4 * beat;
        int root = tune.key + c.degree;
        // Chord roots 7 or more semitones up go down an octave, so 7 becomes -5 and 9 becomes -3.
        // Bass, stabs and arpeggio all follow.
        if (root >= tune.key + 7) root -= 12;
        // Bass: root, octave bounce, fifth.
        const double bassBeats[] = {0, 1.5, 2, 3, 3.5};
        const int bassNotes[] = {0, 12, 7, 0, 12};
        for (int i = 0; i < 5; ++i)
            mix.note(
                t0 + bassBeats[i] * beat, beat * 0.4, noteHz(root + bassNotes[i]), 0.26,
                [](double ph) { return 0.7 * triangle(ph) + 0.3 * sine(ph); }, 0.004, 0.06, 0);
        // Off-beat chord stabs.
        int third = c.minor ? 3 : 4;
        for (int k = 0; k < 4; ++k)
            for (int tone : {0, third, 7})
                mix.note(t0 + (k + 0.5) * beat, beat * 0.18, noteHz(root + 24 + tone), 0.085,
                         softSquare, 0.003, 0.05, -0.35);
        // Arpeggio sparkle in sixteenths.
        const int arp[] = {0, 7, 12, third + 12, 19, 12, 7, third + 12};
        for (int k = 0; k < 16; ++k)
            mix.note(t0 + k * beat / 4, beat * 0.1, noteHz(root + 36 + arp[k % 8] - 12), 0.06,
                     triangle, 0.002, 0.04, 0.5);
        // Drums.
        bool fill = bar % 8 == 7;
        mix.kick(t0, 0.5);
        mix.kick(t0 + 2 * beat, 0.45);
        if (tune.busyDrums) mix.kick(t0 + 2.75 * beat, 0.3);
        mix.snare(t0 + beat, 0.35, drums);
        mix.snare(t0 + 3 * beat, 0.35, drums);
        // Four rising hits on the last beat of each eighth bar, from 0.18 to 0.33, on top of the
        // normal snare.
        if (fill)
            for (int k = 0; k < 4; ++k)
                mix.snare(t0 + (3 + k * 0.25) * beat, 0.18 + k * 0.05, drums);
        for (int k = 0; k < (tune.busyDrums ? 16 : 8); ++k) {
            double step = tune.busyDrums ? 0.25 : 0.5;
            mix.hat(t0 + k * step * beat, k % 2 ? 0.1 : 0.16, 0.018, drums);
        }
    }
    mix.left().highPass(30);
    mix.right().highPass(30);
    saturate({&mix.left(), &mix.right()}, 2.2);
    out.clip(tune.path, finish({&mix.left(), &mix.right()}, 0.85));
}

}  // namespace

void makeMusic(Output& out, int tune) {
    render(out, kTunes[tune % 3]);
}

}  // namespace assetgen
