#pragma once

#include <functional>
#include <utility>

#include "platform/core/engine.h"

namespace yokus {

// The driving bot is a developer tool that sits above the game: the program hands the engine
// the way to seat it on an object, and the editor's test run switches it on through that.
class RunBot : public engine::EngineSystem {
  public:
    using Seat = std::function<void(engine::SceneObject&)>;
    explicit RunBot(Seat seat) : seat_(std::move(seat)) {}
    void seatOn(engine::SceneObject& holder) const { seat_(holder); }

  private:
    Seat seat_;
};

}  // namespace yokus
