/*
 * Projects a text's position to pixels and has the device draw it at the pixel height its world
 * size gives at that depth.
 */
#include "platform/render/text_mesh.h"

#include <cmath>

#include "platform/core/scene_object.h"

namespace engine {

float TextMesh::lineHeight() const {
    float size = characterSize * static_cast<float>(fontSize > 0 ? fontSize : 10) / 10.0f;
    // The absolute value keeps the height positive under a mirrored scale.
    return size * std::abs(gameObject().lossyScale().y);
}

void TextMesh::draw(RenderContext& ctx) {
    if (text.empty() || color.a <= 0) return;
    Vec3 pos = gameObject().position();
    float pixels = lineHeight() * ctx.view.scaleAt(pos.z - ctx.view.eye.z);
    // Glyphs smaller than a pixel or larger than the screen are not worth rasterising.
    if (pixels < 1 || pixels > ctx.view.pixels.y * 2) return;
    Vec2 p = ctx.view.toPixel(pos);
    // The position may lie up to one screen outside, as the text can still reach in from there.
    if (p.x < -ctx.view.pixels.x || p.x > 2 * ctx.view.pixels.x || p.y < -ctx.view.pixels.y ||
        p.y > 2 * ctx.view.pixels.y)
        return;
    TextStyle style;
    style.size = pixels;
    style.color = color;
    style.bold = bold;
    // Relies on the enum's order, three columns per row: LowerCenter is 7, so 7 % 3 = 1 gives
    // Center and 7 / 3 = 2 gives Bottom.
    int a = static_cast<int>(anchor);
    style.align =
        a % 3 == 0 ? TextAlign::Left : (a % 3 == 1 ? TextAlign::Center : TextAlign::Right);
    style.baseline =
        a / 3 == 0 ? TextBaseline::Top : (a / 3 == 1 ? TextBaseline::Middle : TextBaseline::Bottom);
    style.rotation = -gameObject().rotation();
    ctx.device.drawText(text, p, style);
}

}  // namespace engine
