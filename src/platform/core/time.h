#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Game time. Frame time and physics step time are scaled by the time scale; a scale of 0
// freezes physics, scaled waits and everything multiplied by frame time.
class Time {
  public:
    static constexpr float kFixedStep = 0.02f;

    // Scaled time of this frame; inside a physics step, the step's length.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime() : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return kFixedStep; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    // A pause held by a screen over the game (an ad, a store's or review's prompt): while any is
    // held no game time passes, whatever the time scale, and the time scale is left as it is for
    // when the last one lets go. `holdPause` returns the id to release it with.
    int holdPause(std::string holder) {
        pauses_.emplace_back(++lastPause_, std::move(holder));
        return lastPause_;
    }
    void releasePause(int id) {
        std::erase_if(pauses_, [id](const auto& p) { return p.first == id; });
    }
    bool paused() const { return !pauses_.empty(); }
    // The holders' names, joined by ","; empty when the game runs.
    std::string pausedBy() const {
        std::string out;
        for (const auto& [id, name] : pauses_)
            out += (out.empty() ? "" : ",") + name;
        return out;
    }
    uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }
    // Physics steps run in the current frame so far.
    int stepsThisFrame() const { return stepsThisFrame_; }
    // True once this frame's physics steps are over, until the frame's end (updates,
    // rendering); false before them and between frames.
    bool pastPhysics() const { return pastPhysics_; }
    // Longest frame time counted; longer frames (a stall, a debugger) are clamped to it.
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(float s) { maximumDeltaTime_ = s; }

  private:
    friend class Engine;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    float timeScale_ = 1;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    int stepsThisFrame_ = 0;
    bool pastPhysics_ = false;
    double fixedAccumulator_ = 0;
    std::vector<std::pair<int, std::string>> pauses_;
    int lastPause_ = 0;
};

}  // namespace engine
