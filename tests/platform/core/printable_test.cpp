// Error texts that quote outside text stay printable UTF-8.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/printable.h"

namespace {

TEST(Printable, EscapesWhatAReportCannotPrint) {
    const std::pair<std::string, std::string> cases[] = {
        {"Yokuş düz", "Yokuş düz"},
        {"a\xff"
         "b",
         "a\\xffb"},
        {"\xc3", "\\xc3"},                             // a sequence cut short
        {"\xc0\xaf", "\\xc0\\xaf"},                    // an overlong slash
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // above U+10FFFF
        {"tab\there\n", "tab\\x09here\\x0a"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"back\\slash", "back\\\\slash"},
        {"\xf0\x9f\x9a\x97", "\xf0\x9f\x9a\x97"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(engine::printable(in), out);
        EXPECT_NO_THROW(nlohmann::json(engine::printable(in)).dump());
    }
}

}  // namespace
