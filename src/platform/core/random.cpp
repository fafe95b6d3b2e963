/*
 * Draws numbers from one 64-bit Mersenne Twister and saves or restores it through the generator's
 * stream operators.
 */
#include "platform/core/random.h"

#include <sstream>

namespace engine {

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened first, since hi - lo can exceed an int: -2000000000 to 2000000000 spans 4000000000.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<int64_t>(gen_() % span));
}

float Random::range(float lo, float hi) {
    // 24 random bits give every float step in [0, 1] its fair share.
    float t = static_cast<float>(gen_() >> 40) / static_cast<float>((1u << 24) - 1);
    return lo + (hi - lo) * t;
}

std::string Random::state() const {
    std::ostringstream out;
    out << gen_;
    return out.str();
}

bool Random::setState(const std::string& text) {
    std::istringstream in(text);
    // Read into a separate generator, so bad text leaves gen_ unchanged.
    std::mt19937_64 g;
    in >> g;
    if (in.fail()) return false;
    gen_ = g;
    return true;
}

}  // namespace engine
