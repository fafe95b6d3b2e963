// Replay files: damaged, cut short, foreign or of another version or tuning are refused with a
// message, and refusing one loses nothing that was stored.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include "level/replay_player.h"
#include "level/run_recorder.h"
#include "support/bot_run.h"

using yokus::RunRecording;

namespace {

// Feeds altered replay files to the built program and checks that it refuses them, then checks how
// kept recordings survive damage and failed writes. A bot run supplies a real recording and its
// stored file; each table entry turns copies of these into one bad file, which the program is
// started on in a process of its own. Its exit status, output and error text come back through
// files beside the replay. The recorder writes in the background, so waitForFiles must come before
// a stored best is read.
std::vector<uint8_t> bytesOf(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held, so nothing of a longer earlier content remains behind the new
// bytes.
void writeBytes(const std::filesystem::path& f, const std::vector<uint8_t>& b) {
    std::ofstream out(f, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

struct Refused {
    int status = -1;
    std::string out, err;
};

// `yokus --headless --replay FILE`, its exit status and what it said.
Refused replayWithProgram(const std::filesystem::path& file) {
    // Output and errors go to separate files, so a test can demand a message in one and the
    // absence of a run line in the other.
    std::string errFile = file.string() + ".err";
    std::string outFile = file.string() + ".out";
    std::string command = std::string(YOKUS_BINARY) + " --headless --replay '" + file.string() +
                          "' >'" + outFile + "' 2>'" + errFile + "'";
    Refused r;
    // This is the raw status from std::system, not the exit code; the caller takes the code out
    // with WIFEXITED and WEXITSTATUS.
    r.status = std::system(command.c_str());
    auto err = bytesOf(errFile);
    r.err.assign(err.begin(), err.end());
    auto out = bytesOf(outFile);
    r.out.assign(out.begin(), out.end());
    return r;
}

struct FileCase {
    const char* name;
    // Both arguments are passed by value, so a case can change them freely without touching the
    // recording or bytes the next case starts from.
    std::function<std::vector<uint8_t>(RunRecording, std::vector<uint8_t>)> make;
    const char* message;
};

const FileCase kCases[] = {
    {"Damaged",
     [](RunRecording, std::vector<uint8_t> b) {
         // Flips a single bit in the middle and leaves the length as it was.
         b[b.size() / 2] ^= 0x40;
         return b;
     },
     "the replay file is damaged"},
    {"CutShort",
     [](RunRecording, std::vector<uint8_t> b) {
         // Needs a file of more than 100 bytes, as the size is unsigned and would wrap below zero.
         b.resize(b.size() - 100);
         return b;
     },
     "the replay file is cut short"},
    {"NotAReplay",
     [](RunRecording, std::vector<uint8_t>) {
         std::string t = "run: completed world=0 level=1";
         return std::vector<uint8_t>(t.begin(), t.end());
     },
     "not a replay file"},
    {"OtherFormat",
     [](RunRecording, std::vector<uint8_t> b) {
         b[8] = 7;  // the format number after the file's mark
         return b;
     },
     "replay file format 7, this game reads format 3"},
    {"OtherVersion",
     [](RunRecording r, std::vector<uint8_t>) {
         // Encoded anew after the change, so the file is whole and only its version differs; the
         // tuning case does the same.
         r.version = "0.9";
         return r.encode();
     },
     "this replay was recorded by version 0.9 of the game"},
    {"OtherTuning",
     [](RunRecording r, std::vector<uint8_t>) {
         // Flipping the lowest bit makes the value differ whatever it was.
         r.tuning ^= 1;
         return r.encode();
     },
     "this replay was recorded with another tuning of vehicle 0"},
};

TEST(ReplayFiles, AreRefusedWithTheirMessageAndNothingStoredIsLost) {
    runflow_test::BotRun run(0, 1);
    ASSERT_TRUE(run.drive());
    auto& recorder = yokus::RunRecorder::of(run.e());
    ASSERT_NE(recorder.last(), nullptr);
    // A copy, since the recorder keeps its own and hands out only a pointer.
    const RunRecording recorded = *recorder.last();
    const auto best = recorder.bestFile(0, 1, -1);
    recorder.waitForFiles();
    const auto kept = bytesOf(best);
    ASSERT_FALSE(kept.empty()) << "the completed run is kept as the level's best";
    const int coins = yokus::keys::Coin_Coin().read(run.e());

    // The untouched file must play first; otherwise the refusals below could come from a program
    // that refuses everything.
    Refused good = replayWithProgram(best);
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.out.substr(good.out.rfind("run: ")), recorded.result + "\n");

    for (const FileCase& c : kCases) {
        SCOPED_TRACE(c.name);
        auto file = run.game.dataDir() / (std::string(c.name) + ".yrun");
        writeBytes(file, c.make(recorded, kept));
        Refused r = replayWithProgram(file);
        // A zero status or a death by signal becomes -1, so only a regular exit with code 1
        // passes.
        EXPECT_EQ(r.status != 0 && WIFEXITED(r.status) ? WEXITSTATUS(r.status) : -1, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("run: "), std::string::npos) << "no run was played: " << r.out;
    }
    EXPECT_EQ(bytesOf(best), kept);
    EXPECT_EQ(yokus::keys::Coin_Coin().read(run.e()), coins);
}

// A kept best that was damaged is moved aside, not deleted, and the next completion is kept.
TEST(ReplayFiles, ADamagedBestIsKeptAsideAndReplaced) {
    runflow_test::BotRun run(0, 1);
    auto& recorder = yokus::RunRecorder::of(run.e());
    const auto best = recorder.bestFile(0, 1, -1);
    std::filesystem::create_directories(best.parent_path());
    // Ten bytes, far too few for a recording; the same count identifies the file once it is moved
    // aside.
    writeBytes(best, {'Y', 'O', 'K', 'U', 'S', 'R', 'U', 'N', 1, 0});
    ASSERT_TRUE(run.drive());
    auto aside = best;
    // Appends to the file name itself; the / operator would make a path below it.
    aside += ".damaged";
    EXPECT_EQ(bytesOf(aside).size(), 10u);
    recorder.waitForFiles();
    auto read = yokus::readRecording(best);
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_EQ(read.recording->result, run.result);
}

// Writing goes through a temporary file: a folder that cannot take the new file leaves the old
// one as it was.
TEST(ReplayFiles, AFailedWriteLeavesTheKeptFile) {
    testing_support::TempDir dir;
    auto file = dir.path() / "level-0-1.yrun";
    RunRecording r;
    r.result = "run: completed world=0 level=1 seconds=1.00 coins=0";
    ASSERT_TRUE(yokus::writeRecording(file, r));
    auto before = bytesOf(file);
    std::filesystem::create_directory(dir.path() / "level-0-1.yrun.tmp");  // blocks the temp
    // A different result, so a write that got through would change the bytes compared below.
    r.result = "other";
    std::string error;
    EXPECT_FALSE(yokus::writeRecording(file, r, &error));
    EXPECT_NE(error, "");
    EXPECT_EQ(bytesOf(file), before);
}

}  // namespace
