/*
 * Opens fonts and renders text into textures, keeping both in maps so that repeated requests skip
 * the work. A lookup stamps its line with the current frame, and `endFrame()` advances the frame
 * and erases lines whose stamp is too old. A reference returned by `line()` must therefore not be
 * held across `endFrame()`.
 */
#include "platform/render/text_cache.h"

#include "platform/core/log.h"

namespace engine {

TextCache::TextCache(Log& log) : log_(log) {
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady_) log_.error(std::string("Text drawing unavailable: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    // TTF stays initialised: other devices of the process may still use it.
}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
    if (!ttfReady_) return nullptr;
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(bold ? kBoldFontFile : kFontFile, pixelSize);
    if (!f && bold) f = TTF_OpenFont(kFontFile, pixelSize);
    if (!f && !fontMissingReported_) {
        fontMissingReported_ = true;
        log_.error(std::string("Missing font '") + kFontFile + "': " + TTF_GetError());
    }
    if (f) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_LEFT);
    // A null font is stored too, so a failed opening is not tried again for that size and weight.
    fonts_[key] = f;
    return f;
}

const TextCache::Line& TextCache::line(std::string_view utf8, int pixelSize, bool bold,
                                       int wrapWidth) {
    if (utf8.empty() || pixelSize <= 0) return empty_;
    auto key = std::make_tuple(std::string(utf8), pixelSize, bold, wrapWidth);
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsed = frame_;
        return it->second;
    }
    TTF_Font* f = font(pixelSize, bold);
    if (!f) return empty_;
    // The key's copy is used because a string view need not end in a null character.
    const std::string& text = std::get<0>(key);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = wrapWidth > 0
                         ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, wrapWidth)
                         : TTF_RenderUTF8_Blended(f, text.c_str(), white);
    Line l;
    l.lastUsed = frame_;
    if (s) {
        // The size is read first, since `fromSurface` takes the surface over and may free it. A
        // failed rendering is still stored, with no picture and zero size.
        l.width = s->w;
        l.height = s->h;
        l.picture = Texture::fromSurface(s, "text");
    }
    return lines_.emplace(std::move(key), l).first->second;
}

SDL_Point TextCache::measure(std::string_view utf8, int pixelSize, bool bold, int wrapWidth) {
    if (utf8.empty() || pixelSize <= 0) return {0, 0};
    // The wrapped size is found by rendering, which also caches the line.
    if (wrapWidth > 0) {
        const Line& l = line(utf8, pixelSize, bold, wrapWidth);
        return {l.width, l.height};
    }
    TTF_Font* f = font(pixelSize, bold);
    if (!f) return {0, 0};
    int w = 0, h = 0;
    std::string text(utf8);
    TTF_SizeUTF8(f, text.c_str(), &w, &h);
    return {w, h};
}

void TextCache::endFrame() {
    ++frame_;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // A line last used in frame 10 survives the step to frame 130 and goes at 131.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
