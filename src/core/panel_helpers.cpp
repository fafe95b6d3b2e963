/*
 * Wraps scene-object calls in null checks, so a panel can feed one lookup straight into the next
 * step, as in show(childOf(panel, 2), true).
 */
#include "core/panel_helpers.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"

namespace yokus {

using engine::SceneObject;

void show(SceneObject* object, bool on) {
    if (object) object->setActive(on);
}

void show(const engine::Handle<SceneObject>& object, bool on) {
    show(object.get(), on);
}

void showChild(SceneObject* parent, int index, bool on) {
    if (parent && index < parent->childCount()) parent->child(index)->setActive(on);
}

SceneObject* childOf(SceneObject* parent, int index) {
    return parent ? parent->child(index) : nullptr;
}

void setInteractable(SceneObject* button, bool on) {
    if (auto* b = button ? button->getComponent<engine::UiButton>() : nullptr)
        b->setInteractable(on);
}

void setText(engine::Handle<engine::UiText>& text, std::string value) {
    if (text) text->setText(std::move(value));
}

// A descendant of the panel wins over an object of the same name elsewhere. A null panel with an
// empty name gives null; with a name it goes straight to the scene-wide search.
SceneObject* panelObject(engine::Engine& engine, SceneObject* panel, std::string_view name) {
    if (name.empty()) return panel;
    if (panel)
        if (SceneObject* o = panel->findDescendant(name)) return o;
    return engine.find(name);
}

}  // namespace yokus
