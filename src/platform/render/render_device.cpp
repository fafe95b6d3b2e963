/*
 * Draws triangles, rectangles, pictures and text into an in-memory image or a window. Triangles
 * end up in drawTrianglesDirect, which tries frame reuse, then the software rasterizer, then SDL
 * geometry; text becomes a quad and goes the same way. Rectangles and drawTexture go straight to
 * SDL and interrupt frame reuse first. Uploaded textures are tied to their renderer by a shared
 * life token, while the clip stack outlives a change of renderer. finishFrame settles frame reuse,
 * and readPixels does so itself.
 */
#include "platform/render/render_device.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/render/frame_reuse.h"
#include "platform/render/software_raster.h"
#include "platform/render/text_cache.h"
#include "platform/render/texture_seams.h"

namespace engine {

namespace {

// The software back end: an RGBA image and SDL's software renderer drawing into it.
class SoftwareDevice final : public RenderDevice {
  public:
    SoftwareDevice(SDL_Surface* surface, SDL_Renderer* renderer, Log& log)
        : RenderDevice(renderer, true, log), surface_(surface) {}
    ~SoftwareDevice() override {
        // The renderer draws into the surface, so it must go first. Leaving it to the base
        // destructor would be too late, as that runs after the surface is freed.
        replaceRenderer(nullptr);
        SDL_FreeSurface(surface_);
    }
    void resize(int width, int height) override {
        if (width <= 0 || height <= 0 || (width == surface_->w && height == surface_->h)) return;
        // The new surface and renderer are both made before the old ones are touched, so a failure
        // leaves the device working at its former size.
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
        if (!r) {
            if (s) SDL_FreeSurface(s);
            return;
        }
        // The old renderer is destroyed here while its surface still exists; only then may the
        // surface be freed.
        replaceRenderer(r);
        SDL_FreeSurface(surface_);
        surface_ = s;
    }

  protected:
    SDL_Surface* softwareTarget() const override { return surface_; }

  private:
    SDL_Surface* surface_;
};

class WindowDevice final : public RenderDevice {
  public:
    WindowDevice(SDL_Renderer* renderer, Log& log) : RenderDevice(renderer, false, log) {}
    ~WindowDevice() override { replaceRenderer(nullptr); }
    void present() override { SDL_RenderPresent(native()); }
};

// Compares the owners rather than addresses, as a new token could be allocated where an old one
// was. An empty or expired token matches nothing.
bool sameOwner(const std::weak_ptr<void>& a, const std::shared_ptr<int>& b) {
    return !a.expired() && !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::createSoftware(int width, int height, Log& log) {
    // A size of zero or less becomes one pixel, so there is an image to draw into.
    width = std::max(width, 1);
    height = std::max(height, 1);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        log.error(std::string("Could not create the software renderer: ") + SDL_GetError());
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_unique<SoftwareDevice>(s, r, log);
}

std::unique_ptr<RenderDevice> RenderDevice::createForWindow(SDL_Window* window, bool vsync,
                                                            Log& log) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    // The second try drops the demand for acceleration, which lets SDL settle for a software
    // driver.
    if (!r) r = SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!r) {
        log.error(std::string("Could not create the window renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<WindowDevice>(r, log);
}

RenderDevice::RenderDevice(SDL_Renderer* renderer, bool software, Log& log)
    : renderer_(renderer), software_(software), log_(log) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    text_ = std::make_unique<TextCache>(log_);
}

RenderDevice::~RenderDevice() {
    // Helpers that may hold on to the renderer go before it. Dropping the life token marks this
    // device's uploads as gone, since SDL destroys a renderer's textures along with it.
    reuse_.reset();
    text_.reset();
    life_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

void RenderDevice::replaceRenderer(SDL_Renderer* renderer) {
    // Textures uploaded to the old renderer die with it; a new life token tells them so.
    reuse_.reset();
    text_.reset();
    life_ = std::make_shared<int>(0);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = renderer;
    if (renderer_) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        text_ = std::make_unique<TextCache>(log_);
        // The clip stack is kept across the change, but a fresh renderer knows nothing of it.
        applyClip();
    }
}

int RenderDevice::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int RenderDevice::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

FrameReuse* RenderDevice::reuse() {
    // Made on first use and only for a device with a software image; a window device gets null
    // here and draws through SDL.
    if (!reuse_ && reuseOn_ && software_ && softwareTarget())
        reuse_ = std::make_unique<FrameReuse>(renderer_, softwareTarget());
    return reuse_.get();
}

void RenderDevice::setFrameReuse(bool on) {
    reuseOn_ = on;
    if (!on && reuse_) {
        // Settled before it is dropped, as is done before the pixels are read.
        reuse_->settle();
        reuse_.reset();
    }
}

double RenderDevice::redrawnShare() const {
    return reuse_ ? reuse_->redrawnShare() : 1.0;
}

void RenderDevice::finishFrame() {
    if (reuse_) reuse_->settle();
}

void RenderDevice::clear(Color color) {
    SDL_Color c = toSdlColor(color);
    if (FrameReuse* r = reuse()) {
        r->clear(c);
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    applyClip();
}

SDL_Texture* RenderDevice::nativeTexture(const Texture& texture) {
    // The upload is a cache kept inside the texture, so a texture that is const to the caller
    // still has its native fields changed.
    auto& t = const_cast<Texture&>(texture);
    if (!t.surface()) return nullptr;
    // There are three cases: an upload of ours at the current version is used as it is, one of
    // ours at an older version gets its pixels replaced, and anything else is uploaded anew.
    bool ours = t.native_ && sameOwner(t.nativeOwnerLife_, life_);
    if (ours && t.nativeVersion_ == t.version_) return t.native_;
    if (ours) {
        SDL_UpdateTexture(t.native_, nullptr, t.surface_->pixels, t.surface_->pitch);
        t.nativeVersion_ = t.version_;
        return t.native_;
    }
    // With an expired token the native texture already died with its renderer, and destroying it
    // again would be a double free. A live token means another device still holds it, so it is
    // released here; two devices taking turns with one texture upload it each time.
    if (t.native_ && !t.nativeOwnerLife_.expired()) SDL_DestroyTexture(t.native_);
    t.native_ = SDL_CreateTextureFromSurface(renderer_, t.surface_);
    if (!t.native_) {
        log_.error("Could not upload picture '" + t.name_ + "': " + SDL_GetError());
        // With the token cleared the next draw tries the upload again.
        t.nativeOwnerLife_.reset();
        return nullptr;
    }
    // The window's renderer scales pictures smoothly; the software image keeps nearest texels.
    if (!software_) SDL_SetTextureScaleMode(t.native_, SDL_ScaleModeLinear);
    t.nativeOwner_ = renderer_;
    t.nativeOwnerLife_ = life_;
    t.nativeVersion_ = t.version_;
    return t.native_;
}

// Opaque pictures drawn without translucent colours need no blending, which the software
// renderer draws several times faster; the blend mode is chosen per drawing.
void RenderDevice::drawTrianglesDirect(const Texture* texture, const Vertex* vertices,
                                       int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (texture && !texture->surface()) return;
    // A single vertex with alpha below 255 makes the whole batch blend.
    bool solid = !texture || texture->opaque();
    for (int i = 0; solid && i < vertexCount; ++i)
        solid = vertices[i].color.a == 255;
    if (FrameReuse* r = reuse()) {
        r->draw(texture, clipPixels(), !solid, vertices, vertexCount, indices, indexCount);
        return;
    }
    if (SDL_Surface* target = softwareTarget()) {
        // Straight into the image, after whatever SDL still has queued.
        SDL_RenderFlush(renderer_);
        rasterizeTriangles(target, clipPixels(), texture ? texture->surface() : nullptr, vertices,
                           vertexCount, indices, indexCount, !solid, nullptr,
                           texture && !solid ? texture->lineReach().data() : nullptr);
        return;
    }
    SDL_Texture* tex = texture ? nativeTexture(*texture) : nullptr;
    // The mode is set on each draw because the native texture is shared between draws. Without a
    // texture, SDL uses the renderer's own draw blend mode, which was set to blending when the
    // renderer was taken on.
    if (tex) SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, tex, vertices, vertexCount, indices, indexCount);
}

void RenderDevice::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                 const int* indices, int indexCount) {
    if (!texture) {
        drawTrianglesDirect(nullptr, vertices, vertexCount, indices, indexCount);
        return;
    }
    // The scratch arrays are members so their memory is reused from call to call. Only this entry
    // splits at seams; drawQuad and the particle emitter go directly to drawTrianglesDirect.
    scratchVertices_.clear();
    scratchIndices_.clear();
    splitAtTextureSeams(vertices, vertexCount, indices, indexCount, scratchVertices_,
                        scratchIndices_);
    drawTrianglesDirect(texture, scratchVertices_.data(), static_cast<int>(scratchVertices_.size()),
                        scratchIndices_.data(), static_cast<int>(scratchIndices_.size()));
}

void RenderDevice::fillRect(const RectF& rect, Color color) {
    // This draws through SDL behind the back of frame reuse, which has to be told first. It tests
    // the member instead of calling reuse(), so a fill never creates one.
    if (reuse_) reuse_->interrupt();
    SDL_Color c = toSdlColor(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
}

void RenderDevice::drawRectOutline(const RectF& rect, Color color, float t) {
    fillRect({rect.x, rect.y, rect.w, t}, color);
    fillRect({rect.x, rect.y + rect.h - t, rect.w, t}, color);
    // The sides are shortened by the thickness at both ends, so a translucent colour is not laid
    // twice on the corners: a 100 by 50 outline of thickness 2 has sides 46 high.
    fillRect({rect.x, rect.y + t, t, rect.h - 2 * t}, color);
    fillRect({rect.x + rect.w - t, rect.y + t, t, rect.h - 2 * t}, color);
}

void RenderDevice::drawQuad(const Texture* texture, const Vec2 corners[4], Color color,
                            const Vec2 uvs[4]) {
    static constexpr Vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Without coordinates the whole picture is used, with corners expected clockwise from the top
    // left.
    if (!uvs) uvs = kUvs;
    Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = makeVertex(corners[i], color, uvs[i]);
    static constexpr int kIndices[6] = {0, 1, 2, 2, 3, 0};
    drawTrianglesDirect(texture, v, 4, kIndices, 6);
}

void RenderDevice::drawTexture(const Texture& texture, const RectF& dst, const TextureDraw& o) {
    if (reuse_) reuse_->interrupt();
    SDL_Texture* tex = nativeTexture(texture);
    if (!tex) return;
    SDL_Color c = toSdlColor(o.color);
    // Colour and alpha stay on the shared native texture after a draw, so they are set afresh each
    // time, white included.
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    bool solid = c.a == 255 && texture.opaque();
    SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    // The pivot is measured from the top left of the destination, not of the screen; its default
    // is the centre.
    SDL_FPoint pivot{dst.w / 2, dst.h / 2};
    if (o.pivot) pivot = {o.pivot->x, o.pivot->y};
    int flip = (o.flipX ? SDL_FLIP_HORIZONTAL : 0) | (o.flipY ? SDL_FLIP_VERTICAL : 0);
    const SDL_Rect* src = o.source ? &*o.source : nullptr;
    SDL_RenderCopyExF(renderer_, tex, src, &d, o.rotation, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

namespace {

// Fonts are opened per whole pixel size; large and changing sizes (world texts while the camera
// zooms) are drawn from a nearby rendered size, scaled, so the caches stay small.
int fontSizeFor(float size) {
    int s = static_cast<int>(std::lround(std::clamp(size, 1.0f, 512.0f)));
    if (s <= 32) return s;
    // Above 32 the size goes to the nearest multiple of 4, halves upwards: 33 gives 32, 34 gives
    // 36 and 50 gives 52.
    return (s + 2) / 4 * 4;
}

}  // namespace

void RenderDevice::drawText(std::string_view utf8, Vec2 position, const TextStyle& style) {
    int size = fontSizeFor(style.size);
    float scale = style.size / static_cast<float>(size);
    // Wrapping happens at the rendered size, so the width is converted to it: for size 50 drawn
    // from 52, a wrap of 200 becomes 208.
    int wrap = static_cast<int>(std::lround(style.wrapWidth / scale));
    const TextCache::Line& l = text_->line(utf8, size, style.bold, wrap);
    if (!l.picture) return;
    float w = l.width * scale, h = l.height * scale;
    // The offsets run from the top left of the text box to its anchor, so subtracting them puts
    // the anchor on the given position.
    float ox = style.align == TextAlign::Left ? 0 : (style.align == TextAlign::Center ? w / 2 : w);
    float oy = style.baseline == TextBaseline::Top
                   ? 0
                   : (style.baseline == TextBaseline::Middle ? h / 2 : h);
    float x0 = position.x - ox, y0 = position.y - oy;
    // Unscaled text is moved to whole pixels so its glyphs are not smeared between them; scaled
    // text keeps its fraction and moves smoothly.
    if (scale == 1.0f) x0 = std::round(x0), y0 = std::round(y0);
    Vec2 corners[4] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
    // The turn is about the anchor position, not the middle of the text.
    if (style.rotation != 0)
        for (Vec2& c : corners)
            c = position + (c - position).rotated(style.rotation);
    drawQuad(l.picture.get(), corners, style.color);
}

Vec2 RenderDevice::measureText(std::string_view utf8, const TextStyle& style) {
    int size = fontSizeFor(style.size);
    float scale = style.size / static_cast<float>(size);
    SDL_Point p = text_->measure(utf8, size, style.bold,
                                 static_cast<int>(std::lround(style.wrapWidth / scale)));
    // Measured at the rendered size and scaled back, with the same wrap as drawText, so both agree
    // on the layout.
    return {p.x * scale, p.y * scale};
}

void RenderDevice::pushClip(const RectF& rect) {
    RectF r = rect;
    if (!clips_.empty()) {
        const RectF& c = clips_.back();
        float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
        float x1 = std::min(r.x + r.w, c.x + c.w), y1 = std::min(r.y + r.h, c.y + c.h);
        // Each entry is already cut to the one below, so the top alone is the effective clip and a
        // pop restores the former one. A 50 by 50 clip at (80, 80) inside 100 by 100 becomes 20 by
        // 20; clips that do not meet get size zero, not a negative one.
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(r);
    applyClip();
}

void RenderDevice::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

std::optional<RectF> RenderDevice::currentClip() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back();
}

SDL_Rect RenderDevice::clipPixels() const {
    if (clips_.empty()) return {0, 0, width(), height()};
    const RectF& c = clips_.back();
    // Edges round outwards so that partly covered pixels are kept: x 10.4 with width 5.2 covers
    // pixels 10 to 16, 6 wide. applyClip rounds the same way, which keeps SDL drawing and the
    // rasterizer to the same area.
    int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
    int x1 = static_cast<int>(std::ceil(c.x + c.w)), y1 = static_cast<int>(std::ceil(c.y + c.h));
    // An empty clip stays an empty rectangle here, unlike the one given to SDL in applyClip.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void RenderDevice::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const RectF& c = clips_.back();
    int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
    int x1 = static_cast<int>(std::ceil(c.x + c.w)), y1 = static_cast<int>(std::ceil(c.y + c.h));
    // An empty rectangle would switch clipping off in SDL; keep one outside the output instead.
    SDL_Rect r = (x1 > x0 && y1 > y0) ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Surface* RenderDevice::readPixels() const {
    // Frame reuse must settle before the image is read. The surface returned belongs to the
    // caller, who frees it; null means that it could not be created or read.
    if (reuse_) reuse_->settle();
    int w = width(), h = height();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) !=
        0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool RenderDevice::savePng(const std::filesystem::path& file) const {
    SDL_Surface* s = readPixels();
    if (!s) {
        log_.error("Could not read the frame: " + std::string(SDL_GetError()));
        return false;
    }
    bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) log_.error("Could not write '" + file.string() + "': " + IMG_GetError());
    return ok;
}

void RenderDevice::endFrame() {
    // The text cache is null once the renderer has been replaced by nothing.
    if (text_) text_->endFrame();
}

}  // namespace engine
