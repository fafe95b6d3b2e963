/*
 * Turns files on disk into plain values that tests can check: list entries, PNG header fields,
 * RGBA pixels and PCM samples. The PNG header and WAV readers load the whole file through
 * readBytes, then pick fields out of the buffer with the endian helpers, big-endian for PNG and
 * little-endian for WAV. Failure comes back in the result, as ok, error or a null Surface, so
 * callers check that first. The column and row differences build on pixel, which assumes the
 * four-byte pixels that loadRgba produces.
 */
#include "asset_files.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace asset_files {

std::vector<Listed> readList(const std::filesystem::path& file) {
    std::vector<Listed> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        Listed l;
        // Extraction stops at whitespace, so the description after the path is dropped.
        f >> l.kind >> l.path;
        out.push_back(l);
    }
    return out;
}

std::vector<char> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

uint32_t be32(const unsigned char* p) {
    // Widening before the shift matters for the top byte: as an int, 0x80 and above would
    // overflow.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t le32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(u[0]) | (uint32_t(u[1]) << 8) | (uint32_t(u[2]) << 16) | (uint32_t(u[3]) << 24);
}
uint16_t le16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return uint16_t(u[0] | (u[1] << 8));
}

}  // namespace

PngInfo readPngHeader(const std::filesystem::path& file) {
    PngInfo info;
    std::vector<char> b = readBytes(file);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 33 bytes are the signature (8) and the whole IHDR chunk: length 4, type 4, data 13, CRC 4.
    // Anything shorter returns before the fixed offsets below are read.
    if (b.size() < 33 || std::memcmp(b.data(), sig, 8) != 0 ||
        std::memcmp(b.data() + 12, "IHDR", 4))
        return info;
    const auto* u = reinterpret_cast<const unsigned char*>(b.data());
    info.width = be32(u + 16);
    info.height = be32(u + 20);
    info.bitDepth = u[24];
    info.colourType = u[25];
    info.ok = true;
    return info;
}

Surface loadRgba(const std::filesystem::path& file) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return Surface(nullptr, SDL_FreeSurface);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return Surface(rgba, SDL_FreeSurface);
}

uint32_t pixel(const SDL_Surface* s, int x, int y) {
    // pitch is the row length in bytes and can exceed w * 4. Coordinates are not checked, so
    // callers keep them inside the surface.
    return *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                              y * s->pitch + x * 4);
}

namespace {

double channelDiff(uint32_t a, uint32_t b) {
    double d = 0;
    for (int sh = 0; sh < 32; sh += 8)
        d += std::abs(int((a >> sh) & 0xff) - int((b >> sh) & 0xff));
    return d / 4;
}

}  // namespace

double columnDifference(const SDL_Surface* s, int a, int b) {
    double sum = 0;
    for (int y = 0; y < s->h; ++y)
        sum += channelDiff(pixel(s, a, y), pixel(s, b, y));
    return sum / s->h;
}

double rowDifference(const SDL_Surface* s, int a, int b) {
    double sum = 0;
    for (int x = 0; x < s->w; ++x)
        sum += channelDiff(pixel(s, x, a), pixel(s, x, b));
    return sum / s->w;
}

Wav readWav(const std::filesystem::path& file) {
    Wav w;
    std::vector<char> b = readBytes(file);
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) {
        w.error = "not a RIFF WAVE file";
        return w;
    }
    // The RIFF size leaves out the first 8 bytes, so a 44-byte file stores 36.
    if (le32(b.data() + 4) + 8 != b.size()) {
        w.error = "RIFF size does not match the file";
        return w;
    }
    size_t pos = 12;
    bool fmt = false;
    while (pos + 8 <= b.size()) {
        uint32_t size = le32(b.data() + pos + 4);
        const char* body = b.data() + pos + 8;
        if (pos + 8 + size > b.size()) {
            w.error = "chunk runs past the end";
            return w;
        }
        if (!std::memcmp(b.data() + pos, "fmt ", 4)) {
            if (le16(body) != 1) {
                w.error = "not PCM";
                return w;
            }
            w.channels = le16(body + 2);
            w.sampleRate = static_cast<int>(le32(body + 4));
            w.bits = le16(body + 14);
            fmt = true;
        } else if (!std::memcmp(b.data() + pos, "data", 4)) {
            if (!fmt) {
                w.error = "data before fmt";
                return w;
            }
            // Samples are copied as 16-bit whatever bits says, so callers check bits as well as
            // ok.
            w.samples.resize(size / 2);
            std::memcpy(w.samples.data(), body, w.samples.size() * 2);
            w.ok = true;
            return w;
        }
        // Chunks start on even offsets: a 5-byte body moves pos by 14, header and pad byte
        // included.
        pos += 8 + size + (size & 1);
    }
    w.error = "no data chunk";
    return w;
}

}  // namespace asset_files
