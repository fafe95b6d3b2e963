#pragma once

#include "platform/component.h"

namespace yokus {

enum class GameState { FirstMenu = 0, Garage = 1, SelectWorld = 2, Start = 3, Play = 4, Over = 5 };

// Holds the state of the game: which screen or run phase the player is in.
class GameMManager : public engine::Behaviour<GameMManager> {
public:
    static inline GameMManager* instance = nullptr;

    GameState gameState = GameState::FirstMenu;

    void awake() override { instance = this; }
    void start() override { gameState = GameState::FirstMenu; }
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // The state, or FirstMenu when no manager exists.
    static GameState state() { return instance ? instance->gameState : GameState::FirstMenu; }
    static bool playing() { return state() == GameState::Play; }
};

}  // namespace yokus
