/*
 * Cuts and trims names as views into the caller's characters, without copying, so a result is
 * valid only as long as the text passed in.
 */
#include "platform/core/names.h"

namespace engine {

std::string_view trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\n' || s[b] == '\r'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\n' || s[e - 1] == '\r'))
        --e;
    return s.substr(b, e - b);
}

std::string_view nameBefore(std::string_view name, char mark) {
    size_t p = name.find(mark);
    return trim(p == std::string_view::npos ? name : name.substr(0, p));
}

std::string_view baseName(std::string_view name) {
    return nameBefore(name, '(');
}
// "Box (Clone)" and "Box(2)" both reduce to "Box" and match; case still counts.
bool sameName(std::string_view a, std::string_view b) {
    return baseName(a) == baseName(b);
}

}  // namespace engine
