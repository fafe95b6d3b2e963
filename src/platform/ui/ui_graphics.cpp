/*
 * Turns an image into triangles and a label into measured lines. geometry() picks a quad, a fan or
 * nine slices from the fill state; the builders append vertices in the element's frame, y up, with
 * v growing downwards from the picture's top. For text, layout() answers from its cache or calls
 * shape(), which wraps each paragraph at one font size or, with best fit, at falling sizes.
 * linePosition() applies the alignment to a finished layout, so changing the alignment needs no
 * new one.
 */
#include "platform/ui/ui_graphics.h"

#include <algorithm>
#include <cmath>

namespace engine {

// ---- images -----------------------------------------------------------------------------------

static void addQuad(std::vector<UiVertex>& out, const Rect& r, const Rect& full) {
    // Texture coordinates come from `full`, so a partial fill crops the picture instead of
    // squeezing it. `full` must not be empty; geometry() checks that first.
    auto vertex = [&](float x, float y) {
        Vec2 s = full.size();
        return UiVertex{{x, y}, {(x - full.min.x) / s.x, (full.max.y - y) / s.y}};
    };
    UiVertex a = vertex(r.min.x, r.min.y), b = vertex(r.max.x, r.min.y);
    UiVertex c = vertex(r.max.x, r.max.y), d = vertex(r.min.x, r.max.y);
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Where a ray from the centre of the square [-1, 1]^2 at the given angle leaves it. Radial fills
// sweep the angle in this square and stretch it onto the rectangle, so the covered share of the
// picture equals the fill amount whatever the rectangle's shape.
static Vec2 squareEdge(float angle) {
    Vec2 d{std::cos(angle), std::sin(angle)};
    // Scales the larger component to 1: at 30 degrees (0.87, 0.5) becomes (1, 0.58). It is at
    // least 0.7 at any angle, so this cannot divide by zero.
    return d * (1 / std::max(std::fabs(d.x), std::fabs(d.y)));
}

static void addRadial(std::vector<UiVertex>& out, const Rect& r, int origin, float amount,
                      bool clockwise) {
    const float turn = 2 * kPi;
    static const float kOriginAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};
    float start = kOriginAngles[std::clamp(origin, 0, 3)];
    float sweep = amount * turn;
    float dir = clockwise ? -1.0f : 1.0f;
    // Offsets along the sweep at which the boundary turns a corner, then the sweep's end.
    std::vector<float> steps{0};
    for (float phi : {kPi / 4, 3 * kPi / 4, 5 * kPi / 4, 7 * kPi / 4}) {
        // How far along the sweep this corner lies, within one turn. phi - start can reach 9/4 pi,
        // so two turns are added to keep fmod's input positive. A quarter clockwise from the
        // bottom (start -pi/2, sweep pi/2) meets only the corner at 5/4 pi, at delta pi/4, and
        // gives two triangles.
        float delta = std::fmod(dir * (phi - start) + 2 * turn, turn);
        if (delta > 1e-5f && delta < sweep - 1e-5f) steps.push_back(delta);
    }
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);
    Vec2 c = r.center(), h = r.size() * 0.5f;
    auto vertex = [&](Vec2 q) {
        return UiVertex{{c.x + q.x * h.x, c.y + q.y * h.y}, {(q.x + 1) / 2, (1 - q.y) / 2}};
    };
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        Vec2 q0 = squareEdge(start + dir * steps[i]);
        Vec2 q1 = squareEdge(start + dir * steps[i + 1]);
        out.insert(out.end(), {vertex({0, 0}), vertex(q0), vertex(q1)});
    }
}

// Nine quads: the corners keep `border` canvas units (and `uvBorder` of the picture), the edges
// stretch along their length, the middle both ways.
static void addSliced(std::vector<UiVertex>& out, const Rect& r, Vec2 border, Vec2 uvBorder) {
    const float xs[4] = {r.min.x, r.min.x + border.x, r.max.x - border.x, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + border.y, r.max.y - border.y, r.max.y};
    const float us[4] = {0, uvBorder.x, 1 - uvBorder.x, 1};
    const float vs[4] = {1, 1 - uvBorder.y, uvBorder.y, 0};  // v = 0 at the picture's top row
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            UiVertex a{{xs[i], ys[j]}, {us[i], vs[j]}}, b{{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}};
            UiVertex c{{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}};
            UiVertex d{{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}};
            out.insert(out.end(), {a, b, c, a, c, d});
        }
}

std::vector<UiVertex> UiImage::geometry(const Rect& r, Vec2 pictureSize) const {
    std::vector<UiVertex> out;
    Vec2 s = r.size();
    if (s.x <= 0 || s.y <= 0) return out;
    float f = fillMethod_ == FillMethod::None ? 1.0f : fillAmount_;
    if (f <= 0) return out;
    // Slicing needs a full fill and some picture left between the bands; a part-filled image goes
    // on to the switch and is stretched.
    if (sliceBorder_ > 0 && f >= 1 && pictureSize.x > 2 * sliceBorder_ &&
        pictureSize.y > 2 * sliceBorder_) {
        // Shrinks the bands until two fit each way: border 16 in a rectangle 20 wide and taller
        // gives 20 / 32 = 0.625, so bands of 10. The uv border stays unshrunk, so corners scale
        // down without being cropped.
        float fit = std::min({1.0f, s.x / (2 * sliceBorder_), s.y / (2 * sliceBorder_)});
        float b = sliceBorder_ * fit;
        addSliced(out, r, {b, b}, {sliceBorder_ / pictureSize.x, sliceBorder_ / pictureSize.y});
        return out;
    }
    switch (fillMethod_) {
        case FillMethod::None:
            addQuad(out, r, r);
            break;
        case FillMethod::Horizontal: {
            Rect part = r;
            // With origin 1 and f = 0.25, a rectangle from 0 to 100 keeps 75 to 100. Other origin
            // values fill from the left.
            if (fillOrigin_ == 1)
                part.min.x = r.max.x - s.x * f;
            else
                part.max.x = r.min.x + s.x * f;
            addQuad(out, part, r);
            break;
        }
        case FillMethod::Vertical: {
            Rect part = r;
            if (fillOrigin_ == 1)
                part.min.y = r.max.y - s.y * f;
            else
                part.max.y = r.min.y + s.y * f;
            addQuad(out, part, r);
            break;
        }
        case FillMethod::Radial360:
            if (f >= 1)
                addQuad(out, r, r);
            else
                addRadial(out, r, fillOrigin_, f, fillClockwise_);
            break;
    }
    return out;
}

// ---- texts ------------------------------------------------------------------------------------

void UiText::setBestFit(bool on, int minSize, int maxSize) {
    bestFit_ = on;
    // Keeps 1 <= minSize_ <= maxSize_ for the countdown in shape(); (20, 10) becomes 20 to 20.
    minSize_ = std::max(1, minSize);
    maxSize_ = std::max(minSize_, maxSize);
}

// Greedy wrapping at spaces; a word longer than the line stays whole on its own line.
static void wrapParagraph(const std::string& text, size_t p0, size_t p1, float maxWidth, int size,
                          bool bold, bool wrap, TextMeasure& m, TextLayout& out) {
    auto emit = [&](size_t a, size_t b) {
        std::string s = text.substr(a, b - a);
        float w = m.width(s, size, bold);
        out.lines.push_back({std::move(s), a, w});
    };
    if (!wrap) return emit(p0, p1);
    size_t lineStart = p0, pos = p0;
    size_t lastGood = std::string::npos;
    for (;;) {
        size_t e = text.find(' ', pos);
        if (e == std::string::npos || e > p1) e = p1;
        std::string candidate = text.substr(lineStart, e - lineStart);
        // While lastGood is npos the line has no word yet, so the first is taken at any width and
        // the loop moves on. With room for five equal letters, "aa bb cc" gives "aa bb", then "cc"
        // from byte 6; the space between them is dropped.
        if (lastGood == std::string::npos || m.width(candidate, size, bold) <= maxWidth + 0.01f) {
            lastGood = e;
            if (e == p1) return emit(lineStart, e);
            pos = e + 1;
            continue;
        }
        emit(lineStart, lastGood);
        lineStart = lastGood + 1;
        pos = lineStart;
        lastGood = std::string::npos;
    }
}

TextLayout UiText::layout(Vec2 area, TextMeasure& m) const {
    Cached& c = cache_;
    // The measure is compared by address, so one object must keep giving the same widths. A new
    // property that shapes text belongs in this test and, in the order of Cached's fields, in the
    // assignment below.
    if (c.measure == &m && c.text == text_ && c.area == area && c.size == fontSize_ &&
        c.minSize == minSize_ && c.maxSize == maxSize_ && c.bold == bold_ && c.wrap == wrap_ &&
        c.bestFit == bestFit_)
        return c.layout;
    c = {text_, area, fontSize_, minSize_, maxSize_, bold_, wrap_, bestFit_, &m, shape(area, m)};
    return c.layout;
}

TextLayout UiText::shape(Vec2 area, TextMeasure& m) const {
    auto build = [&](int size) {
        TextLayout l;
        l.size = size;
        l.lineHeight = m.lineHeight(size, bold_);
        size_t p0 = 0;
        for (;;) {
            size_t p1 = text_.find('\n', p0);
            if (p1 == std::string::npos) p1 = text_.size();
            wrapParagraph(text_, p0, p1, area.x, size, bold_, wrap_, m, l);
            if (p1 >= text_.size()) break;
            p0 = p1 + 1;
        }
        return l;
    };
    if (!bestFit_) return build(fontSize_);
    for (int size = maxSize_; size > minSize_; --size) {
        TextLayout l = build(size);
        bool fits = l.lines.size() * l.lineHeight <= area.y + 0.01f;
        // Widths count even when wrapping, since a word wider than the area stays whole.
        for (auto& line : l.lines)
            fits = fits && line.width <= area.x + 0.01f;
        if (fits) return l;
    }
    return build(minSize_);
}

Vec2 UiText::linePosition(const TextLayout& l, size_t i, const Rect& r) const {
    int a = static_cast<int>(alignment_);
    // Relies on the anchor values running left, centre, right through the upper, middle and lower
    // rows: 5 is column 2, row 1.
    int column = a % 3, row = a / 3;
    float w = i < l.lines.size() ? l.lines[i].width : 0;
    float x = column == 0 ? r.min.x : column == 1 ? r.center().x - w / 2 : r.max.x - w;
    float block = l.lines.size() * l.lineHeight;
    float top = row == 0 ? r.max.y : row == 1 ? r.center().y + block / 2 : r.min.y + block;
    return {x, top - i * l.lineHeight};
}

}  // namespace engine
