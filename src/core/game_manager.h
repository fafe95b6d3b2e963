#pragma once

#include "platform/core/component.h"
#include "platform/core/single_instance.h"

namespace yokus {

enum class GameState { FirstMenu = 0, Garage = 1, SelectWorld = 2, Start = 3, Play = 4, Over = 5 };

// Holds the state of the game: which screen or run phase the player is in.
class GameMManager : public engine::SingleInstance<GameMManager> {
  public:
    GameState gameState = GameState::FirstMenu;

    void start() override { gameState = GameState::FirstMenu; }

    // The state, or FirstMenu when no manager exists.
    static GameState state() { return instance ? instance->gameState : GameState::FirstMenu; }
    static bool playing() { return state() == GameState::Play; }
};

}  // namespace yokus
