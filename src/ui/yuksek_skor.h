#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/services/local_leaderboard.h"

namespace engine {
class Engine;
}

namespace yokus {

// The board ids: a level's times ("level-W-L", fastest first) and a distance world's distances
// ("world-W", farthest first).
std::string levelBoard(int world, int level);
std::string distanceBoard(int world);

// The leaderboards on "_LeaderBoard": a local leaderboard service that keeps the ten best of
// every board in the settings store, entered under the player's name. `isPaused` is true while
// the game's window lacks focus or the game is sent to the background.
class YuksekSkor : public engine::Behaviour<YuksekSkor> {
  public:
    // The component on "_LeaderBoard", or null.
    static YuksekSkor* of(engine::Engine& engine);

    bool isPaused = false;

    void awake() override;
    void onDestroy() override;

    // Show the leaderboard panel: of the board last shown (or of world 1's first level), and of
    // the distance worlds.
    void skortablosugoster();
    void skortablosugosteralt();
    // The local service needs no connection.
    void baglan() {}
    // Enters a score on a board under the player's name; its place, 0 when it missed the ten.
    int skoryolla(int score, std::string_view boardId);

    std::vector<engine::LocalLeaderboard::Entry> entries(std::string_view boardId) const;
    // Opens the panel on the given board.
    void show(const std::string& boardId);
    const std::string& shownBoard() const { return board_; }
    // The last entry made, to mark it on the panel.
    std::string lastBoard;
    int lastPlace = 0;

    // Set by the panel's builder.
    engine::Handle<engine::SceneObject> panel;

  private:
    int listener_ = 0;
    std::shared_ptr<engine::LocalLeaderboard> service_;
    std::string board_ = "level-0-1";
};

// Letters a player's name may have on the boards.
inline constexpr int kPlayerNameLetters = 20;
// A name as the boards keep it: blanks cut at both ends and at most kPlayerNameLetters letters,
// never half of one; empty when nothing but blanks was typed.
std::string playerName(std::string_view typed);

// Whether lower scores rank first on the board (times).
bool lowerIsBetter(std::string_view boardId);
// The board's title: "World 1 - Level 3" or the distance world's name.
std::string boardTitle(std::string_view boardId);

}  // namespace yokus
