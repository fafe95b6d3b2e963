#pragma once

#include <filesystem>
#include <map>
#include <utility>

#include "platform/ui_graphics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Log;

// The game's font, DejaVu Sans (regular and bold), opened once per pixel size with SDL_ttf.
// Without the font file the sizes are estimated, so layout still works and one error is logged.
class FontLibrary : public TextMeasure {
  public:
    static constexpr const char* kSystemFolder = "/usr/share/fonts/truetype/dejavu";

    // Looks for the font in `resourcesDir`/Fonts first, then in the system's folder.
    FontLibrary(Log& log, std::filesystem::path resourcesDir);
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    TTF_Font* font(int size, bool bold);
    float width(const std::string& utf8, int size, bool bold) override;
    float lineHeight(int size, bool bold) override;

  private:
    std::filesystem::path file(bool bold) const;

    Log& log_;
    std::filesystem::path resourcesDir_;
    bool ttfReady_ = false;
    bool reported_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace engine
