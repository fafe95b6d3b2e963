#pragma once

#include <string>
#include <string_view>

#include "platform/core/handle.h"

namespace engine {
class Engine;
class SceneObject;
class UiText;
}  // namespace engine

namespace yokus {

// The small steps every panel takes on its objects, each doing nothing for a missing object.

// Shows or hides the object.
void show(engine::SceneObject* object, bool on);
void show(const engine::Handle<engine::SceneObject>& object, bool on);
// Shows or hides the child at that index, when the parent has one.
void showChild(engine::SceneObject* parent, int index, bool on);
// The child at that index, or null.
engine::SceneObject* childOf(engine::SceneObject* parent, int index);
// Makes the object's button take presses or not.
void setInteractable(engine::SceneObject* button, bool on);
// Sets the text widget's text.
void setText(engine::Handle<engine::UiText>& text, std::string value);
// An object of a panel: the panel itself for an empty name, else found below the panel first,
// else anywhere in the scene by name.
engine::SceneObject* panelObject(engine::Engine& engine, engine::SceneObject* panel,
                                 std::string_view name);

}  // namespace yokus
