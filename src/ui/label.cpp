#include "ui/label.h"

#include "platform/engine.h"
#include "platform/ui_graphics.h"
#include "ui/dil_ayarla.h"

namespace yokus {

bool SetLabelText(engine::SceneObject* label, std::string text) {
    if (!label || label->destroyed()) return false;
    auto* widget = label->getComponent<engine::UiText>();
    if (!widget) widget = label->getComponentInChildren<engine::UiText>(true);
    if (!widget) return false;
    widget->setText(std::move(text));
    return true;
}

bool SetLabelText(engine::Engine& engine, std::string_view name, std::string text) {
    return SetLabelText(engine.find(name), std::move(text));
}

bool SetTranslatedLabel(engine::Engine& engine, std::string_view name, std::string_view key) {
    std::string text = DilAyarla::instace ? DilAyarla::instace->g(key) : std::string();
    return SetLabelText(engine, name, std::move(text));
}

}  // namespace yokus
