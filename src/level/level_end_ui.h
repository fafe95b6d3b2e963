#pragma once

#include <string>
#include <string_view>

#include "core/panel_helpers.h"
#include "ui/dil_ayarla.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

class LevelEnd;

// Which child of a result panel's window is its rewarded-video button.
inline constexpr int kCompletionRewardChild = 4;  // fifth child of the completion window
inline constexpr int kFailureRewardChild = 8;     // ninth child of the failure windows

// Sets the label (the panel itself for an empty name) to a text or a translated key.
void setPanelLabel(engine::Engine& engine, engine::SceneObject* panel, std::string_view name,
                   std::string text);
void setPanelText(engine::Engine& engine, engine::SceneObject* panel, std::string_view name,
                  std::string_view key);
// The given child of the panel's first child, or null.
engine::SceneObject* rewardButton(engine::SceneObject* panel, int child);

// The completion, failure, distance-failure, endless-result and rating panels, hidden, on a
// canvas of their own, with their buttons wired to the runtime's operations.
void buildLevelEndPanels(engine::Engine& engine, LevelEnd& runtime);

}  // namespace yokus
