/*
 * Reads numbers from JSON records and puts the caller's fallback in place of a value that is
 * missing, of the wrong type or out of range. The readers fetch a field, convert it with
 * jsonNumber and check it against the range; a refused value goes to warn, which appends one line
 * to the caller's list. The reader holds that list by pointer, so the list must outlive it.
 */
#include "platform/core/checked_numbers.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/printable.h"

namespace engine {

std::string formatNumber(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buf[32];
    // Nine significant digits tell any two floats apart, and the longest result fits the buffer.
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

std::optional<double> jsonNumber(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    return v.get<double>();
}

void FieldReader::warn(std::string_view field, std::string_view value, std::string_view expected,
                       std::string_view fallback) {
    warned_ = true;
    std::string name = section_.empty() ? std::string(field) : section_ + "." + std::string(field);
    warnings_->push_back(where_ + ": " + printable(name) + " = " + printable(value) + " is not " +
                         std::string(expected) + "; using " + std::string(fallback));
}

namespace {
std::string rangeText(Range r) {
    return "a number from " + formatNumber(r.lo) + " to " + formatNumber(r.hi);
}
std::string shown(const nlohmann::json& v) {
    if (auto d = jsonNumber(v)) return formatNumber(*d);
    // The replace handler keeps dump from throwing on invalid UTF-8.
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(0, 60);
}
}  // namespace

float FieldReader::number(const nlohmann::json& record, const char* key, float fallback,
                          Range range, bool required) {
    auto it = record.is_object() ? record.find(key) : record.end();
    if (!record.is_object() || it == record.end()) {
        if (required) warn(key, "missing", rangeText(range), formatNumber(fallback));
        return fallback;
    }
    std::optional<double> v = jsonNumber(*it);
    // The check comes before narrowing: with a range of 0 to 10, 1e300 is refused as a double and
    // never reaches the cast.
    if (v && range.contains(*v)) return static_cast<float>(*v);
    warn(key, shown(*it), rangeText(range), formatNumber(fallback));
    return fallback;
}

Vec2 FieldReader::vec2(const nlohmann::json& record, const char* key, Vec2 fallback, Range range) {
    auto it = record.is_object() ? record.find(key) : record.end();
    if (!record.is_object() || it == record.end()) return fallback;
    if (it->is_array() && it->size() == 2) {
        // One bad half rejects the pair: [3, "a"] yields the whole fallback, not 3 with the
        // fallback's y.
        std::optional<double> x = jsonNumber((*it)[0]), y = jsonNumber((*it)[1]);
        if (x && y && range.contains(*x) && range.contains(*y))
            return {static_cast<float>(*x), static_cast<float>(*y)};
    }
    warn(key, shown(*it), "[x, y] with each " + rangeText(range),
         "[" + formatNumber(fallback.x) + ", " + formatNumber(fallback.y) + "]");
    return fallback;
}

}  // namespace engine
