#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text with everything a report cannot print escaped: bytes that are not valid UTF-8 and
// control characters become "\xNN" (a backslash becomes "\\"), so an error text that quotes
// outside input is always valid, printable UTF-8.
std::string printable(std::string_view text);

}  // namespace engine
