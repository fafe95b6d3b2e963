/*
 * Runs the built game program on a script through the shell and collects its exit status and both
 * outputs. Everything is read into the result before returning, because the temporary folder goes
 * with the function.
 */
#include "support/script_run.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/harness.h"

namespace testing_support {

ScriptResult runScript(const std::vector<std::string>& lines,
                       const std::vector<std::string>& args) {
    TempDir dir;
    std::filesystem::path script = dir.path() / "script.txt";
    std::filesystem::path errors = dir.path() / "stderr.txt";
    {
        // The block closes the file, so the script is fully written before the program reads it.
        std::ofstream file(script);
        for (const std::string& line : lines)
            file << line << "\n";
    }
    std::string command = std::string(YOKUS_BINARY) + " --headless --data-dir '" +
                          (dir.path() / "data").string() + "'";
    for (const std::string& a : args)
        command += " '" + a + "'";
    // The pipe carries only standard output, so the errors go through a file.
    command += " --script '" + script.string() + "' 2>'" + errors.string() + "'";
    ScriptResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.out.append(buffer, n);
    int status = pclose(pipe);
    // A command that did not exit normally has no exit code and reports -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errors);
    std::stringstream text;
    text << err.rdbuf();
    result.err = text.str();
    return result;
}

}  // namespace testing_support
