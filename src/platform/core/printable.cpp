/*
 * Scans text from left to right, copying each valid UTF-8 sequence whole and writing a byte that
 * fails the check, or is a control character, as a hex escape.
 */
#include "platform/core/printable.h"

#include <cstdint>

namespace engine {

namespace {

// The length of the valid UTF-8 sequence at the start of `s` (0 when there is none): shortest
// forms only, no surrogates, nothing above U+10FFFF.
size_t utf8Length(std::string_view s) {
    auto b = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    uint8_t c = b(0);
    size_t n = c < 0x80             ? 1
               : (c & 0xE0) == 0xC0 ? 2
               : (c & 0xF0) == 0xE0 ? 3
               : (c & 0xF8) == 0xF0 ? 4
                                    : 0;
    if (n == 0 || s.size() < n) return 0;
    for (size_t i = 1; i < n; ++i)
        if ((b(i) & 0xC0) != 0x80) return 0;
    // 0xC0 and 0xC1 could encode just values below 0x80, which have a one-byte form.
    if (n == 2 && c < 0xC2) return 0;
    if (n == 3) {
        // Joins the payload bits: E2 82 AC gives 0x2000 + 0x80 + 0x2C = 0x20AC.
        uint32_t cp = ((c & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    }
    if (n == 4) {
        uint32_t cp =
            ((c & 0x07u) << 18) | ((b(1) & 0x3Fu) << 12) | ((b(2) & 0x3Fu) << 6) | (b(3) & 0x3Fu);
        if (cp < 0x10000 || cp > 0x10FFFF) return 0;
    }
    return n;
}

void escapeByte(std::string& out, uint8_t c) {
    const char* hex = "0123456789abcdef";
    out += "\\x";
    out += hex[c >> 4];
    out += hex[c & 15];
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        uint8_t c = static_cast<uint8_t>(text[i]);
        size_t n = utf8Length(text.substr(i));
        // After a bad byte the scan moves on by one, so a valid character right behind it
        // survives: FF 41 becomes \xff followed by A.
        if (n == 0 || c < 0x20 || c == 0x7F) {
            escapeByte(out, c);
            ++i;
        } else if (c == '\\') {
            out += "\\\\";
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

}  // namespace engine
