#pragma once

#include "platform/core/engine.h"

namespace yokus {

struct GameOptions;

// `yokus --replay FILE`: plays the recorded run in a game of its own, on a scratch data folder so
// that nothing stored changes. Headless it prints the run's line when the run ends; in a window
// it shows the replay with its controls. Returns the program's exit status: 1 when the file is
// refused, 2 when the replay left the recording.
int runReplayProgram(engine::EngineOptions options, const GameOptions& game);

}  // namespace yokus
