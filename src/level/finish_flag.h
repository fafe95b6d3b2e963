#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace engine {
class SceneObject;
}

namespace yokus {

// A stretch of collider line a vehicle drives on: the road points and how far above them the
// collider runs.
struct GroundLine {
    const std::vector<engine::Vec2>* points = nullptr;
    float lift = 0;
};

// The height of the ground under `at`: the highest line at at.x that is not above it (a little
// leeway for a flag set into the ground). Nothing when no line reaches under it.
std::optional<float> groundUnder(const std::vector<GroundLine>& lines, engine::Vec2 at);

// The finish flag's pole reaches down from the flag to `ground`; without ground under the flag
// it runs down as far as the finish area.
void standFlagOnGround(engine::SceneObject& flag, std::optional<float> ground);

// The name of the pole's piece under the flag.
inline constexpr const char* kFlagPoleName = "BayrakDirek";

}  // namespace yokus
