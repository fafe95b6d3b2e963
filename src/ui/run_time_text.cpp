/*
 * Formats a run time as seconds and hundredths.
 */
#include "ui/run_time_text.h"

#include <cstdio>
#include <cstdlib>

namespace yokus {

std::string formatTime(int hundredths, bool sign) {
    char text[32];
    int v = std::abs(hundredths);
    // The sign is chosen apart from the digits, since -40 / 100 is 0 and would lose the minus.
    const char* s = !sign ? "" : hundredths < 0 ? "-" : "+";
    std::snprintf(text, sizeof text, "%s%d.%02d s", s, v / 100, v % 100);
    return text;
}

}  // namespace yokus
