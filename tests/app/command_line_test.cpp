// Values on the command line that the game cannot run with are refused before anything starts.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>

#include "app/game_options.h"
#include "support/harness.h"

namespace {

// Feeds argument lists to parseGameOptions and checks what comes back: whether options is set,
// which exitCode is given and what error says. These checks run in-process, while one test starts
// the real program through a shell to see that the refusal reaches the process status and leaves
// no settings.db behind. A table row pairs its arguments with a fragment of the message, so the
// wording around that fragment can change freely.
struct BadValue {
    std::vector<std::string> args;
    const char* said;  // part of the message
};

TEST(CommandLine, OutOfRangeValuesAreRefusedWithStatusTwo) {
    // The extremes separate two kinds of refusal. 0:-2147483648 still fits a 32-bit int, so it is
    // refused as a level that does not exist, while 2147483648 is one too large and is a bad
    // value. Likewise nan and inf are refused under the parameter's name, but 1e39, beyond the
    // largest float, is a bad value.
    const BadValue cases[] = {
        {{"--play", "99:1"}, "no level 1 in world 99"},
        {{"--play", "-1:1"}, "world -1"},
        {{"--play", "0:999"}, "no level 999"},
        {{"--play", "0:-2147483648"}, "no level -2147483648"},
        {{"--play", "0:2147483648"}, "bad value"},
        {{"--play", "2:11"}, "no level 11 in world 2"},
        {{"--play", "5:2"}, "no level 2 in world 5"},
        {{"--dump-level", "7:1"}, "world 7"},
        {{"--play-road", "3"}, "roads 0 to 2"},
        {{"--play-road", "-1"}, "roads 0 to 2"},
        {{"--road-params", "nan,1.34,false"}, "altuzunluk"},
        {{"--road-params", "inf,1.34,false"}, "altuzunluk"},
        {{"--road-params", "50,-inf,false"}, "fizikcizgifarki"},
        {{"--road-params", "1e39,1.34,false"}, "bad value"},
        {{"--road-params", "50,1.34,maybe"}, "bad value"},
        {{"--play", "0:1\xff"}, "\\xff"},
    };
    for (const BadValue& c : cases) {
        // Reads args[1], so a row needs at least two arguments.
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        auto r = yokus::parseGameOptions(c.args);
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.error.find(c.said), std::string::npos) << r.error;
    }
    // 2:10 and 5:1 pass here while 2:11 and 5:2 are refused above, which pins those two upper
    // limits from both sides.
    for (const char* good : {"0:1", "0:24", "1:24", "2:10", "3:24", "4:1", "5:1", "6:1"}) {
        auto r = yokus::parseGameOptions({"--play", good});
        ASSERT_TRUE(r.options) << good << ": " << r.error;
    }
    EXPECT_TRUE(yokus::parseGameOptions({"--road-params", "50,1.34,true"}).options);
}

// The program itself: the refusal comes before a saved game is even opened.
TEST(CommandLine, ARefusedRunStoresNothing) {
    for (const char* play : {"99:1", "0:-2147483648", "0:999"}) {
        SCOPED_TRACE(play);
        testing_support::TempDir data;
        std::string cmd = std::string(YOKUS_BINARY) + " --headless --frames 5 --play " + play +
                          " --data-dir " + data.path().string() + " 2>/dev/null";
        // The result is a wait status, not an exit code, so WIFEXITED has to hold before
        // WEXITSTATUS means anything.
        int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_FALSE(std::filesystem::exists(data.path() / "settings.db"));
    }
}

}  // namespace

// The flags themselves, parsed without starting the program.
TEST(CommandLine, FlagsParseAndBadOnesExitWithTwo) {
    auto ok = yokus::parseGameOptions(
        {"--headless", "--frames", "600", "--seed", "9", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(ok.options);
    EXPECT_TRUE(ok.options->headless);
    EXPECT_EQ(ok.options->frames, 600);
    EXPECT_EQ(ok.options->seed, 9u);
    EXPECT_EQ(ok.options->dataDir, "/tmp/x");
    for (auto args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--frames"}, {"--frames", "x"}, {"--frames", "-3"}, {"--seed", "1e3"}}) {
        auto r = yokus::parseGameOptions(args);
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.exitCode, 2);
    }
    EXPECT_EQ(yokus::parseGameOptions({"--help"}).exitCode, 0);
}
