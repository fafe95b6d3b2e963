/*
 * Turns finished canvases and sound clips into files below one root directory and keeps a list of
 * what was written. The public writers build the target path, write, throw if a failure is
 * detected, and only then add an entry. The mutex guards the list alone, so threads can encode
 * files in parallel, but each resource needs its own path.
 */
#include "output.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace assetgen {

// The extension is appended, not substituted, so a dot inside the resource path survives. Missing
// parent directories are created on the way: "Objects/tabela" with ".png" gives
// root/Objects/tabela.png.
std::filesystem::path Output::file(const std::string& path, const char* extension) const {
    std::filesystem::path f = root_ / (path + extension);
    std::filesystem::create_directories(f.parent_path());
    return f;
}

void Output::record(Written w) {
    std::lock_guard<std::mutex> lock(mutex_);
    written_.push_back(std::move(w));
}

void Output::picture(const std::string& path, const Canvas& canvas) {
    cairo_surface_flush(canvas.surface());
    std::filesystem::path f = file(path, ".png");
    if (cairo_surface_write_to_png(canvas.surface(), f.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + f.string());
    record({Kind::Picture, path, {}});
}

void Output::material(const std::string& path, const std::string& texture, const Canvas& canvas,
                      int renderQueue) {
    // Records the texture as a picture of its own, so one material adds two entries to the list.
    picture(texture, canvas);
    std::ofstream json(file(path, ".json"), std::ios::binary);
    json << "{\"texture\": \"" << texture << "\", \"renderQueue\": " << renderQueue
         << ", \"color\": [1, 1, 1, 1]}\n";
    if (!json) throw std::runtime_error("cannot write material " + path);
    record({Kind::Material, path, texture});
}

void Output::clip(const std::string& path, const Clip& clip) {
    std::filesystem::path f = file(path, ".wav");
    if (!writeWav(f, clip)) throw std::runtime_error("cannot write " + f.string());
    record({Kind::Clip, path, {}});
}

std::vector<Written> Output::written() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The copy is taken under the lock, so the caller can go through it while other threads keep
    // recording. Sorting by path hides the order in which they finished.
    std::vector<Written> all = written_;
    std::sort(all.begin(), all.end(),
              [](const Written& a, const Written& b) { return a.path < b.path; });
    return all;
}

namespace {

// Writes the low byte first whatever the host's byte order, as RIFF requires.
void put16(std::ofstream& out, uint16_t v) {
    char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

bool writeWav(const std::filesystem::path& file, const Clip& clip) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    const uint16_t channels = static_cast<uint16_t>(clip.channels);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte chunk header: one second of mono has 88200 data
    // bytes and stores 88236.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, kSampleRate);
    put32(out, kSampleRate * channels * 2);
    put16(out, static_cast<uint16_t>(channels * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    std::vector<char> bytes(dataBytes);
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        float s = std::clamp(clip.samples[i], -1.0f, 1.0f);
        // Scaling by 32767 keeps the range symmetric: -1 becomes -32767, and 0.5 rounds to 16384.
        int16_t v = static_cast<int16_t>(std::lround(s * 32767.0f));
        bytes[2 * i] = static_cast<char>(v & 0xff);
        bytes[2 * i + 1] = static_cast<char>((static_cast<uint16_t>(v) >> 8) & 0xff);
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace assetgen
