/*
 * Repaints only those parts of a software image that differ from the frame it already shows. After
 * clear, draws are copied into frame_ and leave the image untouched until settle compares them
 * with shown_, repaints the differing rectangles and makes frame_ the new shown_. Draws arriving
 * after settle without a new clear go straight into the image and are appended to shown_, so that
 * the list still describes the pixels. This holds only while known_ is true; interrupt ends it,
 * and the next settled frame is painted whole.
 */
#include "platform/render/frame_reuse.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/software_raster.h"

namespace engine {

namespace {

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Widened before multiplying, so that large rectangles do not overflow an int.
int64_t area(const SDL_Rect& r) {
    return int64_t(r.w) * r.h;
}

// Every pixel the vertices can reach (a pixel is drawn when its centre is inside), within the
// clip; the whole clip when a corner is not a usable number.
SDL_Rect reach(const Vertex* v, int n, const SDL_Rect& clip) {
    // The box starts inside out, so the first vertex sets all four sides; with no vertices it
    // stays that way and the result is empty.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < n; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1)))
        return clip;
    // Clamping keeps the conversion to int defined for huge coordinates. The margins allow for
    // rounding: x from 10.2 to 20.5 gives columns 9 up to, but not including, 23.
    auto lo = [](float a) { return static_cast<int>(std::floor(std::clamp(a, -1e6f, 1e6f))) - 1; };
    auto hi = [](float a) { return static_cast<int>(std::ceil(std::clamp(a, -1e6f, 1e6f))) + 2; };
    SDL_Rect r{lo(x0), lo(y0), hi(x1) - lo(x0), hi(y1) - lo(y0)}, out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&r, &clip, &out)) return {0, 0, 0, 0};
    return out;
}

// Places to draw again: overlapping ones are joined, and many become the one around them all.
void addPlace(std::vector<SDL_Rect>& places, SDL_Rect r) {
    if (r.w <= 0 || r.h <= 0) return;
    for (size_t i = 0; i < places.size();) {
        SDL_Rect u;
        SDL_UnionRect(&places[i], &r, &u);
        // Rectangles are also joined when their union costs no more than the two apart: two 10x10
        // squares side by side make 200 pixels either way and are joined, while a gap of one pixel
        // makes 210 and keeps them separate.
        if (SDL_HasIntersection(&places[i], &r) || area(u) <= area(places[i]) + area(r)) {
            r = u;
            places.erase(places.begin() + static_cast<std::ptrdiff_t>(i));
            // The grown rectangle may now reach places that were passed before, so the search
            // starts over. It ends because each join removes a place, and it leaves no two places
            // overlapping, which lets settle add up their areas.
            i = 0;
        } else {
            ++i;
        }
    }
    places.push_back(r);
    constexpr size_t kMostPlaces = 8;
    if (places.size() > kMostPlaces) {
        SDL_Rect all = places[0];
        for (const SDL_Rect& p : places)
            SDL_UnionRect(&all, &p, &all);
        places.assign(1, all);
    }
}

}  // namespace

// Compares contents byte for byte. The same texture object is not enough, as its version and
// surface must match too; bounds is left out because it follows from the vertices and the clip.
bool FrameReuse::Draw::same(const Draw& o) const {
    return texture == o.texture && version == o.version && pixels == o.pixels && blend == o.blend &&
           sameRect(clip, o.clip) && vertices.size() == o.vertices.size() &&
           indices.size() == o.indices.size() &&
           std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(Vertex)) == 0 &&
           std::memcmp(indices.data(), o.indices.data(), indices.size() * sizeof(int)) == 0;
}

FrameReuse::FrameReuse(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer), target_(target) {}

void FrameReuse::clear(SDL_Color color) {
    // Draws held since an earlier clear would be cleared away: they are simply dropped.
    frame_.clear();
    holding_ = true;
    clear_ = color;
}

bool FrameReuse::make(const Texture* texture, const SDL_Rect& clip, bool blend,
                      const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                      Draw& d) const {
    if (texture) {
        // Sharing ownership also keeps the texture's address from being reused by another one,
        // which could then pass for the same picture in a later comparison.
        d.texture = texture->weak_from_this().lock();
        if (!d.texture) return false;  // a picture nobody shares cannot be held
        d.version = texture->version();
        d.pixels = texture->surface();
    }
    d.clip = clip;
    d.bounds = reach(vertices, vertexCount, clip);
    d.blend = blend;
    // Copied, because the draw may be replayed in a later call, when the caller's arrays may be
    // gone.
    d.vertices.assign(vertices, vertices + vertexCount);
    d.indices.assign(indices, indices + indexCount);
    return true;
}

void FrameReuse::draw(const Texture* texture, const SDL_Rect& clip, bool blend,
                      const Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    Draw d;
    bool held = make(texture, clip, blend, vertices, vertexCount, indices, indexCount, d);
    if (holding_ && held) {
        frame_.push_back(std::move(d));
        return;
    }
    // A draw that cannot be held cannot be compared later either. The frame collected so far is
    // painted first to keep the drawing order, and the image then counts as unknown.
    if (!held) interrupt();
    SDL_RenderFlush(renderer_);
    rasterizeTriangles(target_, clip, texture ? texture->surface() : nullptr, vertices, vertexCount,
                       indices, indexCount, blend, nullptr,
                       texture && blend ? texture->lineReach().data() : nullptr);
    // An unheld draw never gets here with known_ set, since interrupt has just cleared it.
    if (known_) shown_.push_back(std::move(d));
}

void FrameReuse::settle() {
    if (!holding_) return;
    holding_ = false;
    SDL_RenderFlush(renderer_);
    const SDL_Rect all{0, 0, target_->w, target_->h};
    std::vector<SDL_Rect> places;
    // Another background colour can change any pixel, so comparing draws helps only when the clear
    // colour is the same.
    if (known_ && sameColor(shownClear_, clear_))
        places = changedPlaces();
    else
        places.push_back(all);
    int64_t changed = 0;
    for (const SDL_Rect& p : places)
        changed += area(p);
    // Drawing most of the image again in parts costs more than drawing it whole.
    if (changed * 10 > area(all) * 6) places.assign(1, all);
    repaint(places);
    redrawnShare_ = places.size() == 1 && sameRect(places[0], all)
                        ? 1.0
                        : static_cast<double>(changed) / static_cast<double>(area(all));
    // Swapping hands the list over without copying, and clearing the old one keeps its storage for
    // the next frame.
    shown_.swap(frame_);
    frame_.clear();
    shownClear_ = clear_;
    known_ = true;
}

void FrameReuse::interrupt() {
    settle();
    // Must follow settle, which may set known_ to true.
    known_ = false;
    shown_.clear();
}

// Where the held frame differs from the one shown: draws at the same place in both lists that
// differ, or, when the lists differ in length, everything between their common start and end.
std::vector<SDL_Rect> FrameReuse::changedPlaces() const {
    std::vector<SDL_Rect> places;
    const size_t n = shown_.size(), m = frame_.size();
    if (n == m) {
        for (size_t i = 0; i < n; ++i)
            if (!shown_[i].same(frame_[i])) {
                // Both areas count: the old one has to be erased and the new one drawn.
                addPlace(places, shown_[i].bounds);
                addPlace(places, frame_[i].bounds);
            }
        return places;
    }
    // An inserted draw thus costs only its own area: with A B C shown and A X B C held, head is 1
    // and tail is 2, which leaves just X. Limiting tail by head keeps a draw from being matched
    // from both ends, as when A A becomes A.
    size_t head = 0, tail = 0;
    while (head < n && head < m && shown_[head].same(frame_[head]))
        ++head;
    while (tail < n - head && tail < m - head && shown_[n - 1 - tail].same(frame_[m - 1 - tail]))
        ++tail;
    for (size_t i = head; i < n - tail; ++i)
        addPlace(places, shown_[i].bounds);
    for (size_t i = head; i < m - tail; ++i)
        addPlace(places, frame_[i].bounds);
    return places;
}

void FrameReuse::repaint(const std::vector<SDL_Rect>& places) {
    const Uint32 clear = SDL_MapRGBA(target_->format, clear_.r, clear_.g, clear_.b, clear_.a);
    const bool whole = places.size() == 1 && places[0].x == 0 && places[0].y == 0 &&
                       places[0].w == target_->w && places[0].h == target_->h;
    // Each place is cleared and then gets all the draws that reach it, unchanged ones too, in
    // frame order, since blended draws depend on what lies beneath them.
    for (const SDL_Rect& p : places) {
        SDL_FillRect(target_, &p, clear);
        for (const Draw& d : frame_)
            if (SDL_HasIntersection(&d.bounds, &p)) rasterize(d, whole ? nullptr : &p);
    }
}

// Passes the rasterizer the same arguments as the direct path in draw, plus the scissor, so a held
// draw makes the same pixels as an immediate one.
void FrameReuse::rasterize(const Draw& d, const SDL_Rect* scissor) {
    rasterizeTriangles(target_, d.clip, d.texture ? d.texture->surface() : nullptr,
                       d.vertices.data(), static_cast<int>(d.vertices.size()), d.indices.data(),
                       static_cast<int>(d.indices.size()), d.blend, scissor,
                       d.texture && d.blend ? d.texture->lineReach().data() : nullptr);
}

}  // namespace engine
