#pragma once

#include <string>

#include "ui/run_time_text.h"

namespace engine {
class Engine;
}

namespace yokus {

// What the result panels and the level grid show of run times, replays, ghosts and the
// leaderboards:
// - the completion panel: the run's time, the level's best and the difference ("RunTimeText"),
//   "ReplayButton" (plays the run again in a window of its own), "GhostRaceButton" (after a new
//   best: the level again, racing the new ghost) and "LeaderboardButton" (the level's board);
// - the failure panels: "ReplayButton"; the distance worlds' failure panel also
//   "LeaderboardButton" (the world's board).
void buildRunResultExtras(engine::Engine& engine);

// The completion panel's time line for the last run.
std::string runTimeLine(engine::Engine& engine);

}  // namespace yokus
