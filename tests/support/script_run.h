#pragma once

#include <string>
#include <vector>

namespace testing_support {

// What a scenario script did to the game program: its exit status and what it printed.
struct ScriptResult {
    int status = -1;
    std::string out;  // standard output: the text, get and state lines
    std::string err;  // standard error: the log and any "script: line N: ..." line
};

// Runs `yokus --headless --script FILE` in a fresh data folder with the script's lines (one
// command each) and the extra arguments before it.
ScriptResult runScript(const std::vector<std::string>& lines,
                       const std::vector<std::string>& args = {});

}  // namespace testing_support
