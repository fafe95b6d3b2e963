#pragma once

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

class YuksekSkor;

// "LeaderboardPanel": the top ten of one board ("LeaderboardRow1" to "LeaderboardRow10"), its
// title "LeaderboardTitle", buttons to the board before and after ("LeaderboardPrev",
// "LeaderboardNext": the level before and after, or the other distance worlds), the player's name
// ("PlayerNameField" with "PlayerNameOk", shown until a name is given) and "LeaderboardClose".
void buildLeaderboardPanel(engine::SceneObject& canvas, YuksekSkor& boards);

// The leaderboards of the main scene: "_LeaderBoard" with its panel on a canvas of its own, over
// the menus and the result panels.
YuksekSkor& buildLeaderboards(engine::Engine& engine);

// Shows the panel on the board the leaderboard holds.
void showLeaderboard(YuksekSkor& boards);

}  // namespace yokus
