#pragma once
// Deterministic randomness for the generator: every picture and clip seeds its own source, so the
// output is the same on every run and does not depend on the order in which jobs run.

#include <cmath>
#include <cstdint>

namespace assetgen {

class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9e3779b97f4a7c15ULL + 0x632be59bd9b4e019ULL) {}
    uint64_t next() {
        state_ += 0x9e3779b97f4a7c15ULL;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double uniform() { return (next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }

  private:
    uint64_t state_;
};

// A hash of an integer lattice point to [0, 1).
inline double lattice(int64_t i, uint32_t seed) {
    uint64_t z = static_cast<uint64_t>(i) * 0x9e3779b97f4a7c15ULL + seed * 0xd1b54a32d192ed03ULL;
    z = (z ^ (z >> 29)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 32)) * 0x94d049bb133111ebULL;
    return ((z ^ (z >> 29)) >> 11) * (1.0 / 9007199254740992.0);
}

// Smooth 1D value noise in [0, 1) that repeats every `period` lattice cells.
inline double noise1(double x, int period, uint32_t seed) {
    double f = std::floor(x);
    int64_t i = static_cast<int64_t>(f);
    double t = x - f;
    t = t * t * (3 - 2 * t);
    auto wrap = [period](int64_t k) { return ((k % period) + period) % period; };
    return lattice(wrap(i), seed) * (1 - t) + lattice(wrap(i + 1), seed) * t;
}

// Smooth 2D value noise in [0, 1) that repeats every px by py cells.
inline double noise2(double x, double y, int px, int py, uint32_t seed) {
    double fx = std::floor(x), fy = std::floor(y);
    int64_t ix = static_cast<int64_t>(fx), iy = static_cast<int64_t>(fy);
    double tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int64_t a, int64_t b) {
        a = ((a % px) + px) % px;
        b = ((b % py) + py) % py;
        return lattice(a + b * 7919, seed);
    };
    double top = at(ix, iy) * (1 - tx) + at(ix + 1, iy) * tx;
    double bottom = at(ix, iy + 1) * (1 - tx) + at(ix + 1, iy + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

// Sum of octaves of noise1, each octave repeating over the same width.
inline double fractal1(double u, int basePeriod, int octaves, uint32_t seed) {
    double sum = 0, amp = 0.5, norm = 0;
    int period = basePeriod;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * noise1(u * period, period, seed + o * 101);
        norm += amp;
        amp *= 0.5;
        period *= 2;
    }
    return sum / norm;
}

// Sum of octaves of noise2 over the unit square, seamless in both directions.
inline double fractal2(double u, double v, int basePeriod, int octaves, uint32_t seed) {
    double sum = 0, amp = 0.5, norm = 0;
    int period = basePeriod;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * noise2(u * period, v * period, period, period, seed + o * 131);
        norm += amp;
        amp *= 0.5;
        period *= 2;
    }
    return sum / norm;
}

}  // namespace assetgen
