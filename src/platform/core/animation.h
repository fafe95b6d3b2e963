#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Resources;

// A value over time: keys (time in seconds, value), linear in between, held after the last.
struct AnimationCurve {
    std::vector<std::pair<float, float>> keys;
    float evaluate(float t) const;
    float length() const { return keys.empty() ? 0 : keys.back().first; }
};

// One named state of a controller: curves for the animated properties, by name:
// "scale" (both axes), "scaleX", "scaleY", "positionX", "positionY" (offsets from where the
// object stood when the state started), "rotation" (degrees) and "alpha".
struct AnimationState {
    std::string name;
    float length = 0;  // seconds; the longest curve unless given
    bool loop = false;
    std::map<std::string, AnimationCurve> curves;
};

// Named states loaded by path: "Animasyon/OyverEkrani" reads Animasyon/OyverEkrani.json
//   {"states": {"PopIn": {"length": 0.3, "loop": false,
//                         "curves": {"scale": [[0, 0.3], [0.2, 1.08], [0.3, 1]]}}},
//    "defaultState": "PopIn"}
// A missing or damaged file logs one error and gives no controller.
class AnimationController {
  public:
    static std::shared_ptr<AnimationController> load(Resources& resources, std::string_view path);
    // Null (and an error in `error`) when the text is not a controller.
    static std::shared_ptr<AnimationController> parse(std::string_view json, std::string name,
                                                      std::string* error = nullptr);

    std::string name;
    std::string defaultState;
    std::map<std::string, AnimationState, std::less<>> states;

    const AnimationState* state(std::string_view stateName) const;
};

// Plays a controller's states on its object: scale, position offsets and rotation on the
// transform; alpha on a SpriteRenderer of the object when there is one (readable with alpha()
// for anything else). Advances with the game's scaled time in update().
class Animator : public Behaviour<Animator> {
  public:
    std::shared_ptr<AnimationController> controller;

    // Gives the controller; its default state (if any) starts playing.
    void setController(std::shared_ptr<AnimationController> c);
    // Starts the state from its beginning and shows its first frame at once. An unknown
    // state logs a warning and leaves the object as it is.
    void play(std::string_view stateName);
    void stop() { state_ = nullptr; }

    bool isPlaying() const;
    const std::string& currentStateName() const { return stateName_; }
    // Time into the state divided by its length.
    float normalizedTime() const;
    float alpha() const { return alpha_; }

    void update() override;

  private:
    void apply();

    const AnimationState* state_ = nullptr;
    std::shared_ptr<AnimationController> playing_;  // keeps the state alive while it plays
    std::string stateName_;
    float time_ = 0;
    Vec2 basePosition_;
    float alpha_ = 1;
};

}  // namespace engine
