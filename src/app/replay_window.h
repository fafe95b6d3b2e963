#pragma once

#include <filesystem>

#include "level/run_recording.h"
#include "platform/core/engine.h"

namespace yokus {

// A scratch data folder that goes with the replay.
struct Scratch {
    std::filesystem::path path;
    Scratch();
    ~Scratch();
};

// The replay in a window, with its controls: Space pauses, Up and Down play faster and slower
// (0.25x to 4x), Right and Left jump 5 s forward and back, R starts again, Escape ends it. A
// jump back plays the run again from its start, quickly and unseen, up to the frame wanted.
// The top line shows the replay's version, vehicle tuning, speed and time.
int runReplayWindow(engine::EngineOptions options, const RunRecording& recording);

}  // namespace yokus
