/*
 * Reads the road texts stored under the source tree's fuzz folder, so that tests can use the same
 * inputs as the fuzz target. The two list functions return pairs of file name without extension
 * and content.
 */
#include "support/road_corpus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace {

std::filesystem::path fuzzDir(const char* name) {
    return std::filesystem::path(YOKUS_SOURCE_DIR) / "fuzz" / name;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A missing folder gives an empty list, not an exception. Directory order is unspecified, so
// sorting keeps the order the same on each machine.
std::vector<std::pair<std::string, std::string>> readAll(const std::filesystem::path& dir) {
    std::vector<std::pair<std::string, std::string>> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file())
            out.emplace_back(entry.path().stem().string(), readFile(entry.path()));
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> roadCorpus() {
    return readAll(fuzzDir("corpus"));
}

std::vector<std::pair<std::string, std::string>> roadRegressions() {
    return readAll(fuzzDir("regressions"));
}

// EXPECT does not stop the test: a missing file is reported and an empty string returned.
std::string roadSample(const std::string& name) {
    auto file = fuzzDir("corpus") / (name + ".txt");
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    return readFile(file);
}

}  // namespace testing_support
