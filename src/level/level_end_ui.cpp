/*
 * Finds objects inside the result panels and sets their labels; a key is translated first and then
 * goes the same way as ready text.
 */
#include "level/level_end_ui.h"

#include "core/panel_helpers.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"

namespace yokus {

using engine::SceneObject;

void setPanelLabel(engine::Engine& engine, SceneObject* panel, std::string_view name,
                   std::string text) {
    SetLabelText(panelObject(engine, panel, name), std::move(text));
}

void setPanelText(engine::Engine& engine, SceneObject* panel, std::string_view name,
                  std::string_view key) {
    setPanelLabel(engine, panel, name, translate(key));
}

SceneObject* rewardButton(SceneObject* panel, int child) {
    // An empty panel gives null here, because the window is read from child 0 right after.
    if (!panel || panel->childCount() == 0) return nullptr;
    SceneObject* window = panel->child(0);
    return child < window->childCount() ? window->child(child) : nullptr;
}

}  // namespace yokus
