/*
 * Assembles interface objects from engine objects and components, so callers need not know which
 * parts a widget consists of. The small helpers create an object with its rectangle or add one
 * graphic to it; the widget helpers combine them and return the main component, through which the
 * caller sets the rest. Child names and the order in which children are added matter to code that
 * looks them up later.
 */
#include "platform/ui/ui_builder.h"

namespace engine {

SceneObject& createCanvas(Engine& engine, std::string name, int sortingOrder) {
    SceneObject& o = engine.createObject(std::move(name));
    o.addComponent<RectTransform>();
    o.addComponent<Canvas>().sortingOrder = sortingOrder;
    return o;
}

SceneObject& createUiObject(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                            Vec2 size) {
    SceneObject& o = parent.engine().createObject(std::move(name), &parent);
    // The position is an offset from the anchor point: with the centre anchor, {6, -8} puts the
    // object 6 units right of and 8 below the parent's centre.
    o.addComponent<RectTransform>().setAnchor(anchor).setAnchoredPosition(position).setSize(size);
    return o;
}

SceneObject& createStretched(SceneObject& parent, std::string name, float inset) {
    SceneObject& o = parent.engine().createObject(std::move(name), &parent);
    o.addComponent<RectTransform>().stretch(inset);
    return o;
}

UiImage& addImage(SceneObject& o, Color color, std::string picture) {
    UiImage& img = o.addComponent<UiImage>();
    img.setColor(color);
    img.setPicture(std::move(picture));
    return img;
}

UiText& addText(SceneObject& o, std::string text, int size, TextAlignment alignment, Color color) {
    UiText& t = o.addComponent<UiText>();
    t.setText(std::move(text));
    t.setFontSize(size);
    t.setAlignment(alignment);
    t.setColor(color);
    return t;
}

UiButton& createButton(SceneObject& parent, std::string name, std::string label, Vec2 anchor,
                       Vec2 position, Vec2 size, std::string labelName) {
    SceneObject& o = createUiObject(parent, std::move(name), anchor, position, size);
    // The image starts white and without a picture; overlayButton, for one, finds it on the
    // button's object and sets a picture afterwards.
    addImage(o);
    UiButton& b = o.addComponent<UiButton>();
    // The label is the button's first child, and overlayButton reaches it by that index rather
    // than by its name.
    addText(createStretched(o, std::move(labelName)), std::move(label));
    return b;
}

UiInputField& createInputField(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                               Vec2 size, std::string placeholder) {
    SceneObject& o = createUiObject(parent, std::move(name), anchor, position, size);
    addImage(o);
    o.addComponent<UiMask>();  // long texts stay inside the field
    // Inset, font size and alignment match those of the text child below, so the hint stands where
    // the typed text will begin.
    SceneObject& ph = createStretched(o, "Placeholder", 8);
    addText(ph, std::move(placeholder), 24, TextAlignment::MiddleLeft, {0.5f, 0.5f, 0.5f, 1});
    SceneObject& text = createStretched(o, "Text", 8);
    UiText& t = addText(text, "", 24, TextAlignment::MiddleLeft);
    // Keeps the text on one line; what runs past the edge is cut by the mask instead of moving to
    // a new line.
    t.setWrap(false);
    UiInputField& f = o.addComponent<UiInputField>();
    // The field is given the addresses of both children, so they have to be created before it is
    // set up.
    f.setTextComponent(&t);
    f.setPlaceholder(&ph);
    return f;
}

UiScrollbar& createScrollbar(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                             Vec2 size, UiScrollbar::Direction direction, float handleSize) {
    SceneObject& o = createUiObject(parent, std::move(name), anchor, position, size);
    addImage(o, {0.85f, 0.85f, 0.85f, 1});
    SceneObject& h = createStretched(o, "Handle");
    addImage(h, {0.4f, 0.4f, 0.4f, 1});
    UiScrollbar& s = o.addComponent<UiScrollbar>();
    s.setDirection(direction);
    s.setHandleSize(handleSize);
    // createStretched has already given the handle its RectTransform, so this lookup finds one.
    s.setHandleRect(h.getComponent<RectTransform>());
    return s;
}

}  // namespace engine
