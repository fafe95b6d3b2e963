#pragma once

// One drive of the vehicle report: the main scene headless, a test track built by the road
// builder during a run, the chosen vehicle in the chosen tuning put down on it, and the pedals.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace vehicle_report {

struct Tuning {
    const char* name;
    bool levelMode;  // the level worlds run every vehicle at its best
    int upgrades;    // the distance mode's upgrade levels (0 to 10)
};

class Trial {
  public:
    Trial(const std::string& resources, int vehicle, const Tuning& tuning,
          const std::string& track);
    ~Trial();

    void gas(bool on);
    void brake(bool on);
    void run(double seconds);
    void frame();

    bool over() const;  // the run ended (the head touched the ground, a wheel came off)
    std::string reason() const;
    float speed() const;  // forward, along the body
    float tilt() const;   // degrees, nose up positive
    engine::Vec2 position() const;
    bool grounded() const;
    double time() const { return time_; }
    // Coins placed on the track between the start and x, and how many of them were picked up.
    void coinsBehind(float x, int& placed, int& picked) const;

  private:
    std::filesystem::path data_;
    std::unique_ptr<engine::Engine> e_;
    std::vector<std::pair<float, engine::Handle<engine::SceneObject>>> coins_;
    bool gas_ = false, brake_ = false;
    float startX_ = 0;
    double time_ = 0;
};

}  // namespace vehicle_report
