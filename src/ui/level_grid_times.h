#pragma once

namespace engine {
class SceneObject;
}

namespace yokus {

// The best time of a level along the top of its button of the grid ("EnIyiSure"), in
// hundredths of a second; nothing while the level is locked or was never finished.
void showGridTime(engine::SceneObject& button, bool open, int hundredths);

}  // namespace yokus
