#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace engine {

class FrameReuse;
class Log;
class TextCache;

// A rectangle in screen pixels, origin at the top left, y growing downwards.
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h;
    }
};

// One corner of a triangle: screen position, colour (multiplies the texture) and texture
// coordinate (0..1 across the picture, v down; see drawTriangles for repeating coordinates).
using Vertex = SDL_Vertex;
inline SDL_Color toSdlColor(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
inline Vertex makeVertex(Vec2 position, Color color, Vec2 uv = {}) {
    return {{position.x, position.y}, toSdlColor(color), {uv.x, uv.y}};
}

enum class TextAlign { Left, Center, Right };
enum class TextBaseline { Top, Middle, Bottom };

struct TextStyle {
    float size = 24;  // pixel height of the font
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Left;          // where `position` sits horizontally
    TextBaseline baseline = TextBaseline::Top;  // and vertically
    bool bold = false;
    float wrapWidth = 0;  // > 0: break lines to this width (lines aligned by `align`)
    float rotation = 0;   // degrees, clockwise on screen, about `position`
};

struct TextureDraw {
    std::optional<SDL_Rect> source;  // pixels of the texture; whole texture when empty
    Color color{1, 1, 1, 1};         // multiplies the texture, alpha included
    float rotation = 0;              // degrees, clockwise on screen
    std::optional<Vec2> pivot;       // rotation centre relative to the destination; centre if empty
    bool flipX = false, flipY = false;
};

// The one drawing interface of the game: everything on screen goes through a RenderDevice.
// Two back ends: the window's renderer, and a software renderer into an image that needs no
// display (headless runs, screenshots, tests). Coordinates are output pixels (HiDPI: the
// drawable size, not window points).
class RenderDevice {
  public:
    // Software back end drawing into a new width x height image.
    static std::unique_ptr<RenderDevice> createSoftware(int width, int height, Log& log);
    // Window back end; vsync when asked. Null (with a logged error) when SDL refuses.
    static std::unique_ptr<RenderDevice> createForWindow(SDL_Window* window, bool vsync, Log& log);

    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Output size in pixels.
    int width() const;
    int height() const;
    Vec2 size() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // The software back end's image can be resized (the window follows its drawable size).
    virtual void resize(int /*width*/, int /*height*/) {}
    bool isSoftware() const { return software_; }

    void clear(Color color);
    // The frame's drawing is complete in the image (the video system calls it after each frame).
    void finishFrame();
    // Shows the frame (window back end); the software image is simply kept.
    virtual void present() {}
    // The software image draws again only where a frame differs from the one it shows (on by
    // default; the pixels are the same either way).
    void setFrameReuse(bool on);
    // The share of the image the last software frame drew again (1 for a window).
    double redrawnShare() const;

    // Triangles with per-vertex colours; texture may be null (plain colour). Texture coordinates
    // may lie outside 0..1: the picture repeats, the triangles are split at the seams.
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount);
    void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices) {
        drawTriangles(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                      static_cast<int>(indices.size()));
    }
    // As drawTriangles, but the coordinates must already lie within 0..1 (no seam work).
    void drawTrianglesDirect(const Texture* texture, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount);

    void fillRect(const RectF& rect, Color color);
    void drawRectOutline(const RectF& rect, Color color, float thickness = 1);
    // Any four corners (clockwise or not), one colour, optional texture over uv (0..1) corners
    // in the same order: top-left, top-right, bottom-right, bottom-left by default.
    void drawQuad(const Texture* texture, const Vec2 corners[4], Color color,
                  const Vec2 uvs[4] = nullptr);
    void drawTexture(const Texture& texture, const RectF& destination,
                     const TextureDraw& options = {});

    // Text in DejaVu Sans (Turkish letters included). Rendered lines are cached.
    void drawText(std::string_view utf8, Vec2 position, const TextStyle& style);
    // Size in pixels the text would take with the style (wrapWidth respected).
    Vec2 measureText(std::string_view utf8, const TextStyle& style);

    // Clipping: every drawing is limited to the intersection of the pushed rectangles.
    void pushClip(const RectF& rect);
    void popClip();
    std::optional<RectF> currentClip() const;

    // The last drawn frame.
    SDL_Surface* readPixels() const;  // caller frees; RGBA32
    bool savePng(const std::filesystem::path& file) const;

    SDL_Renderer* native() const { return renderer_; }
    // The device's uploaded copy of a texture (created or refreshed as needed).
    SDL_Texture* nativeTexture(const Texture& texture);
    // Called once a frame by the video system: forgets text lines unused for a while.
    void endFrame();
    TextCache& text() { return *text_; }
    Log& log() { return log_; }

  protected:
    RenderDevice(SDL_Renderer* renderer, bool software, Log& log);
    void replaceRenderer(SDL_Renderer* renderer);
    // The image the software back end draws into (null for a window).
    virtual SDL_Surface* softwareTarget() const { return nullptr; }

  private:
    FrameReuse* reuse();
    void applyClip();
    SDL_Rect clipPixels() const;

    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    Log& log_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<FrameReuse> reuse_;
    bool reuseOn_ = true;
    std::vector<RectF> clips_;
    std::vector<Vertex> scratchVertices_;
    std::vector<int> scratchIndices_;
};

}  // namespace engine
