#pragma once
// Readers for the generated files, for the asset tests: the asset list, PNG headers and pixels,
// WAV headers and samples.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace asset_files {

struct Listed {
    std::string kind, path;
};

// "kind path description" lines; '#' comments and blank lines skipped.
std::vector<Listed> readList(const std::filesystem::path& file);

struct PngInfo {
    bool ok = false;
    uint32_t width = 0, height = 0;
    int bitDepth = 0, colourType = 0;
};
PngInfo readPngHeader(const std::filesystem::path& file);

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
// The picture as 32-bit RGBA pixels, or null.
Surface loadRgba(const std::filesystem::path& file);
uint32_t pixel(const SDL_Surface* s, int x, int y);

// Mean absolute channel difference between two columns (or rows) of a picture.
double columnDifference(const SDL_Surface* s, int a, int b);
double rowDifference(const SDL_Surface* s, int a, int b);

struct Wav {
    bool ok = false;
    std::string error;
    int channels = 0, sampleRate = 0, bits = 0;
    std::vector<int16_t> samples;  // interleaved
    size_t frames() const { return channels ? samples.size() / channels : 0; }
};
Wav readWav(const std::filesystem::path& file);

std::vector<char> readBytes(const std::filesystem::path& file);

}  // namespace asset_files
