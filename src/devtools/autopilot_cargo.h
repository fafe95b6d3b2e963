#pragma once

namespace engine {
class Engine;
}

namespace yokus {

// How the driving bot handles a cargo run, from what a player sees: it presses the fill control
// once it shows, stands still while the items fall and settle, and then drives the loaded
// trailer with care.
class CargoCare {
  public:
    float settleSeconds = 1.5f;  // after the last item, before pulling away
    float cruiseSpeed = 3.5f;    // units per second with a load on
    float downhillSpeed = 4;
    float brakeMargin = 6;  // a sudden brake throws the load forward
    bool careful = true;

    // False while the bot must stand still for the load; `dt` is the physics step.
    bool readyToDrive(engine::Engine& engine, float dt);

  private:
    float shownFor_ = 0, settled_ = 0;
};

}  // namespace yokus
