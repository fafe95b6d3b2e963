// The scenario runner, through the real program: commands at frame boundaries, what they print,
// and the line that names the first command that could not be carried out.
#include <gtest/gtest.h>

#include "support/script_run.h"

using testing_support::runScript;
using testing_support::ScriptResult;

namespace {

// Gives small scripts to the real program through runScript and checks the exit status, the lines
// printed by commands such as get and state, and the message for a command that fails. The scripts
// play a pause and resume, make one mistake each, or press a button that a panel has covered.
// Searches are for substrings, so output around the expected line does not matter.
bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(ScriptRunner, PressesKeysWaitsAndPrintsWhatTheGameShows) {
    ScriptResult r = runScript(
        {
            "# a run of world 0, paused and resumed with the back key",
            "set Coin_Coin 1234",
            "set PatinajName toz",
            "get Coin_Coin",
            "get PatinajName",
            "get NoSuchKey",
            "wait 1",
            "hold GasButton 0.3",
            "press PauseButton",
            "wait 1",  // passes although the game is frozen
            "expect-active PausePanel",
            "text PauseBaslik",
            "state",
            "key Escape",
            "wait 0.1",
            "expect-inactive PausePanel",
            "state",
            "quit",
            "unknown-after-quit",
        },
        {"--play", "0:1"});
    // The script's last line is no known command and would end the run with status 1, so 0 also
    // shows that nothing after quit is carried out.
    EXPECT_EQ(r.status, 0) << r.err;
    // The newline closes the value, so 12345 would not pass for 1234.
    EXPECT_TRUE(has(r.out, "get Coin_Coin=1234\n")) << r.out;
    EXPECT_TRUE(has(r.out, "get PatinajName=toz\n")) << r.out;
    // Reading a key that was never set prints an empty value and does not stop the script.
    EXPECT_TRUE(has(r.out, "get NoSuchKey=\n")) << r.out;
    EXPECT_TRUE(has(r.out, "text PauseBaslik=")) << r.out;
    // Printed while the pause panel is up. The next check expects timescale back at 1, after
    // Escape has closed the panel.
    EXPECT_TRUE(has(r.out, "state scene=Level0 game=4 timescale=0 paused-by=none\n")) << r.out;
    EXPECT_TRUE(has(r.out, "state scene=Level0 game=4 timescale=1 paused-by=none\n")) << r.out;
}

TEST(ScriptRunner, StopsAtTheFirstCommandThatCannotBeCarriedOut) {
    struct Case {
        std::vector<std::string> script;
        std::string line;
    };
    const Case cases[] = {
        {{"wait 0.1", "frobnicate now"}, "script: line 2: unknown command frobnicate"},
        {{"press NoSuchButton"}, "script: line 1: no active object NoSuchButton"},
        {{"# comment", "", "expect-active PausePanel"},
         "script: line 3: expected PausePanel active"},
        {{"wait-until-active PausePanel 0.5"}, "script: line 1: PausePanel did not become active"},
        {{"set Coin_Coin"}, "script: line 1: set takes 2 arguments"},
        {{"wait soon"}, "script: line 1: not a number of seconds: soon"},
        {{"key NoSuchKey"}, "script: line 1: unknown key NoSuchKey"},
        {{"press"}, "script: line 1: press takes 1 argument"},
    };
    for (const Case& c : cases) {
        ScriptResult r = runScript(c.script);
        // A failed script ends with 1, which keeps it apart from the 2 of a refused command line.
        EXPECT_EQ(r.status, 1) << c.line;
        EXPECT_TRUE(has(r.err, c.line)) << c.line << "\n" << r.err;
    }
}

TEST(ScriptRunner, PressFailsOnAButtonUnderAPanel) {
    // The pause panel's backdrop lies over the pause button.
    ScriptResult r = runScript({"wait 0.5", "press PauseButton", "wait 0.5", "press PauseButton"},
                               {"--play", "0:1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(has(r.err, "script: line 4: PauseButton is covered")) << r.err;
}
