#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Resources;

// The columns [first, last] of one line of a picture outside which all its texels are clear
// (first > last: the whole line is).
struct TexelReach {
    int first = 0, last = -1;
};

// A picture in memory, drawable by any render device. The pixels live in an SDL surface; each
// device uploads its own copy the first time the texture is drawn (and again after `markChanged`).
// Loaded by resource path ("Pictures/button" -> Pictures/button.png) with `Texture::load`; a
// missing picture logs one error and yields a magenta placeholder whose `missing()` is true. A
// loaded picture reads only its size at first and decodes its pixels (straight to 32-bit ARGB) the
// first time they are needed, so pictures nobody draws cost nothing.
class Texture : public std::enable_shared_from_this<Texture> {
  public:
    // Takes ownership of the surface (converted to 32-bit ARGB). Null gives an empty texture.
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, std::string name = {});
    // A plain colour block, handy for tests and debug drawing.
    static std::shared_ptr<Texture> solid(int width, int height, SDL_Color color);
    static std::shared_ptr<Texture> placeholder(std::string name);
    // Loads (cached) through the resources: path + ".png".
    static std::shared_ptr<Texture> load(Resources& resources, std::string_view path);
    // Makes `load` available through resources.load<Texture>(path); done by load() on first use.
    static void registerLoader(Resources& resources);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    bool missing() const { return missing_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // The pixels are in memory (a loaded picture decodes on its first pixel access).
    bool decoded() const { return surface_ != nullptr; }

    // Pixel access for code that edits a picture; call markChanged() after writing.
    SDL_Surface* surface() const {
        if (!surface_ && !file_.empty()) decode();
        return surface_;
    }
    void markChanged() { ++version_; }
    // Grows at every markChanged(): what a copy of the pixels compares against.
    uint64_t version() const { return version_; }
    // No pixel is translucent (checked once per change).
    bool opaque() const;
    // Per line of the picture, where its texels that are not clear lie (found once per change):
    // what a drawing that lays the picture over the image may pass over.
    const std::vector<TexelReach>& lineReach() const;
    // Reads one pixel as RGBA (0 outside).
    SDL_Color pixel(int x, int y) const;
    // The same picture without colour (each pixel's brightness, its alpha kept), made once per
    // change: how a widget that cannot be used shows its picture.
    std::shared_ptr<Texture> greyscale() const;

  private:
    friend class RenderDevice;
    Texture() = default;
    void adopt(SDL_Surface* surface);
    void decode() const;

    mutable SDL_Surface* surface_ = nullptr;
    mutable std::filesystem::path file_;  // a picture still to decode
    Resources* loadedBy_ = nullptr;       // where a failed decoding is reported, while alive
    std::weak_ptr<void> loadedByLife_;
    int width_ = 0, height_ = 0;
    std::string name_;
    mutable bool missing_ = false;
    uint64_t version_ = 1;
    // The uploaded copy of the device that drew it last.
    SDL_Texture* native_ = nullptr;
    SDL_Renderer* nativeOwner_ = nullptr;
    std::weak_ptr<void> nativeOwnerLife_;
    uint64_t nativeVersion_ = 0;
    mutable uint64_t opaqueVersion_ = 0;
    mutable bool opaque_ = false;
    mutable std::vector<TexelReach> reach_;
    mutable uint64_t reachVersion_ = 0;
    mutable std::shared_ptr<Texture> grey_;
    mutable uint64_t greyVersion_ = 0;
};

}  // namespace engine
