/*
 * Edits one UTF-8 string at a byte caret and mirrors it into a label. Presses, typed text and keys
 * change text_ and caret_, then refresh() copies them to the label and switches the placeholder;
 * handlers run after that. typeText() and pressKey() do nothing until focus() has registered the
 * field with UiSystem, and endEdit() undoes that. The caret must stay between 0 and the text's
 * size and on a letter boundary, so it moves by previousLetter() and nextLetter(), not by single
 * bytes.
 */
#include "platform/ui/ui_input_field.h"

#include <cmath>

#include "platform/core/clone_map.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_system.h"

namespace engine {

namespace {

// UTF-8 bytes after the first of a letter have the form 10xxxxxx; 0xA9, the second byte of "é", is
// one.
bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

size_t previousLetter(const std::string& s, size_t at) {
    if (at == 0) return 0;
    size_t i = at - 1;
    while (i > 0 && continuation(static_cast<unsigned char>(s[i])))
        --i;
    return i;
}

size_t nextLetter(const std::string& s, size_t at) {
    if (at >= s.size()) return s.size();
    size_t i = at + 1;
    while (i < s.size() && continuation(static_cast<unsigned char>(s[i])))
        ++i;
    return i;
}

// Counts code points, so a combining mark counts as a letter of its own.
size_t letterCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!continuation(c)) ++n;
    return n;
}

}  // namespace

std::unique_ptr<Component> UiInputField::clone() const {
    auto copy = std::make_unique<UiInputField>(*this);
    // UiSystem gave the focus to the original; a copy that kept the flag would take keys without
    // being registered.
    copy->focused_ = false;
    return copy;
}

void UiInputField::visitReferences(CloneMap& map) {
    map(textComponent_);
    map(placeholder_);
}

void UiInputField::awake() {
    // By default the text shows in the child "Text", else in the first label below that is not
    // the placeholder.
    if (!textComponent_) {
        if (SceneObject* c = gameObject().findChild("Text"))
            if (auto* t = c->getComponent<UiText>()) textComponent_ = t->handle<UiText>();
    }
    for (int i = 0; i < gameObject().childCount() && !textComponent_; ++i) {
        SceneObject* c = gameObject().child(i);
        if (c == placeholder_.get()) continue;
        if (auto* t = c->getComponentInChildren<UiText>(true)) textComponent_ = t->handle<UiText>();
    }
    // Shows text that was set before the label was found.
    refresh();
}

// Hiding a field ends its edit; destroying it only lets go of the keyboard (the handlers may
// belong to objects that go with it).
void UiInputField::onDisable() {
    UiSelectable::onDisable();
    if (gameObject().inScene()) {
        endEdit();
    } else if (focused_) {
        focused_ = false;
        UiSystem::of(engine()).clearFocus(this);
    }
}

void UiInputField::setText(std::string t) {
    // Equal text raises no event and leaves the caret alone, so a handler that sets the same text
    // again does not loop.
    if (t == text_) return;
    setTextWithoutNotify(std::move(t));
    onValueChanged.invoke(text_);
}

void UiInputField::setTextWithoutNotify(std::string t) {
    // Text set by code is not checked against contentType or characterLimit. The old caret may not
    // fit the new text, so it moves to the end.
    text_ = std::move(t);
    caret_ = static_cast<int>(text_.size());
    refresh();
}

void UiInputField::setTextComponent(UiText* t) {
    textComponent_ = t ? t->handle<UiText>() : Handle<UiText>();
    refresh();
}

void UiInputField::setPlaceholder(SceneObject* o) {
    placeholder_ = o ? o->handle() : Handle<SceneObject>();
    refresh();
}

void UiInputField::focus() {
    if (focused_ || !object() || !interactable()) return;
    UiSystem::of(engine()).setFocus(this);
    focused_ = true;
    caret_ = static_cast<int>(text_.size());
    refresh();
}

void UiInputField::endEdit() {
    if (!focused_) return;
    // Cleared first, so a nested endEdit() returns at once and a handler sees the edit as over.
    focused_ = false;
    if (object()) UiSystem::of(engine()).clearFocus(this);
    refresh();
    onEndEdit.invoke(text_);
}

void UiInputField::pressed(const PointerEvent& e, Vec2, bool) {
    // focus() puts the caret at the end, so it must come before the placement; if there is no
    // label to measure, the caret stays there.
    focus();
    placeCaretAt(e.position);
    refresh();
}

// Puts the caret at the letter gap nearest to a point on the screen (the first line of text).
void UiInputField::placeCaretAt(Vec2 screen) {
    UiText* t = textComponent_.get();
    auto* rt = t ? t->gameObject().getComponent<RectTransform>() : nullptr;
    if (!rt || text_.empty()) return;
    Vec2 local = rt->toScreen().inverse().apply(screen);
    TextMeasure& m = UiSystem::of(engine()).textMeasure();
    TextLayout l = t->layout(rt->rect().size(), m);
    if (l.lines.empty()) return;
    float x0 = t->linePosition(l, 0, rt->rect()).x;
    const std::string& line = l.lines[0].text;
    size_t best = 0;
    float bestDistance = 1e30f;
    // Tries each gap, the end included. With gaps at 0, 10 and 20 and a press at 14, the distances
    // are 14, 4 and 6, so the second wins; a tie keeps the left one. Widths use l.size because
    // best fit may have changed the font size.
    for (size_t i = 0;; i = nextLetter(line, i)) {
        float d = std::fabs(x0 + m.width(line.substr(0, i), l.size, t->bold()) - local.x);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
        if (i >= line.size()) break;
    }
    caret_ = static_cast<int>(l.lines[0].start + best);
}

bool UiInputField::accepts(const std::string& current, size_t at, char32_t c) const {
    if (c < 0x20) return false;
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            return (c >= '0' && c <= '9') ||
                   (c == '-' && at == 0 && current.find('-') == std::string::npos);
        case ContentType::DecimalNumber:
            if (c >= '0' && c <= '9') return true;
            if (c == '-') return at == 0 && current.find('-') == std::string::npos;
            return c == '.' && current.find('.') == std::string::npos;
    }
    return false;
}

void UiInputField::typeText(const std::string& utf8) {
    if (!focused_) return;
    std::string before = text_;
    size_t i = 0;
    while (i < utf8.size()) {
        size_t j = nextLetter(utf8, i);
        std::string letter = utf8.substr(i, j - i);
        i = j;
        unsigned char lead = static_cast<unsigned char>(letter[0]);
        // Letters beyond ASCII all become 0x80, which accepts() passes for Standard and refuses
        // for numbers. In a decimal field "1,5" is stored as "1.5", and a second comma is refused
        // like a second point.
        char32_t c = lead < 0x80
                         ? (lead == ',' && contentType == ContentType::DecimalNumber ? '.' : lead)
                         : 0x80;
        if (c == '.') letter = ".";
        // The limit counts letters, not bytes, and ends the input; a refused letter is only
        // skipped, so "a1b2" in an integer field adds "12".
        if (characterLimit > 0 && static_cast<int>(letterCount(text_)) >= characterLimit) break;
        if (!accepts(text_, caret_, c)) continue;
        text_.insert(caret_, letter);
        caret_ += static_cast<int>(letter.size());
    }
    // Compared once after the loop, so a pasted run of letters raises one event.
    if (text_ != before) changed();
}

void UiInputField::pressKey(SDL_Keycode key) {
    if (!focused_) return;
    size_t at = static_cast<size_t>(caret_);
    switch (key) {
        case SDLK_BACKSPACE:
            if (at > 0) {
                // Removes the whole letter: in "aé" with the caret at 3, p is 1 and two bytes go.
                size_t p = previousLetter(text_, at);
                text_.erase(p, at - p);
                caret_ = static_cast<int>(p);
                changed();
            }
            break;
        case SDLK_DELETE:
            if (at < text_.size()) {
                text_.erase(at, nextLetter(text_, at) - at);
                changed();
            }
            break;
        case SDLK_LEFT:
            caret_ = static_cast<int>(previousLetter(text_, at));
            break;
        case SDLK_RIGHT:
            caret_ = static_cast<int>(nextLetter(text_, at));
            break;
        case SDLK_HOME:
            caret_ = 0;
            break;
        case SDLK_END:
            caret_ = static_cast<int>(text_.size());
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            endEdit();
            return;
        default:
            return;
    }
    refresh();
}

void UiInputField::changed() {
    // The label is updated first, so handlers that read it find the new text.
    refresh();
    onValueChanged.invoke(text_);
}

void UiInputField::refresh() {
    if (UiText* t = textComponent_.get()) {
        t->setText(text_);
        t->setCaret(focused_ ? caret_ : -1);
    }
    if (SceneObject* p = placeholder_.get()) p->setActive(text_.empty());
}

}  // namespace engine
