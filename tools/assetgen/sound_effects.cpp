// One-shot effects: pickups, results, hits, the mini-games, the finish countdown, cargo drops and
// breaking items. Mono, 44.1 kHz, each starting and ending on silence.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "generators.h"
#include "synth.h"

namespace assetgen {

using namespace synth;

namespace {

// A bell-like note: a few partials with their own decays.
void bell(Track& t, double start, double hz, double amp, double decay) {
    // Pairs of frequency ratio and amplitude. The last ratio, 4.2, is not a whole multiple of the
    // fundamental, which gives the note its metallic edge.
    const double partials[][2] = {{1, 1}, {2, 0.4}, {3, 0.2}, {4.2, 0.12}};
    // Six decay times are enough: the fundamental has then fallen to about exp(-6), or 0.25%.
    // Higher partials get decay / mult below and are gone sooner.
    size_t s = frames(start), n = frames(decay * 6);
    for (size_t i = 0; i < n; ++i) {
        double tt = seconds(i), v = 0;
        for (auto [mult, a] : partials)
            v += a * sine(hz * mult * tt) * ad(tt, 0.002, decay / mult);
        // These tracks are not circular, so Track::add drops frames past the end. A bell may
        // therefore ring longer than its buffer; write() fades whatever is left at the edge.
        t.add(static_cast<long>(s + i), amp * v);
    }
}

// Plays one note of a waveform that takes its phase in cycles. The attack lies inside length and
// the release is added after it, so the note takes up length + release seconds. Keep attack no
// longer than length, because the envelope tests the attack first. The release falls to exp(-3),
// about 5%, at its last frame.
void tone(Track& t, double start, double length, double hz, double amp,
          const std::function<double(double)>& wave, double attack = 0.005, double release = 0.05,
          double vibrato = 0) {
    size_t s = frames(start), n = frames(length + release);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double tt = seconds(i);
        // The vibrato is a fraction of the pitch at 5.5 Hz, and its depth grows from zero over the
        // first third of a second, so short notes hardly waver.
        double f = hz * (1 + vibrato * std::sin(kTwoPi * 5.5 * tt) * std::min(1.0, tt * 3));
        // The phase is summed frame by frame because f changes. Computing f * tt instead would
        // bend the pitch wrongly as the vibrato moves.
        phase += f / kSampleRate;
        double env = tt < attack   ? tt / attack
                     : tt < length ? 1
                                   : std::exp(-(tt - length) / release * 3);
        t.add(static_cast<long>(s + i), amp * env * wave(phase));
    }
}

// Pitch sweep (a "boing" or a thud).
void sweep(Track& t, double start, double length, double from, double to, double amp,
           double decay) {
    size_t s = frames(start), n = frames(length);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double tt = seconds(i);
        // The pitch moves by equal ratios in equal times, as the ear hears it: 2400 to 1200 passes
        // about 1697 at the halfway point, not 1800. Both ends must be above zero.
        double f = from * std::pow(to / from, tt / length);
        phase += f / kSampleRate;
        t.add(static_cast<long>(s + i), amp * sine(phase) * ad(tt, 0.002, decay));
    }
}

void noiseBurst(Track& t, double start, double length, double amp, double decay, uint64_t seed) {
    // The generator is local and starts from the caller's seed, so a burst does not depend on
    // sounds made before it. Layers that should differ need different seeds.
    Rng rng(seed);
    size_t s = frames(start), n = frames(length);
    for (size_t i = 0; i < n; ++i)
        t.add(static_cast<long>(s + i),
              amp * (rng.uniform() * 2 - 1) * ad(seconds(i), 0.001, decay));
}

void write(Output& out, const std::string& path, Track& t, double peak = 0.85) {
    // The fade comes before finish(), which measures the peak, so the loudest remaining sample
    // lands exactly on the requested level. Amplitudes in the effects below are thus only relative
    // to one another within a clip. The track is changed in place.
    fadeEdges(t);
    out.clip(path, finish({&t}, peak));
}

}  // namespace

void makeEffectSounds(Output& out) {
    {  // button click
        Track t(frames(0.06), false);
        sweep(t, 0, 0.05, 2400, 1200, 1, 0.008);
        noiseBurst(t, 0, 0.01, 0.4, 0.002, 1);
        write(out, "Muzik/tiklama", t, 0.6);
    }
    {  // coin pickup: two bright notes
        Track t(frames(0.45), false);
        tone(t, 0, 0.07, noteHz(83), 0.5, softSquare, 0.002, 0.03);
        // The second note enters while the first is still in its 0.03 s release, so there is no
        // gap. It ends at 0.39 s, inside the 0.45 s buffer.
        tone(t, 0.07, 0.2, noteHz(88), 0.5, softSquare, 0.002, 0.12);
        bell(t, 0.07, noteHz(100), 0.2, 0.08);
        write(out, "Muzik/bitis", t, 0.7);
    }
    {  // "+1": rising arpeggio
        Track t(frames(0.6), false);
        // The offsets come out as 0, 4 and 7 semitones (i * 3.5 is 7 for i = 2), so the notes are
        // 84, 88 and 91, a major triad.
        for (int i = 0; i < 3; ++i)
            bell(t, i * 0.07, noteHz(84 + (i == 1 ? 4 : i * 3.5)), 0.6, 0.12);
        write(out, "Muzik/tekerartibir", t);
    }
    {  // level complete: fanfare
        Track t(frames(2.2), false);
        const double notes[] = {72, 76, 79, 84};
        // Notes start 0.13 s apart but sound for 0.16 s, so they overlap slightly. The last ends
        // at 0.55 s, just before the chord at 0.56 s.
        for (int i = 0; i < 4; ++i)
            tone(t, i * 0.13, 0.11, noteHz(notes[i]), 0.4, softSquare, 0.004, 0.05);
        for (double n : {72.0, 76.0, 79.0, 84.0})
            tone(t, 0.56, 1.0, noteHz(n), 0.22, triangle, 0.01, 0.5, 0.004);
        // The bells run through notes 96, 99 and 102 twice over the held chord.
        for (int i = 0; i < 6; ++i)
            bell(t, 0.56 + i * 0.09, noteHz(96 + (i % 3) * 3), 0.12, 0.15);
        write(out, "Muzik/levelbitti", t);
    }
    {  // level failed: three falling notes and a long sagging one
        Track t(frames(2.4), false);
        const double notes[] = {67, 66, 65};
        // Subtracting 12 plays the notes an octave lower, as 55, 54 and 53. Each lasts 0.38 s of
        // its 0.4 s slot.
        for (int i = 0; i < 3; ++i)
            tone(t, i * 0.4, 0.3, noteHz(notes[i] - 12), 0.5, softSaw, 0.02, 0.08, 0.01);
        size_t s = frames(1.2), n = frames(1.1);
        double phase = 0;
        for (size_t i = 0; i < n; ++i) {
            double tt = seconds(i);
            // Written out here because tone() keeps a fixed centre pitch. This one sinks by 6% a
            // second, to about 93% after 1.1 s, with a 2% wobble at 6 Hz on top.
            double f = noteHz(52) * (1 - 0.06 * tt) * (1 + 0.02 * std::sin(kTwoPi * 6 * tt));
            phase += f / kSampleRate;
            t.add(static_cast<long>(s + i),
                  0.5 * softSaw(phase) * std::min(1.0, tt * 20) * std::exp(-tt * 1.2));
        }
        // The filter runs over the finished mix and before write(), so the level it takes away is
        // made up when the clip is scaled to its peak.
        t.lowPass(1800);
        write(out, "Muzik/levelfail", t);
    }
    {  // head bump: a thud and a springy boing
        Track t(frames(0.6), false);
        sweep(t, 0, 0.15, 160, 60, 1, 0.05);
        noiseBurst(t, 0, 0.05, 0.4, 0.01, 2);
        size_t n = frames(0.5);
        double phase = 0;
        for (size_t i = 0; i < n; ++i) {
            double tt = seconds(i);
            // The pitch swings around 320 Hz nine times a second. The swing starts at 160 Hz and
            // dies away, to about 59 Hz after 0.2 s, like a spring settling.
            double f = 320 + 160 * std::sin(kTwoPi * 9 * tt) * std::exp(-tt * 5);
            phase += f / kSampleRate;
            // The 0.03 s delay lets the thud be heard first.
            t.add(static_cast<long>(frames(0.03) + i), 0.5 * sine(phase) * ad(tt, 0.005, 0.15));
        }
        write(out, "Muzik/kafacarpmasi", t);
    }
    {  // signboard clatter: metallic partials and a rattle
        Track t(frames(0.7), false);
        const double partials[][2] = {
            {523, 1}, {1347, 0.6}, {2213, 0.45}, {3119, 0.3}, {4430, 0.2}};
        // The tone itself lasts 5 ms, so what is heard is the release. It shortens as the pitch
        // rises: about 0.45 s at 523 Hz but 0.10 s at 4430 Hz, as in struck metal.
        for (auto [hz, a] : partials)
            tone(t, 0, 0.005, hz, a * 0.5, sine, 0.001, 0.35 * 600 / hz + 0.05);
        // Bounces 0.06 s apart at amplitudes 0.3, 0.15, 0.1 and 0.075. The seed changes with i so
        // that the rattle does not repeat the same noise.
        for (int i = 0; i < 4; ++i)
            noiseBurst(t, i * 0.06, 0.04, 0.3 / (i + 1), 0.01, 3 + i);
        t.highPass(300);
        write(out, "Muzik/tabelacarpma", t);
    }
    {  // finish countdown: one beep a second (the clip is replayed while the count runs)
        // The beep ends after 0.15 s and the rest is silence. The buffer length sets the spacing
        // when the clip is replayed back to back.
        Track t(frames(1.0), false);
        tone(t, 0, 0.12, noteHz(81), 0.5, softSquare, 0.003, 0.03);
        write(out, "Muzik/bitissayac", t, 0.6);
    }
    {  // cargo drop: soft thump and a wooden knock
        Track t(frames(0.35), false);
        sweep(t, 0, 0.2, 140, 70, 1, 0.06);
        tone(t, 0.01, 0.004, 820, 0.35, sine, 0.001, 0.05);
        noiseBurst(t, 0, 0.04, 0.3, 0.008, 4);
        t.lowPass(3000);
        write(out, "Muzik/malzemedusme", t);
    }
    {  // item break: crunch and falling bits
        Track t(frames(0.6), false);
        noiseBurst(t, 0, 0.25, 1, 0.06, 5);
        Rng rng(6);
        for (int i = 0; i < 9; ++i)
            tone(t, 0.05 + rng.range(0, 0.4), 0.003, rng.range(1500, 3500), 0.25, sine, 0.001,
                 0.03);
        sweep(t, 0, 0.12, 200, 80, 0.6, 0.04);
        t.lowPass(5000);
        write(out, "Muzik/esyakirilma", t);
    }
    {  // wheel of fortune spinning: ratchet ticks, fast then slowing
        Track t(frames(4.0), false);
        double time = 0, gap = 0.05;
        int k = 0;
        // Stopping before 3.8 s leaves the last tick room to ring out ahead of the closing fade.
        while (time < 3.8) {
            // Ticks alternate between 2200 and 2500 Hz. The increment happens here, so the noise
            // below already sees the next k and gets a new seed per tick.
            tone(t, time, 0.002, 2200 + (k++ % 2) * 300, 0.5, sine, 0.0005, 0.012);
            noiseBurst(t, time, 0.006, 0.25, 0.002, 7 + k);
            time += gap;
            // Ticks come 20 a second until 1.5 s, then each gap is 7% longer than the one before,
            // reaching roughly 0.2 s by the end.
            if (time > 1.5) gap *= 1.07;
        }
        write(out, "Muzik/carkdonme", t, 0.6);
    }
    {  // losing: a deflating two-note "bwomp"
        Track t(frames(0.9), false);
        tone(t, 0, 0.18, noteHz(55), 0.5, softSaw, 0.01, 0.05);
        size_t n = frames(0.6);
        double phase = 0;
        for (size_t i = 0; i < n; ++i) {
            double tt = seconds(i);
            // The pitch drops by a quarter of its start value per second, so it is at 85% when the
            // 0.6 s are over.
            phase += noteHz(50) * (1 - 0.25 * tt) / kSampleRate;
            t.add(static_cast<long>(frames(0.22) + i),
                  0.5 * softSaw(phase) * std::min(1.0, tt * 30) * std::exp(-tt * 3));
        }
        t.lowPass(1500);
        write(out, "Muzik/carkkaybetme", t);
    }
    {  // slot reel stop: a short thunk
        Track t(frames(0.2), false);
        sweep(t, 0, 0.15, 180, 90, 1, 0.04);
        tone(t, 0, 0.003, 1200, 0.3, sine, 0.0005, 0.02);
        write(out, "Muzik/slotdurma", t, 0.7);
    }
    {  // win: sparkling arpeggio up and a bright chord
        Track t(frames(1.4), false);
        const double notes[] = {72, 76, 79, 84, 88, 91};
        for (int i = 0; i < 6; ++i)
            bell(t, i * 0.06, noteHz(notes[i]), 0.5, 0.2);
        // The chord repeats the top three arpeggio notes and enters at 0.4 s, after the last bell
        // has been struck at 0.3 s.
        for (double n : {84.0, 88.0, 91.0})
            tone(t, 0.4, 0.5, noteHz(n), 0.15, softSquare, 0.01, 0.3);
        write(out, "Muzik/slotkazanma", t);
    }
    {  // coins added: a cascade of clinks
        Track t(frames(0.8), false);
        Rng rng(8);
        // Random starts and pitches that need not fall on whole semitones keep the clinks from
        // sounding like a scale.
        for (int i = 0; i < 8; ++i)
            bell(t, i * 0.07 + rng.range(0, 0.02), noteHz(rng.range(90, 98)), 0.4, 0.06);
        write(out, "Muzik/paraekleme", t);
    }
}

}  // namespace assetgen
