#pragma once

namespace engine {
class Engine;
}

namespace yokus {

class UiYonetimi;

// "GridLeaderboardButton" under the level grid: the board of the grid's first level.
void buildGridBoardButton(engine::Engine& engine, UiYonetimi& menus);

}  // namespace yokus
