#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/render/video_system.h"
#include "platform/ui/ui_graphics.h"
#include "platform/ui/ui_rect.h"

namespace engine {

class UiSelectable;
class UiInputField;

// The interface layer: lays out every canvas for the screen, draws the widgets after the world
// (a screen drawer of the video system),
// routes pointers to the topmost raycast target (drawing order: canvases by sorting order, then
// each canvas's objects depth first, later siblings on top; inactive objects neither draw nor
// take the pointer), keeps the currently selected object (the last pressed button, field or
// scroll bar) and the field that has the keyboard.
class UiSystem : public EngineSystem {
  public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;
    static UiSystem& of(Engine& engine);

    // One graphic to draw, in drawing order.
    struct DrawItem {
        UiGraphic* graphic = nullptr;
        Affine2 toScreen;  // element frame -> screen pixels
        Rect rect;         // in the element frame
        Color color;       // the graphic's colour with its button's tint and group alpha
        bool clipped = false;
        Rect clip;             // screen pixels (y down), when clipped
        bool hittable = true;  // a raycast target not under a group that lets the pointer through
        bool greyed = false;   // on or under a widget that cannot be used: drawn without colour
    };

    Vec2 screenSize() const;
    // The back key taps a back button (below) every frame it goes down, unless a text field has
    // the keyboard.
    void processInput() override;
    // The names of the buttons that answer the back key, the first the most wanted. The back key
    // taps the active, interactable button of the earliest name that a tap on its centre would
    // reach (a panel over it hides it), the frontmost of that name. False when there is none.
    void setBackButtons(std::vector<std::string> names) { backButtons_ = std::move(names); }
    bool pressBack();
    // Places every element and rebuilds the drawing list; runs before every press and draw.
    void layout();
    // The graphics of the last layout in drawing order (valid until objects change).
    const std::vector<DrawItem>& drawList() const { return drawList_; }
    // The topmost raycast-target graphic at a screen point, and the element that takes a press
    // there (a non-interactable one included); null when nothing is hit. Both lay out first.
    UiGraphic* graphicAt(Vec2 screen);
    UiSelectable* selectableAt(Vec2 screen);

    SceneObject* selectedObject() const { return selected_.get(); }
    void setSelectedObject(SceneObject* o) { selected_ = o ? o->handle() : Handle<SceneObject>(); }
    UiInputField* focusedField() const;
    void setFocus(UiInputField* field);
    void clearFocus(UiInputField* field);

    // Measures texts in the game's font, in canvas units at a font size.
    TextMeasure& textMeasure() { return measure_; }

  private:
    // What an element passes on to its children.
    struct Inherited {
        bool clipped = false;
        Rect clip;
        float alpha = 1;
        bool hittable = true;
        bool disabled = false;  // under a non-interactable button, field or scroll bar
    };
    void visit(SceneObject& o, const Affine2& parentToScreen, const Rect& parentRect, Inherited in);
    static void place(SceneObject& o, const Affine2& parentToScreen, const Rect& parentRect,
                      Affine2& m, Rect& own);
    void onPointer(const PointerEvent& e);
    void onKeyboard(const SDL_Event& e);
    static UiSelectable* selectableFor(UiGraphic* g);
    UiGraphic* hit(Vec2 screen) const;

    void draw(RenderDevice& device);
    void drawImage(RenderDevice& device, const DrawItem& item, const UiImage& image);
    void drawText(RenderDevice& device, const DrawItem& item, const UiText& text);

    // The render device's fonts, as the text layout asks for them.
    struct DeviceMeasure : TextMeasure {
        VideoSystem& video;
        explicit DeviceMeasure(VideoSystem& v) : video(v) {}
        float width(const std::string& utf8, int size, bool bold) override;
        float lineHeight(int size, bool bold) override;
    };

    Engine& engine_;
    VideoSystem& video_;
    DeviceMeasure measure_;
    int pointerListener_ = 0, keyboardListener_ = 0, drawer_ = 0;
    std::vector<DrawItem> drawList_;
    std::map<int64_t, Handle<UiSelectable>> pressedBy_;
    Handle<SceneObject> selected_;
    Handle<UiInputField> focused_;
    std::vector<std::string> backButtons_;
};

}  // namespace engine
