#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

// Labels are scene objects with a text widget (on the object itself, else the first below it).
// Sets the label's text; false when the object is missing or has no text widget.
bool SetLabelText(engine::SceneObject* label, std::string text);
// The active object found by name.
bool SetLabelText(engine::Engine& engine, std::string_view name, std::string text);
// The translation of a language key in the active language (DilAyarla), on the named label.
bool SetTranslatedLabel(engine::Engine& engine, std::string_view name, std::string_view key);

}  // namespace yokus
