#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/text_anchor.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_rect.h"

namespace engine {

// Something an interface element shows. A graphic that is a raycast target takes the pointer:
// it stops presses from reaching what lies below it and hands them to the nearest button, field
// or scroll bar on its own object or above it.
class UiGraphic : public Component {
  public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

  protected:
    Color color_;
    bool raycastTarget_ = true;
};

struct UiVertex {
    Vec2 position;  // in the element's frame
    Vec2 uv;        // 0..1 over the picture
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A picture (by resource path, "Ui/level" -> Resources/Ui/level.png) tinted with a colour; with
// no picture, a plain rectangle of the colour. A fill shows only part of it: horizontal (origin
// 0 from the left, 1 from the right), vertical (0 from the bottom, 1 from the top) or radial
// (origin 0 bottom, 1 right, 2 top, 3 left; clockwise unless turned off).
class UiImage : public UiGraphic {
  public:
    std::unique_ptr<Component> clone() const override { return std::make_unique<UiImage>(*this); }

    const std::string& picture() const { return picture_; }
    void setPicture(std::string path) {
        picture_ = std::move(path);
        texture_.reset();
    }
    // A picture made by code; it replaces the one named by path.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }

    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m, int origin = 0) {
        fillMethod_ = m;
        fillOrigin_ = origin;
    }
    int fillOrigin() const { return fillOrigin_; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = clamp01(f); }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; }
    // Shows the picture at its own shape, as large as fits, centred in the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }
    // Nine-slice stretching: a band of this many picture pixels along each edge keeps its size
    // (one pixel per canvas unit, shrunk where the rectangle is too small for two bands) while
    // the middle stretches, so rounded corners and borders stay round at any size. 0 stretches
    // the whole picture.
    float sliceBorder() const { return sliceBorder_; }
    void setSliceBorder(float pixels) { sliceBorder_ = pixels > 0 ? pixels : 0; }

    // The triangles that show the image in the given rectangle, three vertices each. A sliced
    // image needs the picture's size in pixels; without it the picture is stretched whole.
    std::vector<UiVertex> geometry(const Rect& r, Vec2 pictureSize = {}) const;

  private:
    std::string picture_;
    std::shared_ptr<Texture> texture_;
    FillMethod fillMethod_ = FillMethod::None;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float sliceBorder_ = 0;
};

// Interface texts align the same way world texts anchor.
using TextAlignment = TextAnchor;

// Measures text in the game's font (DejaVu Sans), in canvas units at a font size.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual float width(const std::string& utf8, int size, bool bold) = 0;
    virtual float lineHeight(int size, bool bold) = 0;
};

struct TextLine {
    std::string text;
    size_t start = 0;  // byte offset of the line in the whole text
    float width = 0;
};
struct TextLayout {
    int size = 0;
    float lineHeight = 0;
    std::vector<TextLine> lines;
};

// A label: UTF-8 text (Turkish letters included) in DejaVu Sans at a size in canvas units, a
// colour, an alignment in its rectangle, wrapping at word gaps, and an optional best fit that
// shrinks the size (down to a minimum) until the text fits the rectangle. Labels do not take the
// pointer unless made raycast targets.
class UiText : public UiGraphic {
  public:
    UiText() {
        color_ = {0.2f, 0.2f, 0.2f, 1};
        raycastTarget_ = false;
    }
    std::unique_ptr<Component> clone() const override { return std::make_unique<UiText>(*this); }

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int s) { fontSize_ = s < 1 ? 1 : s; }
    bool bold() const { return bold_; }
    void setBold(bool on) { bold_ = on; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment a) { alignment_ = a; }
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    // Best fit: the largest size from maxSize down to minSize at which the text fits.
    void setBestFit(bool on, int minSize = 10, int maxSize = 40);
    bool bestFit() const { return bestFit_; }
    // A drop shadow drawn under the letters, `offset` canvas units away (y up); transparent for
    // none. Light letters on a bright button read better with one.
    Color shadowColor() const { return shadowColor_; }
    Vec2 shadowOffset() const { return shadowOffset_; }
    void setShadow(Color color, Vec2 offset = {0, -2}) {
        shadowColor_ = color;
        shadowOffset_ = offset;
    }

    // The lines and size the text takes in a rectangle of the given size.
    TextLayout layout(Vec2 area, TextMeasure& measure) const;
    // Where line i starts (its left end and its baseline-less top) in the element's frame.
    Vec2 linePosition(const TextLayout& l, size_t i, const Rect& r) const;

    // The caret of a focused input field, as a byte offset into the text; -1 for none.
    int caret() const { return caret_; }
    void setCaret(int byteOffset) { caret_ = byteOffset; }

  private:
    std::string text_;
    int fontSize_ = 28;
    bool bold_ = false;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    bool wrap_ = true;
    bool bestFit_ = false;
    int minSize_ = 10, maxSize_ = 40;
    int caret_ = -1;
    Color shadowColor_{0, 0, 0, 0};
    Vec2 shadowOffset_{0, -2};
    TextLayout shape(Vec2 area, TextMeasure& measure) const;
    // The last layout, reused while nothing that shapes it changes.
    struct Cached {
        std::string text;
        Vec2 area{-1, -1};
        int size = 0, minSize = 0, maxSize = 0;
        bool bold = false, wrap = false, bestFit = false;
        TextMeasure* measure = nullptr;
        TextLayout layout;
    };
    mutable Cached cache_;
};

}  // namespace engine
