/*
 * Reduces names to a comparable stem by cutting at a marker character and trimming blanks; the
 * results are views into the caller's text and must not outlive it.
 */
#include "platform/names.h"

namespace engine {

std::string_view trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\n' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\n' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

static std::string_view cutAt(std::string_view name, char c) {
    size_t p = name.find(c);
    // Without the marker the whole name stays; "Rock (Clone)" cut at '(' gives "Rock".
    return trim(p == std::string_view::npos ? name : name.substr(0, p));
}

std::string_view baseName(std::string_view name) { return cutAt(name, '('); }
bool sameName(std::string_view a, std::string_view b) { return baseName(a) == baseName(b); }

std::string_view pieceName(std::string_view name) { return cutAt(name, '_'); }
bool samePieceName(std::string_view a, std::string_view b) { return pieceName(a) == pieceName(b); }

}  // namespace engine
