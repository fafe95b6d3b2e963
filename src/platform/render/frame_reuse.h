#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/texture.h"

namespace engine {

using Vertex = SDL_Vertex;

// The software image's memory of what it shows. A menu or a panel draws nearly the same
// picture frame after frame (a cloud drifts, a button pulses): a frame's draws are held until it
// ends, compared with those of the frame in the image, and only the places where the two differ
// are cleared and drawn again, every draw cut to them. The pixels are exactly those of drawing
// the frame whole: a pixel no differing draw reaches is made by the same draws in the same
// order, and the rasterizer's scissor keeps the pixels it lets through.
class FrameReuse {
  public:
    // Draws into `target` (ARGB8888) through `renderer`, whose queued work is landed first.
    FrameReuse(SDL_Renderer* renderer, SDL_Surface* target);
    FrameReuse(const FrameReuse&) = delete;
    FrameReuse& operator=(const FrameReuse&) = delete;

    // The image is cleared to `color`: a frame begins.
    void clear(SDL_Color color);
    // Triangles as the rasterizer takes them; `texture` may be null.
    void draw(const Texture* texture, const SDL_Rect& clip, bool blend, const Vertex* vertices,
              int vertexCount, const int* indices, int indexCount);
    // Everything asked for so far is in the image (before it is read or shown).
    void settle();
    // Someone else draws into the image now: settled, and what it shows is no longer known.
    void interrupt();
    // The share of the image the last settled frame drew again (1 when drawn whole).
    double redrawnShare() const { return redrawnShare_; }

  private:
    struct Draw {
        std::shared_ptr<const Texture> texture;  // held, so the same picture is drawn again
        uint64_t version = 0;
        const SDL_Surface* pixels = nullptr;
        SDL_Rect clip{}, bounds{};  // bounds: every pixel it can write
        bool blend = false;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        bool same(const Draw& o) const;
    };

    bool make(const Texture* texture, const SDL_Rect& clip, bool blend, const Vertex* vertices,
              int vertexCount, const int* indices, int indexCount, Draw& d) const;
    std::vector<SDL_Rect> changedPlaces() const;
    void repaint(const std::vector<SDL_Rect>& places);
    void rasterize(const Draw& d, const SDL_Rect* scissor);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    bool holding_ = false;  // a frame is being collected
    SDL_Color clear_{};
    std::vector<Draw> frame_;
    bool known_ = false;  // the image shows shownClear_ and shown_'s draws
    SDL_Color shownClear_{};
    std::vector<Draw> shown_;
    double redrawnShare_ = 1;
};

}  // namespace engine
