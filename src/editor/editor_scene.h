#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

class LevelOlusturuCu;

// The level editor scene "LevelOlusturucu": a camera over the play plane, the level runtime
// "_YolCiz" used as the road builder of the preview (it builds under "_Yol"; its run work is off,
// so no menu road and no run logic), and the editor's screen: the tool buttons, the five value
// rows with their +/- buttons, draw and confirm, the finish position, the camera buttons, the
// road text panel and the design screen with its direct buttons.
LevelOlusturuCu& buildLevelOlusturucu(engine::Engine& engine);

// The design screen and the road text panel (editor_panels.cpp), the windows of the player's
// levels and of the distance roads (editor_windows.cpp).
void buildDesignScreen(engine::SceneObject& canvas, LevelOlusturuCu& editor);
void buildRoadTextPanel(engine::SceneObject& canvas, LevelOlusturuCu& editor);
void buildLevelPanel(engine::SceneObject& canvas, LevelOlusturuCu& editor);
void buildDistancePanel(engine::SceneObject& canvas, LevelOlusturuCu& editor);

// The translation of a language key in the game's language (the key when there is none).
std::string editorText(std::string_view key);

}  // namespace yokus
