#pragma once

#include <functional>
#include <string>

#include "level/run_recording.h"
#include "platform/core/engine.h"

namespace yokus {

// Plays a recorded run again in a game of its own: the garage's choices of the recording, the run
// started as it was started and in the same part of a frame, then every frame with its recorded
// time and physics steps and every step with its recorded command. As it goes it checks the
// vehicle's pose against the recorded one and stops at the first difference, so a replay is
// never shown going another way than the run did.
class ReplayPlayer : public engine::EngineSystem {
  public:
    static ReplayPlayer& of(engine::Engine& engine);
    explicit ReplayPlayer(engine::Engine& engine) : engine_(engine) {}

    // Why this game cannot play the recording (another version or another tuning), or empty.
    static std::string refusal(engine::Engine& engine, const RunRecording& recording);

    // Hands the store the recording's garage choices, loads the main scene and arranges the
    // run's start. False (with the reason) when the recording is refused.
    bool begin(RunRecording recording, std::string* why = nullptr);

    bool active() const { return begun_ && !ended_; }
    bool ended() const { return ended_; }
    // Empty while the replay follows the recording; else where and how it left it.
    const std::string& divergence() const { return divergence_; }
    const RunRecording& recording() const { return recording_; }
    // Recorded frames played so far, and in all.
    int frame() const { return next_; }
    int frameCount() const { return static_cast<int>(recording_.frames.size()); }
    // Told once when the replay has played its last frame (or left the recording).
    std::function<void()> onEnd;

    void processInput() override;
    void endFrame() override;

  private:
    void startRun();
    void planNext();
    void pressControls(RunRecording::Control::When when);
    void checkPoses();
    void stop(std::string why);

    engine::Engine& engine_;
    RunRecording recording_;
    bool begun_ = false, started_ = false, ended_ = false;
    bool startAtInput_ = false;
    int next_ = 0;     // the next recorded frame to plan
    size_t step_ = 0;  // the next recorded step to hand out
    size_t checked_ = 0;
    static constexpr int kSettleFrames = 60;
    int settleFrames_ = 0;
    std::string divergence_;
};

}  // namespace yokus
