// A replay file with a sound checksum but numbers no run can hold (made by hand, or damaged
// before it was written) is refused with the field and value named, so nothing of it reaches the
// physics or the ghost's pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

#include "level/run_recording.h"
#include "support/harness.h"

using yokus::RunRecording;

namespace {

// Spoils one number in a fresh copy of a small valid recording, then encodes and decodes it. The
// damage comes before encoding, so the checksum matches the bad value and only the checks on the
// values can refuse it. A second test runs the built program on a replay file and reads what it
// prints to stderr.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The cases below index into these lists (frames[1], steps[2], poses[0]), so shortening one would
// make a damage function write past its end.
RunRecording aRun() {
    RunRecording r;
    r.result = "run: completed world=0 level=1 seconds=2.00 coins=0";
    r.frames = {{1.0f / 60, 1}, {1.0f / 60, 2}};
    r.steps = {{{true, false, 0.5f}, -1}, {{true, false, -1}, 1}, {{false, true, -1}, -1}};
    r.poses = {{1, 2, 3, 0, 1, 0, 2, 1, 0}};
    r.end = {4, 2, 10, 3, 1, 700, 5, 1, 720};
    r.seconds = 2;
    return r;
}

struct BadValue {
    const char* name;
    std::function<void(RunRecording&)> damage;
    // Must directly follow "the replay file is damaged: " in the error. It may be a prefix: "a
    // step's axis" accepts whatever value comes next, "a step's axis is 2" pins the number too.
    const char* named;
};

TEST(ReplayValues, NumbersNoRunCanHoldAreRefusedByName) {
    const BadValue cases[] = {
        {"NanFrameTime", [](RunRecording& r) { r.frames[1].deltaTime = kNan; }, "a frame's time"},
        {"NegativeFrameTime", [](RunRecording& r) { r.frames[0].deltaTime = -0.1f; },
         "a frame's time is -0.1"},
        {"HourLongFrame", [](RunRecording& r) { r.frames[0].deltaTime = 3600; }, "a frame's time"},
        {"InfiniteAxis", [](RunRecording& r) { r.steps[2].input.axis = kInf; }, "a step's axis"},
        {"AxisPastFullLock", [](RunRecording& r) { r.steps[0].input.axis = 2; },
         "a step's axis is 2"},
        {"NanStartPoint",
         [](RunRecording& r) {
             r.hasStart = true;
             r.startY = kNan;
         },
         "the start point"},
        {"PoseFarOutside", [](RunRecording& r) { r.poses[0].frontX = 1e30f; }, "a pose's place"},
        {"NanRotation", [](RunRecording& r) { r.end.rearAngle = kNan; }, "a pose's rotation"},
        {"NegativeRunTime", [](RunRecording& r) { r.seconds = -1; }, "the run's time is -1"},
    };
    // Without this, a baseline that is itself refused could pass for a detected bad value.
    ASSERT_TRUE(yokus::decodeRecording(aRun().encode()).recording);
    for (const BadValue& c : cases) {
        SCOPED_TRACE(c.name);
        RunRecording r = aRun();
        c.damage(r);
        yokus::RecordingRead read = yokus::decodeRecording(r.encode());
        EXPECT_FALSE(read.recording);
        EXPECT_NE(read.error.find(std::string("the replay file is damaged: ") + c.named),
                  std::string::npos)
            << read.error;
    }
}

// The program refusing a replay quotes its file name and its version only as printable text.
TEST(ReplayValues, ARefusalQuotesTheFileAndItsVersionPrintably) {
    testing_support::TempDir dir;
    RunRecording other = aRun();
    other.version = "9\xff\x1b[2J";
    ASSERT_TRUE(yokus::writeRecording(dir.path() / "run\xfe.yrun", other));
    struct Refusal {
        const char* file;
        const char* said;
    };
    // The doubled backslashes expect the escape spelled out: byte 0xfe must appear as the four
    // characters \xfe. The second file is never written, so opening it fails.
    const Refusal cases[] = {
        {"run\xfe.yrun", "run\\xfe.yrun: this replay was recorded by version 9\\xff\\x1b[2J"},
        {"gone\xfe.yrun", "cannot open"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.said);
        // The order of redirections matters: stderr joins the pipe first, then stdout alone is
        // dropped. Reversed, both would go to /dev/null.
        std::string cmd = std::string(YOKUS_BINARY) + " --headless --replay '" +
                          (dir.path() / c.file).string() + "' 2>&1 >/dev/null";
        FILE* pipe = popen(cmd.c_str(), "r");
        ASSERT_TRUE(pipe);
        std::string err;
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
            err.append(buf, n);
        EXPECT_NE(pclose(pipe), 0);
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        // The escaped text could be present and a raw byte still be printed elsewhere in the
        // message.
        EXPECT_EQ(err.find_first_of("\xfe\xff\x1b"), std::string::npos) << err;
    }
}

}  // namespace
