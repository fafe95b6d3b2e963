/*
 * Cuts textures into rectangles measured in world units and draws them as textured quads. A sprite
 * turns its pixel rectangle into a size and texture coordinates; the renderer passes the corners
 * through its object's transform, projects them to pixels and hands both sets to the device. Both
 * sets run lower left, lower right, upper right, upper left, and the flips rely on that shared
 * order.
 */
#include "platform/render/sprite.h"

#include <algorithm>

#include "platform/core/resources.h"
#include "platform/core/scene_object.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, float ppu, Vec2 pivot) {
    // The size is read before the pointer is moved on; after the move it would always come out as
    // zero.
    SDL_Rect r{0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0};
    return region(std::move(texture), r, ppu, pivot);
}

std::shared_ptr<Sprite> Sprite::region(std::shared_ptr<Texture> texture, SDL_Rect rect, float ppu,
                                       Vec2 pivot) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->rect = rect;
    // `size()` divides by this value, so zero or less becomes 100.
    s->pixelsPerUnit = ppu > 0 ? ppu : 100;
    s->pivot = pivot;
    return s;
}

std::shared_ptr<Sprite> Sprite::load(Resources& resources, std::string_view path) {
    if (!resources.hasLoader<Sprite>()) {
        resources.registerLoader<Sprite>([](Resources& r, const std::string& p) {
            auto tex = Texture::load(r, p);
            // The placeholder is 8 x 8 pixels, so 8 per unit shows it 1 x 1 unit large, against
            // 0.08 at 100.
            auto s = create(tex);
            // The placeholder is tiny; show it the size of a small sprite.
            if (tex && tex->missing()) s->pixelsPerUnit = 8;
            return s;
        });
    }
    return resources.load<Sprite>(path);
}

Vec2 Sprite::size() const {
    return {static_cast<float>(rect.w) / pixelsPerUnit, static_cast<float>(rect.h) / pixelsPerUnit};
}

void Sprite::uvs(Vec2 out[4]) const {
    // Without a texture the divisor is 1, which avoids dividing by zero. In a texture 64 wide, a
    // region at x 16 with width 32 gets u from 0.25 to 0.75.
    float tw = texture && texture->width() > 0 ? static_cast<float>(texture->width()) : 1;
    float th = texture && texture->height() > 0 ? static_cast<float>(texture->height()) : 1;
    float u0 = rect.x / tw, u1 = (rect.x + rect.w) / tw;
    float v0 = rect.y / th, v1 = (rect.y + rect.h) / th;
    // Lower left, lower right, upper right, upper left (v runs down the picture).
    out[0] = {u0, v1};
    out[1] = {u1, v1};
    out[2] = {u1, v0};
    out[3] = {u0, v0};
}

void SpriteRenderer::worldCorners(Vec3 out[4]) const {
    const SceneObject& o = gameObject();
    Vec2 sz = sprite ? sprite->size() : Vec2{};
    Vec2 pv = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    // Puts the pivot at the local origin: a 2 x 1 sprite with pivot (0.5, 0) spans x -1..1 and y
    // 0..1.
    float x0 = -pv.x * sz.x, x1 = x0 + sz.x, y0 = -pv.y * sz.y, y1 = y0 + sz.y;
    Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    float z = o.position().z;
    for (int i = 0; i < 4; ++i)
        out[i] = Vec3(o.transformPoint(local[i]), z);
}

Vec3 SpriteRenderer::boundsMin() const {
    Vec3 c[4];
    worldCorners(c);
    // Rotation or a negative scale can make any corner the lowest, so all four are compared.
    return {std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
            c[0].z};
}

Vec3 SpriteRenderer::boundsMax() const {
    Vec3 c[4];
    worldCorners(c);
    return {std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y}),
            c[0].z};
}

Vec2 SpriteRenderer::worldSize() const {
    // Measures the upright box around the corners, so a 1 x 1 sprite turned by 45 degrees gives
    // about 1.41 each way.
    Vec3 lo = boundsMin(), hi = boundsMax();
    return {hi.x - lo.x, hi.y - lo.y};
}

void SpriteRenderer::draw(RenderContext& ctx) {
    if (!sprite || !sprite->texture || color.a <= 0) return;
    Vec3 w[4];
    worldCorners(w);
    Vec2 p[4];
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
        p[i] = ctx.view.toPixel(w[i]);
        minX = std::min(minX, p[i].x), maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y), maxY = std::max(maxY, p[i].y);
    }
    if (maxX < 0 || maxY < 0 || minX > ctx.view.pixels.x || minY > ctx.view.pixels.y) return;
    Vec2 uv[4];
    sprite->uvs(uv);
    // Flips swap texture coordinates only; corners and bounds stay put, even with the pivot off
    // centre.
    if (flipX) std::swap(uv[0], uv[1]), std::swap(uv[3], uv[2]);
    if (flipY) std::swap(uv[0], uv[3]), std::swap(uv[1], uv[2]);
    ctx.device.drawQuad(sprite->texture.get(), p, color, uv);
}

}  // namespace engine
