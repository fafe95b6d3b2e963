/*
 * Cuts marked blocks out of a description, splits them into parts, and turns numbers into values
 * and back. Blocks and parts are views into the given text and hold only as long as it does. Both
 * number readers trim blanks, take the sign and check the spelling before std::from_chars
 * converts, so the result does not depend on the locale. A number that is malformed or too large
 * gives an empty result, not a partial value.
 */
#include "level/road_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace yokus::road {

// The same marker opens and closes a block: with "Yol", the text "Yol0|10YolBitis" gives "0|10".
// Without a closing marker the block runs to the end of the text, and only the first block is
// found.
std::string_view AralikGetir(std::string_view text, std::string_view marker) {
    if (marker.empty()) return {};
    size_t first = text.find(marker);
    if (first == std::string_view::npos) return {};
    size_t begin = first + marker.size();
    size_t end = text.find(marker, begin);
    return text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

// Gives one part more than there are separators, so the result is never empty: "" gives one empty
// part and "a," gives "a" and "". Callers may use the first part unchecked.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    for (;;) {
        size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(begin));
            return parts;
        }
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

namespace {

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Strips one leading sign; returns whether it was a minus.
bool takeSign(std::string_view& s) {
    if (s.empty() || (s.front() != '+' && s.front() != '-')) return false;
    bool negative = s.front() == '-';
    s.remove_prefix(1);
    return negative;
}

size_t countDigits(std::string_view s, size_t at) {
    size_t n = 0;
    while (at + n < s.size() && isDigit(s[at + n]))
        ++n;
    return n;
}

// Whether `s` (sign already taken) is digits [. digits] [e [sign] digits] with at least one
// digit before the exponent.
bool wellFormedDecimal(std::string_view s) {
    // Digits on either side of the point are enough: "5." and ".5" pass, "." does not.
    size_t i = countDigits(s, 0);
    size_t mantissa = i;
    if (i < s.size() && s[i] == '.') {
        size_t fraction = countDigits(s, i + 1);
        mantissa += fraction;
        i += 1 + fraction;
    }
    if (mantissa == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exponent = countDigits(s, i);
        // std::from_chars alone would read "1e" as 1 and leave the "e" over.
        if (exponent == 0) return false;
        i += exponent;
    }
    return i == s.size();
}

// A well-formed decimal that a float cannot hold: whether it is too small (rather than too
// large). A double settles most cases; beyond a double, the exponent's sign does.
bool tooSmallForFloat(std::string_view s) {
    double wide = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), wide);
    // The double tells the two ends apart: 1e-50 is too small for a float, 1e50 too large. 1e-400
    // overruns a double too and is settled by its minus sign below.
    if (ec == std::errc()) return std::fabs(wide) < 1.0;
    size_t e = s.find_first_of("eE");
    return e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
}

}  // namespace

std::optional<float> parseRoadFloat(std::string_view text) {
    std::string_view s = trimBlanks(text);
    // Taken off by hand because std::from_chars accepts no leading plus. A second sign, as in
    // "--5", then fails the spelling check.
    bool negative = takeSign(s);
    if (!wellFormedDecimal(s)) return std::nullopt;
    const char* end = s.data() + s.size();
    float value = 0;
    auto [p, ec] = std::from_chars(s.data(), end, value);
    if (ec == std::errc::result_out_of_range) {
        // Beyond a float's range: too small reads as zero, too large is refused.
        if (!tooSmallForFloat(s)) return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || p != end) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<int> parseRoadInt(std::string_view text) {
    std::string_view s = trimBlanks(text);
    bool negative = takeSign(s);
    // Only digits may follow the sign, so "3.0" and "1e2" are refused here though parseRoadFloat
    // takes them.
    if (s.empty() || countDigits(s, 0) != s.size()) return std::nullopt;
    long long value = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    // The sign is applied in the wider type, because 2147483648 fits an int only once it is
    // negative.
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::string floatText(float value) {
    char buffer[48];
    // Without a format given, std::to_chars writes the shortest text that reads back as the same
    // float, so 0.1f shows as "0.1".
    auto [p, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, p) : std::string("0");
}

}  // namespace yokus::road
