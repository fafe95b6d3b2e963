// The engine loop: one second holding exactly 32 firings of a four-cylinder engine, so it loops
// without a seam and sounds like an engine at every pitch the car plays it at (1 to 2.4 forward,
// -1 to -2.4 played backward). Each firing is a short resonant thump; the cylinders differ a
// little, and a breath of exhaust noise follows every firing.

#include <algorithm>
#include <cmath>

#include "generators.h"
#include "synth.h"

namespace assetgen {

using namespace synth;

void makeEngineSound(Output& out) {
    const int firings = 32;
    Track t(kSampleRate, true);
    const double period = 1.0 / firings;
    const double cylinder[4] = {1.0, 0.86, 0.95, 0.8};
    Rng rng(77);
    for (int k = 0; k < firings; ++k) {
        double start = k * period;
        double amp = cylinder[k % 4];
        size_t s = frames(start), n = frames(period * 2.5);
        for (size_t i = 0; i < n; ++i) {
            double tt = seconds(i);
            // The exhaust's low resonance, its rasp and a breath of noise.
            double thump = std::sin(kTwoPi * 120 * tt) * std::exp(-tt / 0.011);
            double rasp = std::sin(kTwoPi * 380 * tt + 0.6) * std::exp(-tt / 0.0045) * 0.7 +
                          std::sin(kTwoPi * 910 * tt + 1.1) * std::exp(-tt / 0.002) * 0.4;
            double breath = (rng.uniform() * 2 - 1) * std::exp(-tt / 0.006) * 0.45;
            double attack = std::min(1.0, tt / 0.0005);  // each firing swells in, no click
            t.add(static_cast<long>(s + i), amp * attack * (thump + rasp + breath));
        }
    }
    // A steady hum under the firings: the crank at the firing rate and its half.
    for (size_t i = 0; i < t.size(); ++i) {
        double tt = seconds(i);
        t[i] += 0.18 * std::sin(kTwoPi * firings * tt) +
                0.1 * std::sin(kTwoPi * firings / 2.0 * tt + 1);
    }
    t.lowPass(3200);
    t.highPass(25);
    out.clip("Muzik/motor", finish({&t}, 0.8));
}

}  // namespace assetgen
