#pragma once

#include <string_view>

#include "platform/component.h"

namespace yokus {

// The leaderboard's place in the game. There is no leaderboard service yet: showing, connecting
// and submitting do nothing. `isPaused` is true while the game's window lacks focus or the game
// is sent to the background.
class YuksekSkor : public engine::Behaviour<YuksekSkor> {
  public:
    bool isPaused = false;

    void awake() override;
    void onDestroy() override;

    void skortablosugoster() {}
    void skortablosugosteralt() {}
    void baglan() {}
    void skoryolla(int /*score*/, std::string_view /*boardId*/) {}

  private:
    int listener_ = 0;
};

}  // namespace yokus
