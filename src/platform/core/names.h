#pragma once

#include <string>
#include <string_view>

namespace engine {

// Created objects carry their template's name followed by "(Clone)"; names are compared after
// cutting at the first "(" and trimming blanks.
std::string_view baseName(std::string_view name);
bool sameName(std::string_view a, std::string_view b);

// The part of a name before the first `mark`, trimmed (all of it when there is no mark).
std::string_view nameBefore(std::string_view name, char mark);

std::string_view trim(std::string_view s);

}  // namespace engine
