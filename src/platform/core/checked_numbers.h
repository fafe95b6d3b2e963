#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.h"

namespace engine {

// Numbers that come from outside the program (resource files, the command line, the saved game)
// pass through these checks where they are read: a value is usable when it is finite and inside
// the range its field allows; anything else is named in one warning and replaced.
struct Range {
    double lo, hi;
    bool contains(double v) const { return std::isfinite(v) && v >= lo && v <= hi; }
};

// A number as a log line shows it: "nan", "inf", "-1", "1e+300".
std::string formatNumber(double v);

// Reads the fields of one JSON record, collecting a warning per field it had to replace.
class FieldReader {
  public:
    // `where` names the record in the warnings ("Data/tuning.json").
    FieldReader(std::string where, std::vector<std::string>& warnings)
        : where_(std::move(where)), warnings_(&warnings) {}

    // The field's value when it is a number in `range`; `fallback` otherwise (a missing field
    // silently unless `required`).
    float number(const nlohmann::json& record, const char* key, float fallback, Range range,
                 bool required = false);
    // A field of two numbers [x, y], each in `range`.
    Vec2 vec2(const nlohmann::json& record, const char* key, Vec2 fallback, Range range);

    // Later fields are named inside this section in the warnings ("wheels.radius").
    void setSection(std::string section) { section_ = std::move(section); }
    bool anyWarning() const { return warned_; }
    const std::string& lastWarning() const { return warnings_->back(); }

    void warn(std::string_view field, std::string_view value, std::string_view expected,
              std::string_view fallback);

  private:
    std::string where_, section_;
    std::vector<std::string>* warnings_;
    bool warned_ = false;
};

// A JSON value as a double when it is a number (any size); nothing otherwise.
std::optional<double> jsonNumber(const nlohmann::json& v);

}  // namespace engine
