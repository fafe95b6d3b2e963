// Drawing of the interface through the render device.
#include <cmath>

#include "platform/render/text_cache.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_system.h"

namespace engine {

float UiSystem::DeviceMeasure::width(const std::string& utf8, int size, bool bold) {
    return static_cast<float>(video.device().text().measure(utf8, size, bold, 0).x);
}

// The sample pairs a tall letter with one that hangs below the baseline. If it measures no height,
// the line height is estimated from the font size: 28 gives about 32.8.
float UiSystem::DeviceMeasure::lineHeight(int size, bool bold) {
    SDL_Point p = video.device().text().measure("Ay", size, bold, 0);
    return p.y > 0 ? static_cast<float>(p.y) : size * 1.17f;
}

void UiSystem::draw(RenderDevice& device) {
    layout();
    for (const DrawItem& item : drawList_) {
        // Skips invisible items before the clip is pushed, so each push below still meets its pop.
        if (item.color.a <= 0) continue;
        if (item.clipped)
            device.pushClip(
                {item.clip.min.x, item.clip.min.y, item.clip.size().x, item.clip.size().y});
        if (auto* img = dynamic_cast<const UiImage*>(item.graphic))
            drawImage(device, item, *img);
        else if (auto* text = dynamic_cast<const UiText*>(item.graphic))
            drawText(device, item, *text);
        if (item.clipped) device.popClip();
    }
}

void UiSystem::drawImage(RenderDevice& device, const DrawItem& item, const UiImage& image) {
    // A texture set directly on the image wins; the picture name is looked up only without one.
    // With neither, the shape is drawn in plain colour.
    std::shared_ptr<Texture> texture = image.texture();
    if (!texture && !image.picture().empty())
        texture = Texture::load(engine_.resources(), image.picture());
    if (item.greyed && texture) texture = texture->greyscale();
    Rect r = item.rect;
    // Shrinks the rectangle to the picture's proportions and keeps it centred. A 200 x 100 picture
    // in a 300 x 100 area has aspect 2 against 3, so it becomes 200 wide with 50 free on each
    // side.
    if (image.preserveAspect() && texture && texture->width() > 0 && texture->height() > 0) {
        Vec2 s = r.size();
        float aspect = static_cast<float>(texture->width()) / texture->height();
        Vec2 fit = s.x / s.y > aspect ? Vec2{s.y * aspect, s.y} : Vec2{s.x, s.x / aspect};
        r = {r.center() - fit * 0.5f, r.center() + fit * 0.5f};
    }
    Vec2 pictureSize =
        texture ? Vec2{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                : Vec2{};
    std::vector<UiVertex> geometry = image.geometry(r, pictureSize);
    if (geometry.empty()) return;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(geometry.size());
    // The geometry is a plain triangle list, three vertices per triangle with none shared, so the
    // indices just count up.
    for (const UiVertex& v : geometry) {
        indices.push_back(static_cast<int>(vertices.size()));
        vertices.push_back(makeVertex(item.toScreen.apply(v.position), item.color, v.uv));
    }
    device.drawTrianglesDirect(texture.get(), vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
}

void UiSystem::drawText(RenderDevice& device, const DrawItem& item, const UiText& text) {
    const Affine2& m = item.toScreen;
    // The square root of the determinant is the average scale: an even 1.5 gives 1.5, while 2 by 3
    // gives about 2.45. fabs covers mirrored transforms, and a scale near zero draws nothing.
    float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (scale <= 1e-4f) return;
    // The layout is made in the rectangle's own units and only the font size is scaled afterwards,
    // so line breaks do not change with the size on screen.
    TextLayout l = text.layout(item.rect.size(), measure_);
    TextStyle style;
    style.size = l.size * scale;
    style.color = item.color;
    style.bold = text.bold();
    style.rotation = std::atan2(m.b, m.a) * kRadToDeg;
    Color shadow = text.shadowColor();
    if (shadow.a > 0) {
        // The shadow fades and greys with the label itself.
        float fade = text.color().a > 0 ? item.color.a / text.color().a : 0;
        TextStyle under = style;
        // If the label's own alpha is 0.8 and the item is drawn at 0.4, fade is 0.5 and a shadow
        // of alpha 0.6 is drawn at 0.3.
        under.color = {shadow.r, shadow.g, shadow.b, shadow.a * fade};
        Vec2 off = text.shadowOffset();
        // All shadow lines come before the label's lines, so no shadow covers text. The offset is
        // added before the transform and so scales and turns with the label.
        for (size_t i = 0; i < l.lines.size(); ++i)
            device.drawText(l.lines[i].text, m.apply(text.linePosition(l, i, item.rect) + off),
                            under);
    }
    for (size_t i = 0; i < l.lines.size(); ++i)
        device.drawText(l.lines[i].text, m.apply(text.linePosition(l, i, item.rect)), style);

    // The caret of a focused field blinks twice a second.
    int caret = text.caret();
    if (caret < 0 || std::fmod(engine_.time().unscaledTime(), 1.0) >= 0.5) return;
    // Finds the last line that starts at or before the caret. With starts 0, 12 and 20, caret 12
    // belongs to the second line, not to the end of the first.
    size_t line = 0;
    while (line + 1 < l.lines.size() && l.lines[line + 1].start <= static_cast<size_t>(caret))
        ++line;
    Vec2 at{item.rect.min.x, item.rect.max.y};
    float x = 0;
    if (!l.lines.empty()) {
        at = text.linePosition(l, line, item.rect);
        size_t from = l.lines[line].start;
        // Limits the caret to the line's own text: caret 15 on a line that starts at 12 with only
        // 2 bytes stays behind the second byte.
        size_t n = std::min(static_cast<size_t>(caret) - from, l.lines[line].text.size());
        x = measure_.width(l.lines[line].text.substr(0, n), l.size, text.bold());
    } else if (text.alignment() == TextAlignment::MiddleLeft ||
               text.alignment() == TextAlignment::MiddleCenter ||
               text.alignment() == TextAlignment::MiddleRight) {
        // An empty text has no line to take the position from. at.y is the caret's top, so half a
        // line above the middle centres it.
        at.y = item.rect.center().y + l.lineHeight / 2;
    }
    // At least 2 units wide: size 24 would give 1.92, while size 50 gives 4.
    float w = std::max(2.0f, l.size * 0.08f);
    Vec2 corners[4] = {m.apply({at.x + x, at.y}), m.apply({at.x + x + w, at.y}),
                       m.apply({at.x + x + w, at.y - l.lineHeight}),
                       m.apply({at.x + x, at.y - l.lineHeight})};
    device.drawQuad(nullptr, corners, item.color);
}

}  // namespace engine
