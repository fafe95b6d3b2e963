/*
 * Makes the editor's windows, labels, buttons and fields from the engine's UI builder in one
 * common look. Labels, buttons and fields are placed from the parent's upper left corner with y
 * counted downwards, while a window takes its own anchor.
 */
#include "editor/editor_widgets.h"

namespace yokus::editor_ui {

using engine::SceneObject;
using engine::Vec2;

namespace {

const Vec2 kTopLeft{0, 1};

// Placed from the parent's upper left corner, y growing downwards as the designer reads it.
SceneObject& placed(SceneObject& parent, std::string name, Vec2 at, Vec2 size) {
    // The engine's y grows upwards, so {12, 340} becomes {12, -340}. With the pivot at the same
    // corner, the position is that of the widget's own upper left corner.
    SceneObject& o = engine::createUiObject(parent, std::move(name), kTopLeft, {at.x, -at.y}, size);
    o.getComponent<engine::RectTransform>()->setPivot(kTopLeft);
    return o;
}

}  // namespace

SceneObject& window(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& o = engine::createUiObject(parent, std::move(name), anchor, position, size);
    // With equal anchor and pivot, {1, 1} and an offset of {-10, -10} keep the window 10 units
    // inside the upper right corner, and {0.5, 0.5} centres it.
    o.getComponent<engine::RectTransform>()->setPivot(anchor);
    engine::addImage(o, kWindowEdge);
    // Inset by 3 on each side, which leaves the edge colour visible as a border. Content is added
    // to the outer object after this face, so it lies on top and is measured from the outer edge.
    SceneObject& face = engine::createStretched(o, "Yuz", 3);
    engine::addImage(face, kWindow);
    return o;
}

SceneObject& label(SceneObject& parent, std::string name, std::string text, Vec2 at, Vec2 size,
                   int fontSize, engine::TextAlignment align, engine::Color color) {
    SceneObject& o = placed(parent, std::move(name), at, size);
    engine::addText(o, std::move(text), fontSize, align, color);
    return o;
}

engine::UiButton& button(SceneObject& parent, std::string name, std::string text, Vec2 at,
                         Vec2 size, engine::Color color, std::function<void()> onClick,
                         int fontSize) {
    SceneObject& o = placed(parent, std::move(name), at, size);
    engine::addImage(o, color);
    auto& b = o.addComponent<engine::UiButton>();
    SceneObject& l = engine::createStretched(o, "Text", 2);
    engine::UiText& t = engine::addText(l, std::move(text), fontSize);
    t.setBold(true);
    // The text may shrink from fontSize down to 10, so a fontSize below 10 would turn the range
    // around.
    t.setBestFit(true, 10, fontSize);
    // An empty function is not added, since calling one would throw.
    if (onClick) b.onClick.add(std::move(onClick));
    return b;
}

engine::UiInputField& field(SceneObject& parent, std::string name, Vec2 at, Vec2 size,
                            std::string placeholder) {
    engine::UiInputField& f = engine::createInputField(parent, std::move(name), kTopLeft,
                                                       {at.x, -at.y}, size, std::move(placeholder));
    f.gameObject().getComponent<engine::RectTransform>()->setPivot(kTopLeft);
    if (auto* t = f.textComponent()) t->setFontSize(20);
    if (auto* ph = f.gameObject().findChild("Placeholder"))
        if (auto* t = ph->getComponent<engine::UiText>()) t->setFontSize(18);
    return f;
}

}  // namespace yokus::editor_ui
