#pragma once

#include <string>
#include <string_view>

namespace engine {

// Created objects carry their template's name followed by "(Clone)"; names are compared after
// cutting at the first "(" and trimming blanks.
std::string_view baseName(std::string_view name);
bool sameName(std::string_view a, std::string_view b);

// Ground pieces are compared after cutting at the first "_".
std::string_view pieceName(std::string_view name);
bool samePieceName(std::string_view a, std::string_view b);

std::string_view trim(std::string_view s);

}  // namespace engine
