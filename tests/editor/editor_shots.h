#pragma once

// With YOKUS_EDITOR_SHOTS=DIR set, the editor tests save the screen at their named moments to
// DIR/NAME.png, to be looked at.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/video_system.h"
#include "support/harness.h"

namespace editor_test {

inline void shot(testing_support::TestGame& game, const char* name) {
    const char* dir = std::getenv("YOKUS_EDITOR_SHOTS");
    if (!dir) return;
    game.runFrames(1);
    engine::VideoSystem::of(game.engine())
        .saveScreenshot((std::filesystem::path(dir) / (std::string(name) + ".png")).string());
}

}  // namespace editor_test
