#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "level/run_recording.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/core/file_writer.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class RigidBody;
}

namespace yokus {

// The vehicle's body and wheels, looked up once and then read at every pose.
struct VehicleBodies {
    engine::Handle<engine::RigidBody> body, rear, front;
    std::optional<RunRecording::Pose> pose();
};

// Records every run: from the run's start (the level start step) it keeps each frame's time and
// physics steps, each step's command and the vehicle's pose, and when the run ends it adds the
// result and keeps the recording: always as the last run, and as the best run of its level (the
// fastest completion) or of its distance world or road (the farthest) when it beats the one kept.
// Recordings live in "replays/" in the data folder; they are written on a thread of their own, so
// the run's last frame never waits for the disk.
//
// The random source's state at the start of a run goes into the recording, so that a replay
// draws the same numbers.
class RunRecorder : public engine::EngineSystem {
  public:
    static RunRecorder& of(engine::Engine& engine);
    explicit RunRecorder(engine::Engine& engine);
    ~RunRecorder() override;

    // Off: runs are timed and enter the boards, but their steps are neither recorded nor kept
    // (the benchmark's comparison).
    bool enabled = true;

    // The level start step calls this first, with the start point it was given if any and
    // whether a distance world's button started it; world 50 names its road.
    void beginRun(int world, int level, const std::optional<engine::Vec3>& start = {},
                  bool byWorldButton = false, int road = -1);
    // The run left before it ended (back to the menus): nothing is kept.
    void abandon();

    bool recording() const { return active_.has_value(); }
    const RunRecording* current() const { return active_ ? &*active_ : nullptr; }
    // The recording of the run that ended last (in this game), if any.
    const RunRecording* last() const { return last_.get(); }
    // Whether the run that ended last set a new best for its level or world.
    bool lastWasBest() const { return lastWasBest_; }
    // Runs begun so far in this game (a ghost tells a new run by it).
    int runsBegun() const { return runsBegun_; }
    // Runs ended so far in this game (a panel showing the last one tells a new one by it).
    int runsEnded() const { return runsEnded_; }
    // For the last completed level run: its time and the best time before it, in hundredths of
    // a second (0: there was none).
    int lastTime() const { return lastTime_; }
    // Seconds of play of the run being recorded so far.
    double runSeconds() const { return playSeconds_; }
    int previousBestTime() const { return previousBest_; }

    // A replay hands over the random state its run started from and whether the run had a
    // physics world of its own, and asks for nothing to be kept.
    void replayNext(std::string randomState, bool freshPhysics) {
        replaySeed_ = std::move(randomState);
        replayFresh_ = freshPhysics;
    }
    // The command line's run at a game's first frame keeps the physics world as the scene built
    // it: any new game builds it the same way up to there, and its replay starts the same way.
    void keepPhysicsForNextRun() { keepPhysics_ = true; }

    void endFrame() override;

    // Returns once the recordings handed to the disk are written: call it before reading one.
    void waitForFiles();
    // Seconds the writing of the recordings took so far, on its own thread.
    double fileSeconds() { return files_.busySeconds(); }

    // Where a level's or world's best run, and the last run, are kept.
    std::filesystem::path folder() const;
    std::filesystem::path bestFile(int world, int level, int road) const;
    std::filesystem::path lastFile() const;

  private:
    void onStep(const DriveInput& in);
    void noteBotPress(const DriveInput& left);
    void noteFill();
    void finish();
    void keepTimes(const RunRecording& r);
    bool beats(const RunRecording& r);
    void logFileErrors();

    // What decides whether a run beats the best kept of its level or world.
    struct KeptBest {
        bool completed = false;
        float seconds = 0;
        int distance = 0;
    };
    // The best kept in a file (nothing: none, or it could not be read), read once a game.
    const std::optional<KeptBest>& keptBest(const std::filesystem::path& file);

    engine::Engine& engine_;
    engine::Subscription fillStarted_;
    std::optional<RunRecording> active_;
    std::shared_ptr<const RunRecording> last_;  // shared with its writing
    std::optional<std::string> replaySeed_;
    std::optional<bool> replayFresh_;
    bool keepPhysics_ = false;
    bool replaying_ = false;
    bool lastWasBest_ = false;
    int runsBegun_ = 0, runsEnded_ = 0, lastTime_ = 0, previousBest_ = 0;
    int step_ = 0;
    double playSeconds_ = 0;
    int cansAtStart_ = -1;
    std::map<std::filesystem::path, std::optional<KeptBest>> bests_;
    VehicleBodies bodies_;
    engine::FileWriter files_;
};

// Fingerprint of what decides how the recording's vehicle drives: its data and build records,
// the upgrades and tire chosen for it, and the physics step.
uint64_t tuningFingerprint(engine::Engine& engine, const RunRecording& choices);
// The run's result line as the run report prints it (with the figures of a distance run, counted
// from the fuel cans picked before it). A fail reason given makes it a failed run's line with that
// reason, whatever the run's end says.
std::string runResultLine(engine::Engine& engine, double seconds, int fuelCansAtStart,
                          const std::string& failReason = {});

}  // namespace yokus
