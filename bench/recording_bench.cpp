// What recording a run costs, told apart from the machine's noise in two ways, and printed as a
// table of figure, goal and measured value:
// - the same level run (world 0 level 1 from its level button, the bot driving, until it ends)
//   again and again, with and without recording, in alternating order; the median of the
//   pairs' time ratios, so that a machine getting busier or quieter meets both runs of a pair;
// - the recorder's own work in a recorded run (its hooks in every physics step, its frame end
//   with the writing of the files when the run ends, the tuning fingerprint at the start) timed
//   where it happens, against the whole run's time in the same run, less the work it does at the
//   frames' ends of a run it does not record (the run's time and line, the best time and the
//   boards are kept all the same); the files are encoded and written on a thread of their own,
//   whose time is printed beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "devtools/autopilot.h"
#include "level/level_scene.h"
#include "level/run_recorder.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "scenes/scenes.h"
#include "vehicle/drive_input.h"

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

constexpr int kMaxFrames = 120 * 60;  // the run ends well before

// Seconds of the clock's own two readings around a timed piece, taken off every piece timed.
double clockPairCost() {
    constexpr int kPairs = 100000;
    auto t0 = Clock::now();
    double sink = 0;
    for (int i = 0; i < kPairs; ++i) {
        auto a = Clock::now();
        sink += std::chrono::duration<double>(Clock::now() - a).count();
    }
    benchmark::DoNotOptimize(sink);
    return since(t0) / kPairs / 2;  // the loop reads the clock twice a pair, one gap is timed
}

// Adds the time between its frame end and the next system's frame end to `seconds`: one of them
// stands right before the recorder among the engine's systems, the other right after it.
class Stopwatch : public engine::EngineSystem {
  public:
    Stopwatch(Clock::time_point* mark, double* seconds) : mark_(mark), seconds_(seconds) {}
    void endFrame() override {
        if (seconds_)
            *seconds_ += std::chrono::duration<double>(Clock::now() - *mark_).count();
        else
            *mark_ = Clock::now();
    }

  private:
    Clock::time_point* mark_;
    double* seconds_;
};

struct RunTimes {
    double run = 0;       // the frames of the run, from its start to one frame after its end
    double recorder = 0;  // the recorder's own work among them
    double hooks = 0, frameEnds = 0;  // of which in the steps, and at the frames' ends
    double files = 0;                 // the writing of the files, on their own thread
    int steps = 0, frames = 0, timedPieces = 0;
};

RunTimes levelRun(bool recording, bool timeRecorder) {
    auto data = std::filesystem::temp_directory_path() / "yokus-recording-bench";
    std::filesystem::remove_all(data);
    engine::EngineOptions o;
    o.headless = true;
    o.resourcesDir = YOKUS_BENCH_RESOURCES;
    o.dataDir = data;
    RunTimes times;
    Clock::time_point mark;
    engine::Engine e(o);
    e.log().setEcho(false);
    engine::EventChannel::of(e);
    if (timeRecorder) e.addSystem<Stopwatch>(&mark, nullptr);
    auto& recorder = yokus::RunRecorder::of(e);
    if (timeRecorder) e.addSystem<Stopwatch>(&mark, &times.frameEnds);
    recorder.enabled = recording;
    yokus::registerScenes(e);
    e.loadSceneNow("Level0");
    yokus::playLevelAtFirstFrame(e, 0, 1);
    yokus::startRunTools(e, true, false);
    auto t0 = Clock::now();
    e.runFrame(1.0f / 60);  // the run starts
    if (timeRecorder && recorder.current()) {
        auto& inputs = yokus::DriveInputs::of(e);
        auto timed = [&times](auto hook) {
            return [&times, hook](const yokus::DriveInput& in) {
                auto a = Clock::now();
                hook(in);
                times.hooks += since(a);
                ++times.timedPieces;
            };
        };
        if (inputs.sink) inputs.sink = timed(inputs.sink);
        if (inputs.afterStep) inputs.afterStep = timed(inputs.afterStep);
        auto a = Clock::now();
        benchmark::DoNotOptimize(yokus::tuningFingerprint(e, *recorder.current()));
        times.recorder += since(a);
        ++times.timedPieces;
    }
    for (int i = 0; i < kMaxFrames && recorder.runsEnded() == 0; ++i) {
        e.runFrame(1.0f / 60);
        times.steps += e.time().stepsThisFrame();
        ++times.frames;
    }
    e.runFrame(1.0f / 60);
    times.run = since(t0);
    times.frames += 2;
    times.recorder += times.hooks + times.frameEnds;
    recorder.waitForFiles();
    times.files = recorder.fileSeconds();
    return times;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_RecordingCost(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0));
    std::vector<double> ratios;
    for (auto _ : state) {
        ratios.clear();
        for (int p = 0; p < pairs; ++p) {
            const bool recordedFirst = p % 2 == 0;
            double first = levelRun(recordedFirst, false).run;
            double second = levelRun(!recordedFirst, false).run;
            ratios.push_back(recordedFirst ? first / second : second / first);
        }
    }
    std::vector<double> sorted = ratios;
    std::sort(sorted.begin(), sorted.end());
    const double pairMedian = median(ratios) - 1;
    // The median's 95% interval from the order statistics (about n/2 -+ the root of n).
    const int half = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(pairs))));
    const double low = sorted[std::max(0, pairs / 2 - half)] - 1;
    const double high = sorted[std::min(pairs - 1, (pairs - 1) / 2 + half)] - 1;

    const double clock = clockPairCost();
    std::vector<double> shares, perStep, stepCost, hookPerStep, frameEndPerStep, files, unrecorded;
    for (int i = 0; i < 5; ++i) {
        RunTimes t = levelRun(true, true);
        RunTimes plain = levelRun(false, true);
        // Every timed piece and every frame's stopwatch pair holds one reading of the clock.
        const double own = std::max(0.0, t.recorder - clock * (t.timedPieces + t.frames));
        const double kept = std::max(0.0, plain.frameEnds - clock * plain.frames);
        shares.push_back(std::max(0.0, own - kept) / t.run);
        unrecorded.push_back(kept / std::max(t.steps, 1));
        perStep.push_back(own / std::max(t.steps, 1));
        hookPerStep.push_back(t.hooks / std::max(t.steps, 1));
        frameEndPerStep.push_back(t.frameEnds / std::max(t.steps, 1));
        stepCost.push_back(t.run / std::max(t.steps, 1));
        files.push_back(t.files);
    }
    const double share = median(shares);

    state.counters["pairs_median_pct"] = 100 * pairMedian;
    state.counters["pairs_low_pct"] = 100 * low;
    state.counters["pairs_high_pct"] = 100 * high;
    state.counters["recorder_share_pct"] = 100 * share;
    std::printf("\n%-62s %-8s %s\n", "figure", "goal", "measured");
    std::printf("%-62s %-8s %+.2f%% (95%% interval %+.2f%% .. %+.2f%%)\n",
                "recording's cost of a run: median of paired runs, with/without", "< 1%",
                100 * pairMedian, 100 * low, 100 * high);
    std::printf("%-62s %-8s %.0f ns\n", "the recorder's own work per physics step", "-",
                1e9 * median(perStep));
    std::printf("%-62s %-8s %.0f ns\n", "  of it in the step (the command, the pose)", "-",
                1e9 * median(hookPerStep));
    std::printf("%-62s %-8s %.0f ns\n", "  of it at the frames' ends (the run's end)", "-",
                1e9 * median(frameEndPerStep));
    std::printf("%-62s %-8s %.0f ns\n",
                "  the same in a run not recorded (times, boards, run's line)", "-",
                1e9 * median(unrecorded));
    std::printf("%-62s %-8s %.0f us\n", "the files' encoding and writing a run, on their thread",
                "-", 1e6 * median(files));
    std::printf("%-62s %-8s %.1f us\n", "the run's time per physics step", "-",
                1e6 * median(stepCost));
    std::printf("%-62s %-8s %.3f%%\n",
                "recording's cost of a run: what it adds to the recorder's work", "< 1%",
                100 * share);
}
BENCHMARK(BM_RecordingCost)->Arg(25)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
