/*
 * Declares the road texts; without `extern` seen first, a const defined at namespace scope would
 * stay private to its source file.
 */
#pragma once

#include <array>
#include <string_view>

namespace yokus::catalogue {

extern const std::array<std::string_view, 24> kWorld0;
extern const std::string_view kWorld0Level22Bowl;
extern const std::string_view kWorld0Level22Ceiling;
extern const std::array<std::string_view, 24> kWorld1;
extern const std::array<std::string_view, 10> kWorld2;
extern const std::string_view kFirstMenu;
extern const std::string_view kWorld4Level1;

}  // namespace yokus::catalogue
