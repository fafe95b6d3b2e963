#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/render/texture.h"

namespace engine {

class Log;

// Fonts by size and the rendered lines of text of one render device. A line is rendered once
// in white and tinted when drawn (by the corners' colour); lines not drawn for a while are
// forgotten.
class TextCache {
  public:
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFontFile =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr uint64_t kKeepFrames = 120;

    struct Line {
        std::shared_ptr<Texture> picture;  // white on transparent; null for nothing to draw
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };

    explicit TextCache(Log& log);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The rendered text (no picture for empty text or without a font).
    const Line& line(std::string_view utf8, int pixelSize, bool bold, int wrapWidth);
    // Size without rendering.
    SDL_Point measure(std::string_view utf8, int pixelSize, bool bold, int wrapWidth);
    void endFrame();
    size_t cachedLines() const { return lines_.size(); }

  private:
    TTF_Font* font(int pixelSize, bool bold);

    Log& log_;
    bool ttfReady_ = false;
    bool fontMissingReported_ = false;
    uint64_t frame_ = 0;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, bool, int>, Line, std::less<>> lines_;
    Line empty_;
};

}  // namespace engine
