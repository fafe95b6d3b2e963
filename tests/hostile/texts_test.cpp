// Outside text the game quotes or walks: error texts stay printable UTF-8, a language file
// nested however deep is read without exhausting the stack, and a road description with any
// bytes gives a JSON report.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/printable.h"
#include "support/harness.h"
#include "ui/lang.h"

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

TEST(LanguageFile, AnEntryNestedFiftyThousandDeepIsRead) {
    testing_support::TestGame game;
    testing_support::TempDir dir;
    std::string deep;
    for (int i = 0; i < 50000; ++i)
        deep += "<b>";
    deep += "deep";
    for (int i = 0; i < 50000; ++i)
        deep += "</b>";
    std::filesystem::path file = dir.path() / "lang.xml";
    std::ofstream(file) << "<languages><English><string name=\"a\">x<i>y</i>z</string>"
                        << "<string name=\"deep\">" << deep
                        << "</string><string name=\"after\">ok</string></English></languages>";
    yokus::Lang lang(game.engine(), file.string(), "English");
    EXPECT_EQ(lang.getString("a"), "xyz");
    EXPECT_EQ(lang.getString("deep"), "deep");
    EXPECT_EQ(lang.getString("after"), "ok");
}

// `--dump-road` quoting a field of bytes that are not UTF-8: a JSON report, exit 0.
TEST(RoadDump, BadBytesInAFieldGiveAPrintableError) {
    for (const char* road :
         {"Yol\xff\xfe|100|2Yol", "Yol0|\xc3|2Yol", "Baslangic\xe2\x82,0,0BaslangicYol0|10|2Yol"}) {
        testing_support::TempDir dir;
        std::filesystem::path arg = dir.path() / "road.txt";
        std::string cmd = std::string(YOKUS_BINARY) + " --dump-road \"$(cat " + arg.string() +
                          ")\" --data-dir " + dir.path().string() + " 2>/dev/null";
        std::ofstream(arg) << road;
        FILE* pipe = popen(cmd.c_str(), "r");
        ASSERT_TRUE(pipe);
        std::string out;
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
            out.append(buf, n);
        EXPECT_EQ(pclose(pipe), 0);
        auto report = nlohmann::json::parse(out, nullptr, false);
        ASSERT_FALSE(report.is_discarded()) << out;
        ASSERT_TRUE(report["error"].is_string()) << out;
        EXPECT_NE(report["error"].get<std::string>().find("\\x"), std::string::npos);
    }
}

}  // namespace
