#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/core/handle.h"
#include "platform/ui/ui_graphics.h"
#include "platform/ui/ui_selectable.h"

namespace engine {

// A one-line text field. Pressing it gives it the keyboard focus (SDL text input, the on-screen
// keyboard on phones) and puts the caret at the letter gap pressed: typed text goes in there,
// Backspace and Delete remove a letter, Left, Right, Home and End move the caret, Return ends the
// edit; pressing anywhere else ends it too. Its text shows in `textComponent` (by default the first
// text below it), the `placeholder` object shows while the text is empty. onValueChanged runs on
// every change (by typing or by code; setTextWithoutNotify does not call it), onEndEdit when
// editing ends.
class UiInputField : public UiSelectable {
  public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // letters; 0 for no limit

    std::unique_ptr<Component> clone() const override;
    void visitReferences(CloneMap& map) override;
    void awake() override;
    void onDisable() override;

    const std::string& text() const { return text_; }
    void setText(std::string t);
    void setTextWithoutNotify(std::string t);
    // The caret as a byte offset into the text.
    int caret() const { return caret_; }
    bool focused() const { return focused_; }
    void focus();
    void endEdit();

    void setTextComponent(UiText* t);
    UiText* textComponent() const { return textComponent_.get(); }
    void setPlaceholder(SceneObject* o);

    // What the keyboard sends while the field has the focus.
    void typeText(const std::string& utf8);
    void pressKey(SDL_Keycode key);

  protected:
    void pressed(const PointerEvent&, Vec2, bool first) override;

  private:
    friend class UiSystem;
    bool accepts(const std::string& current, size_t at, char32_t c) const;
    void placeCaretAt(Vec2 screen);
    void changed();
    void refresh();

    std::string text_;
    int caret_ = 0;
    bool focused_ = false;
    Handle<UiText> textComponent_;
    Handle<SceneObject> placeholder_;
};

}  // namespace engine
