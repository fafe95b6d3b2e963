#pragma once

#include <string>

namespace yokus {

// "16.28 s" for a time in hundredths of a second; "+1.18 s" / "-0.40 s" with a sign.
std::string formatTime(int hundredths, bool sign = false);

}  // namespace yokus
