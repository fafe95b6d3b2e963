/*
 * Opens fonts on demand, one per size and weight, and measures text with them. When the library or
 * a font file is unavailable, both measuring methods fall back to estimates in proportion to the
 * size, so callers still get usable numbers.
 */
#include "platform/ui_fonts.h"

#include <SDL_ttf.h>

#include "platform/log.h"

namespace engine {

FontLibrary::FontLibrary(Log& log, std::filesystem::path resourcesDir)
    : log_(log), resourcesDir_(std::move(resourcesDir)) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) log_.error(std::string("Font library unavailable: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before the library shuts down, and a failed load has left a null entry.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

std::filesystem::path FontLibrary::file(bool bold) const {
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::error_code ec;
    for (auto dir : {resourcesDir_ / "Fonts", std::filesystem::path(kSystemFolder)}) {
        auto f = dir / name;
        // The error code form reports a missing folder as false instead of throwing.
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return {};
}

TTF_Font* FontLibrary::font(int size, bool bold) {
    if (!ttfReady_ || size < 1) return nullptr;
    auto key = std::make_pair(size, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    auto path = file(bold);
    if (!path.empty()) f = TTF_OpenFont(path.c_str(), size);
    if (!f && !reported_) {
        reported_ = true;
        log_.error(
            "Font DejaVu Sans not found (install fonts-dejavu-core); text sizes are estimated");
    }
    // Failures are stored too, so a missing font is not searched for again on every measurement.
    fonts_[key] = f;
    return f;
}

float FontLibrary::width(const std::string& utf8, int size, bool bold) {
    if (utf8.empty()) return 0;
    if (TTF_Font* f = font(size, bold)) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0) return static_cast<float>(w);
    }
    size_t letters = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++letters;
    return letters * size * 0.55f;
}

float FontLibrary::lineHeight(int size, bool bold) {
    if (TTF_Font* f = font(size, bold)) return static_cast<float>(TTF_FontLineSkip(f));
    return size * 1.17f;
}

}  // namespace engine
