#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yokus::road {

// The text between the first and the second occurrence of `marker` (or the end of the text);
// empty when the marker does not occur.
std::string_view AralikGetir(std::string_view text, std::string_view marker);

// Splits at every occurrence of the separator; always at least one (maybe empty) part.
std::vector<std::string_view> split(std::string_view text, char separator);

// Decimal numbers of road descriptions: optional blanks, optional sign, digits with an optional
// "." and fraction, an optional exponent, optional blanks. Read as the nearest float. Values too
// large for a float are rejected; values too small become zero.
std::optional<float> parseRoadFloat(std::string_view text);

// Whole numbers (the offsets of a circle text): optional blanks, optional sign, digits.
std::optional<int> parseRoadInt(std::string_view text);

// The shortest decimal text that reads back as exactly this float ("61.9", "310", "-0.2").
std::string floatText(float value);

}  // namespace yokus::road
