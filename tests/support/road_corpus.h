#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// The real road descriptions kept as the reader's seed corpus (fuzz/corpus/NAME.txt), by name.
std::vector<std::pair<std::string, std::string>> roadCorpus();
// Hostile inputs kept for the fuzz target (fuzz/regressions/NAME.txt): huge ranges, tiny steps.
std::vector<std::pair<std::string, std::string>> roadRegressions();
// One of them; fails the calling test when it is missing.
std::string roadSample(const std::string& name);

}  // namespace testing_support
