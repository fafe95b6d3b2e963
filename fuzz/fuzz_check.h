#pragma once

// The checks the fuzz targets make of what a reader gave: a broken one ends the run with the
// invariant's name, which libFuzzer reports as a finding with the input that caused it.
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <sys/time.h>
#include <unistd.h>

namespace fuzz_check {

inline void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// A unit of fuzzing that takes over a second of processor time is a hang: the fuzzed build ends
// it there (libFuzzer's own limit is wall time, which a busy machine can pass while the unit
// waits for a core). Armed at a unit's start, off at its end; the test suite's replay of the
// seeds has no limit.
class CpuLimit {
  public:
#ifdef YOKUS_FUZZ_CPU_LIMIT
    CpuLimit() {
        static const bool installed = [] {
            std::signal(SIGPROF, [](int) {
                const char text[] = "hang: the unit took over one second of processor time\n";
                (void)!::write(2, text, sizeof text - 1);
                std::abort();
            });
            return true;
        }();
        (void)installed;
        arm(1);
    }
    ~CpuLimit() {
        arm(0);
    }

  private:
    static void arm(long seconds) {
        itimerval t{};
        t.it_value.tv_sec = seconds;
        setitimer(ITIMER_PROF, &t, nullptr);
    }
#endif
};

inline bool inside(double v, double lo, double hi) {
    return std::isfinite(v) && v >= lo && v <= hi;
}

// Valid UTF-8 without control characters: what a report can always print.
inline bool printableText(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7f) return false;
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace fuzz_check
