/*
 * Keeps pictures as 32-bit ARGB surfaces and derives further data from them on demand. A resource
 * whose PNG size can be read starts with that size alone and decodes at the first `surface()`
 * call; another file is loaded at once, and failing that a checker stands in. Opacity, line reach
 * and the grey copy are each stored with the version they were made from, so they stay stale after
 * an edit until `markChanged()` is called.
 */
#include "platform/render/texture.h"

#include <SDL_image.h>

#include "platform/core/resources.h"
#include "platform/render/png_reader.h"

namespace engine {

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    t->name_ = std::move(name);
    t->adopt(surface);
    return t;
}

void Texture::adopt(SDL_Surface* surface) {
    // The row loops below read each pixel as one 32-bit value with alpha in the top byte, so other
    // formats are converted. The source is freed even if the conversion fails, which leaves an
    // empty texture.
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    surface_ = surface;
    width_ = surface ? surface->w : 0;
    height_ = surface ? surface->h : 0;
}

// A picture that cannot be decoded after all shows the placeholder's checker at its size.
void Texture::decode() const {
    std::string error;
    SDL_Surface* s = decodePngArgb(file_, error);
    if (!s) {
        // The texture can outlive the resources that loaded it, so the raw pointer is followed
        // only while their lifetime token is alive.
        if (!loadedByLife_.expired())
            loadedBy_->reportUnreadable(name_, "picture", error);
        else
            SDL_Log("Unreadable picture '%s': %s", name_.c_str(), error.c_str());
        auto checker = placeholder(name_);
        // The checker is scaled into a surface of the size already announced, because callers may
        // have laid things out by `width()` and `height()`.
        s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (s) SDL_BlitScaled(checker->surface_, nullptr, s, nullptr);
        missing_ = true;
    }
    // With the path cleared, `surface()` does not decode again, even when no surface could be
    // made.
    file_.clear();
    surface_ = s;
}

std::shared_ptr<Texture> Texture::solid(int width, int height, SDL_Color color) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, color.r, color.g, color.b, color.a));
    return fromSurface(s, "solid");
}

std::shared_ptr<Texture> Texture::placeholder(std::string name) {
    // A magenta and black checker, impossible to mistake for real art.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) {
        Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
        Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                SDL_Rect r{x, y, 1, 1};
                // Squares are four pixels wide: (0, 0) sums to 0 and is magenta, (5, 1) to 1 and
                // is black, (5, 6) to 2 and is magenta again.
                SDL_FillRect(s, &r, ((x / 4 + y / 4) % 2) ? black : magenta);
            }
    }
    auto t = fromSurface(s, std::move(name));
    t->missing_ = true;
    return t;
}

void Texture::registerLoader(Resources& resources) {
    resources.registerLoader<Texture>(
        [](Resources& r, const std::string& path) -> std::shared_ptr<Texture> {
            auto file = r.locate(path, {".png", ""});
            // No pixels are read on this path; the size is enough for layout, and the file path is
            // kept for `decode()`.
            if (auto size = file.empty() ? std::nullopt : readPngSize(file)) {
                std::shared_ptr<Texture> t(new Texture());
                t->name_ = path;
                t->file_ = file;
                t->loadedBy_ = &r;
                t->loadedByLife_ = r.lifetime();
                t->width_ = size->width;
                t->height_ = size->height;
                return t;
            }
            SDL_Surface* s = file.empty() ? nullptr : IMG_Load(file.string().c_str());
            if (!s) {
                r.reportMissing(path, "picture");
                return placeholder(path);
            }
            return fromSurface(s, path);
        });
}

std::shared_ptr<Texture> Texture::greyscale() const {
    if (grey_ && greyVersion_ == version_) return grey_;
    // Calling `surface()` first makes a pending picture decode, so `surface_` is filled before it
    // is duplicated. Without pixels the result is an empty texture, cached like any other.
    SDL_Surface* copy = surface() ? SDL_DuplicateSurface(surface_) : nullptr;
    if (copy && SDL_LockSurface(copy) == 0) {
        for (int y = 0; y < copy->h; ++y) {
            auto* row =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
            for (int x = 0; x < copy->w; ++x) {
                Uint8 r, g, b, a;
                SDL_GetRGBA(row[x], copy->format, &r, &g, &b, &a);
                // The weights add up to 1000, so the result stays within 0..255: white gives 255,
                // pure red 299 * 255 / 1000 = 76.
                auto grey = static_cast<Uint8>((299 * r + 587 * g + 114 * b) / 1000);
                row[x] = SDL_MapRGBA(copy->format, grey, grey, grey, a);
            }
        }
        SDL_UnlockSurface(copy);
    }
    grey_ = fromSurface(copy, name_ + " (grey)");
    greyVersion_ = version_;
    return grey_;
}

std::shared_ptr<Texture> Texture::load(Resources& resources, std::string_view path) {
    if (!resources.hasLoader<Texture>()) registerLoader(resources);
    return resources.load<Texture>(path);
}

Texture::~Texture() {
    // SDL frees a renderer's textures together with the renderer, so the uploaded copy is
    // destroyed here only while its owner lives.
    if (native_ && !nativeOwnerLife_.expired()) SDL_DestroyTexture(native_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool Texture::opaque() const {
    // Versions start at 1 and the stored one at 0, so the first call always scans.
    if (opaqueVersion_ == version_) return opaque_;
    opaqueVersion_ = version_;
    opaque_ = surface() != nullptr;
    for (int y = 0; opaque_ && y < surface_->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
        for (int x = 0; x < surface_->w; ++x)
            if ((row[x] & 0xff000000u) != 0xff000000u) {
                // Ends this row, and the outer loop's condition then stops the scan. A texture
                // without pixels counts as not opaque.
                opaque_ = false;
                break;
            }
    }
    return opaque_;
}

const std::vector<TexelReach>& Texture::lineReach() const {
    if (reachVersion_ == version_) return reach_;
    reachVersion_ = version_;
    reach_.assign(surface() ? static_cast<size_t>(surface_->h) : 0, TexelReach{});
    for (int y = 0; y < static_cast<int>(reach_.size()); ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
        // With alphas 0, 0, 9, 0, 5, 0 this gives first 2 and last 4; the clear texel between them
        // stays inside. A wholly clear line of six ends with first 6 and last 5.
        int first = 0, last = surface_->w - 1;
        while (first <= last && (row[first] >> 24) == 0)
            ++first;
        while (last >= first && (row[last] >> 24) == 0)
            --last;
        reach_[static_cast<size_t>(y)] = {first, last};
    }
    return reach_;
}

SDL_Color Texture::pixel(int x, int y) const {
    // The call to `surface()` must come first: it decodes if needed and guards the reads of
    // `surface_` after it.
    if (!surface() || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 v;
    SDL_memcpy(&v, row + x * 4, 4);
    SDL_Color c;
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace engine
