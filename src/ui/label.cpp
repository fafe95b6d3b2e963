/*
 * Writes texts to labels and remembers which ones came from a language key. SetTranslatedLabel
 * keeps the key and the shown text in a LabelKey beside the text widget, SetLabelText clears that
 * key, and RelabelTranslatedLabels walks the scene to translate the remaining ones again.
 */
#include "ui/label.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_graphics.h"
#include "ui/dil_ayarla.h"

namespace yokus {

namespace {

engine::UiText* widgetOf(engine::SceneObject* label) {
    if (!label || label->destroyed()) return nullptr;
    auto* widget = label->getComponent<engine::UiText>();
    return widget ? widget : label->getComponentInChildren<engine::UiText>(true);
}

std::string translation(std::string_view key) {
    return DilAyarla::instace ? DilAyarla::instace->g(key) : std::string();
}

void relabel(engine::SceneObject& o) {
    // A text that differs from `shown` was set on the widget directly, so it is left alone.
    if (auto* memo = o.getComponent<LabelKey>(); memo && !memo->key.empty())
        if (auto* widget = o.getComponent<engine::UiText>();
            widget && widget->text() == memo->shown) {
            // `shown` must change with the widget, or the next language switch would skip this
            // label.
            memo->shown = translation(memo->key);
            widget->setText(memo->shown);
        }
    for (int i = 0; i < o.childCount(); ++i)
        relabel(*o.child(i));
}

}  // namespace

bool SetLabelText(engine::SceneObject* label, std::string text) {
    engine::UiText* widget = widgetOf(label);
    if (!widget) return false;
    // Without this, a plain text that happens to equal the old translation would be overwritten at
    // the next language switch.
    if (auto* memo = widget->gameObject().getComponent<LabelKey>()) memo->key.clear();
    widget->setText(std::move(text));
    return true;
}

bool SetLabelText(engine::Engine& engine, std::string_view name, std::string text) {
    return SetLabelText(engine.find(name), std::move(text));
}

bool SetTranslatedLabel(engine::SceneObject* label, std::string_view key) {
    engine::UiText* widget = widgetOf(label);
    if (!widget) return false;
    // The widget may sit on a child of `label`; the key goes on the widget's own object, where
    // relabel() looks for it.
    engine::SceneObject& holder = widget->gameObject();
    auto* memo = holder.getComponent<LabelKey>();
    if (!memo) memo = &holder.addComponent<LabelKey>();
    memo->key = std::string(key);
    memo->shown = translation(key);
    widget->setText(memo->shown);
    return true;
}

bool SetTranslatedLabel(engine::Engine& engine, std::string_view name, std::string_view key) {
    return SetTranslatedLabel(engine.find(name), key);
}

void RelabelTranslatedLabels(engine::Engine& engine) {
    for (engine::SceneObject* root : engine.roots())
        relabel(*root);
}

}  // namespace yokus
