#pragma once

namespace engine {
class SceneObject;
}

namespace yokus {

// The three small stars along the foot of a level button of the grid ("Yildizlar"), `stars`
// of them lit; a locked level shows none.
void showGridStars(engine::SceneObject& button, bool open, int stars);

}  // namespace yokus
