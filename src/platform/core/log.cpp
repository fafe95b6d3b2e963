/*
 * Echoes each line to standard error if its level passes the threshold, then stores it whatever
 * its level, so the searches and counts see quiet lines too.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace engine {

void Log::write(LogLevel level, std::string text) {
    if (echo_ && level >= echoLevel_) {
        const char* prefix = level == LogLevel::Error     ? "error: "
                             : level == LogLevel::Warning ? "warning: "
                                                          : "";
        std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
    }
    // Dropping the oldest half at once, 50000 lines at the default capacity, avoids shifting the
    // whole vector on every write once it is full.
    if (lines_.size() >= capacity_) lines_.erase(lines_.begin(), lines_.begin() + capacity_ / 2);
    lines_.push_back({level, std::move(text)});
}

bool Log::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}

int Log::count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

int Log::errorCount() const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.level == LogLevel::Error) ++n;
    return n;
}

}  // namespace engine
