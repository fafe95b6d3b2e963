/*
 * Reads a PNG's size from its first bytes, or decodes the whole picture into an SDL surface
 * through libpng. Decoding goes in two steps, header and rows, with the surface created between
 * them once the size is known. Errors inside libpng store their message and jump back into the
 * step that was running, which then returns false.
 */
#include "platform/render/png_reader.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

uint32_t bigEndian(const unsigned char* b) {
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
}

struct File {
    std::FILE* f;
    ~File() {
        if (f) std::fclose(f);
    }
};

void onError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error) *error = message;
    // libpng requires that an error handler does not return, so control jumps to the setjmp made
    // last.
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// The transforms that turn any PNG into 8-bit B, G, R, A bytes: a little-endian ARGB8888 word.
void toArgb(png_structp png) {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    // Filler is added only to pictures without alpha, so existing alpha is left alone.
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
}

// Reads the header and sets up the transforms; false (error set) on a damaged file.
bool readHeader(png_structp png, png_infop info, std::FILE* f, int& passes) {
    // Each step sets its own jump point, since one made in a function that has returned is no
    // longer valid.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, f);
    png_read_info(png, info);
    toArgb(png);
    passes = png_set_interlace_handling(png);
    // Must follow the transforms and the interlace setup, so that libpng's row layout accounts for
    // them.
    png_read_update_info(png, info);
    return true;
}

// Reads the rows of an opened PNG into `s`. Returns false (error set) on a damaged file; the
// caller owns `s` either way.
bool readRows(png_structp png, png_infop info, SDL_Surface* s, int passes) {
    if (setjmp(png_jmpbuf(png))) return false;
    // An interlaced picture takes several passes over the same rows, each filling in more pixels,
    // so the surface must keep its contents between passes.
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < s->h; ++y)
            png_read_row(png, static_cast<png_bytep>(s->pixels) + y * s->pitch, nullptr);
    png_read_end(png, info);
    return true;
}

}  // namespace

std::optional<PictureSize> readPngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature takes 8 bytes and the chunk length 4, which puts the chunk type at 12, the
    // width at 16 and the height at 20.
    if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return std::nullopt;
    uint32_t w = bigEndian(head + 16), h = bigEndian(head + 20);
    // Sides from 1 to 32768 are accepted, so the casts to int cannot overflow.
    if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return std::nullopt;
    return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

SDL_Surface* decodePngArgb(const std::filesystem::path& file, std::string& error) {
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN) {
        error = "PNG decoding to ARGB needs a little-endian machine";
        return nullptr;
    }
    File f{std::fopen(file.c_str(), "rb")};
    if (!f.f) {
        error = "cannot open the file";
        return nullptr;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return nullptr;
    }
    SDL_Surface* s = nullptr;
    int passes = 1;
    if (readHeader(png, info, f.f, passes)) {
        auto w = static_cast<int>(png_get_image_width(png, info));
        auto h = static_cast<int>(png_get_image_height(png, info));
        s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) error = SDL_GetError();
        if (s && !readRows(png, info, s, passes)) {
            SDL_FreeSurface(s);
            s = nullptr;
        }
    }
    // Reached after success and failure alike; the file closes later, when f leaves scope.
    png_destroy_read_struct(&png, &info, nullptr);
    return s;
}

}  // namespace engine
