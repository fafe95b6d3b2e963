#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct PictureSize {
    int width = 0, height = 0;
};

// The size a PNG file declares in its header, read without decoding; nothing when the file is
// not a PNG picture.
std::optional<PictureSize> readPngSize(const std::filesystem::path& file);

// Decodes a PNG file straight into a 32-bit ARGB surface (palette, grey and 16-bit pictures
// expanded, a missing alpha channel made opaque). Null, with the reason in `error`, when the
// file cannot be read.
SDL_Surface* decodePngArgb(const std::filesystem::path& file, std::string& error);

}  // namespace engine
