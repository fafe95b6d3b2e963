#pragma once
// Where the generated files go: pictures (PNG), materials (a JSON naming a texture plus the
// texture), clips (16-bit PCM WAV at 44.1 kHz). Every written resource is recorded so the contact
// sheet and the check against the asset list can see it. Safe to use from several threads.

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "canvas.h"

namespace assetgen {

constexpr int kSampleRate = 44100;

// A sound clip: interleaved float samples in [-1, 1].
struct Clip {
    int channels = 1;
    std::vector<float> samples;
    size_t frames() const { return samples.size() / channels; }
};

enum class Kind { Picture, Material, Clip };

struct Written {
    Kind kind;
    std::string path;     // resource path, no extension
    std::string texture;  // materials: the texture's resource path
};

class Output {
  public:
    explicit Output(std::filesystem::path root) : root_(std::move(root)) {}

    void picture(const std::string& path, const Canvas& canvas);
    // Writes `texture`.png and `path`.json naming it, with the given render queue.
    void material(const std::string& path, const std::string& texture, const Canvas& canvas,
                  int renderQueue = 2000);
    void clip(const std::string& path, const Clip& clip);

    const std::filesystem::path& root() const { return root_; }
    // Everything written so far, sorted by path.
    std::vector<Written> written() const;

  private:
    std::filesystem::path file(const std::string& path, const char* extension) const;
    void record(Written w);

    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::vector<Written> written_;
};

// Writes a clip as a RIFF WAVE file, 16-bit PCM; samples are clamped to [-1, 1].
bool writeWav(const std::filesystem::path& file, const Clip& clip);

}  // namespace assetgen
