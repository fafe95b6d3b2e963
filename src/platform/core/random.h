#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace engine {

// The one random source of a game. Seedable so tests and replays repeat exactly.
class Random {
  public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    // The whole state as text, and back (a replay starts from the state a run started from).
    std::string state() const;
    bool setState(const std::string& text);

    // A whole number from lo (inclusive) to hi (exclusive); lo when the range is empty.
    int range(int lo, int hi);
    // A float from lo to hi, both inclusive.
    float range(float lo, float hi);
    // A float from 0 to 1.
    float value() { return range(0.0f, 1.0f); }

  private:
    std::mt19937_64 gen_;
};

}  // namespace engine
