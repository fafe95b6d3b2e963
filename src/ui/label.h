#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"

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
// The label remembers the key, so a language switch relabels it (RelabelTranslatedLabels).
bool SetTranslatedLabel(engine::Engine& engine, std::string_view name, std::string_view key);
bool SetTranslatedLabel(engine::SceneObject* label, std::string_view key);

// The language key a label was last set from and the text it got. A label whose text was
// set otherwise since then forgets the key.
class LabelKey : public engine::Behaviour<LabelKey> {
  public:
    std::string key;
    std::string shown;
};

// Sets every label of the scene (shown or not) that still shows the translation of its key to
// the key's translation in the active language.
void RelabelTranslatedLabels(engine::Engine& engine);

}  // namespace yokus
