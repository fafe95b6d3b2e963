/*
 * Turns WAV files into clips of float samples at the mixer's rate. The registered loader first
 * reads only the chunk headers: a plain file already at that rate becomes a clip that knows its
 * length but holds no samples, and other files are decoded at once. A non-empty file_ marks a clip
 * still to decode, and decode() fills samples_ and then clears it. Both routes decode through SDL,
 * and fromSamples builds the finished clip.
 */
#include "platform/audio/audio_clip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/core/resources.h"

namespace engine {

// Drops an incomplete last frame, so that frames_ times channels_ equals the sample count: 7
// stereo samples become 6, which is 3 frames.
std::shared_ptr<AudioClip> AudioClip::fromSamples(std::vector<float> samples, int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->channels_ = std::clamp(channels, 1, 2);
    clip->samples_ = std::move(samples);
    clip->samples_.resize(clip->samples_.size() / clip->channels_ * clip->channels_);
    clip->frames_ = static_cast<int>(clip->samples_.size()) / clip->channels_;
    return clip;
}

namespace {

// Converts a loaded WAV buffer to float at the mixer's rate, keeping mono or stereo.
std::shared_ptr<AudioClip> convert(const SDL_AudioSpec& wav, Uint8* data, Uint32 length) {
    int channels = wav.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, channels,
                          AudioClip::kRate) < 0)
        return nullptr;
    // SDL converts in place and may need up to len_mult times the source size on the way, so the
    // buffer is made that large first.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * std::max(1, cvt.len_mult));
    std::memcpy(buffer.data(), data, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
    // After a conversion len_cvt holds the real size, which can be smaller than the buffer.
    // Without one the bytes are already floats in the wanted layout.
    size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return AudioClip::fromSamples(std::move(samples), channels);
}

std::shared_ptr<AudioClip> decodeWav(const std::filesystem::path& file) {
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 length = 0;
    std::shared_ptr<AudioClip> clip;
    // SDL owns the loaded buffer; convert copies out of it, so it can be freed right after, even
    // when the conversion failed.
    if (SDL_LoadWAV(file.c_str(), &wav, &data, &length)) {
        clip = convert(wav, data, length);
        SDL_FreeWAV(data);
    }
    return clip;
}

// Starts from the last byte, the highest one, so the result does not depend on the machine's byte
// order: 44 AC in hex gives AC44, which is 44100.
uint32_t littleEndian(const unsigned char* b, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[i];
    return v;
}

struct WavShape {
    int channels = 0;
    int frames = 0;
};

// The channels and length of a plain WAV file at the mixer's rate (8-, 16- or 32-bit integer or
// 32-bit float samples, mono or stereo), read from its chunk headers only. Anything else (other
// rates, odd layouts, damage) gives nothing and is decoded at once.
std::optional<WavShape> readWavShape(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    unsigned char riff[12];
    if (ec || !in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    int format = 0, channels = 0, bits = 0, block = 0;
    uint32_t rate = 0;
    // Each chunk starts with a four-letter name and a length, and unknown chunks are skipped by
    // that length.
    for (unsigned char chunk[8]; in.read(reinterpret_cast<char*>(chunk), 8);) {
        uint32_t length = littleEndian(chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            format = static_cast<int>(littleEndian(fmt, 2));
            channels = static_cast<int>(littleEndian(fmt + 2, 2));
            rate = littleEndian(fmt + 4, 4);
            block = static_cast<int>(littleEndian(fmt + 12, 2));
            bits = static_cast<int>(littleEndian(fmt + 14, 2));
            // Skips whatever the format chunk holds beyond the 16 bytes read, plus the padding
            // byte that follows a chunk of odd length.
            in.seekg(length - 16 + (length & 1), std::ios::cur);
            continue;
        }
        if (std::memcmp(chunk, "data", 4) == 0) {
            // Format 1 is integer PCM and 3 is float. A data chunk that comes before the format
            // chunk finds format 0 and is turned down.
            bool plain = (format == 1 && (bits == 8 || bits == 16 || bits == 32)) ||
                         (format == 3 && bits == 32);
            auto end = static_cast<uint64_t>(in.tellg()) + length;
            // The end is compared with the file size so that a truncated file does not promise
            // frames it lacks. Passing these tests also means block is not 0 for the division: 400
            // bytes of 16-bit stereo, 4 per frame, give 100 frames.
            if (!plain || rate != AudioClip::kRate || channels < 1 || channels > 2 ||
                block != channels * bits / 8 || end > size)
                return std::nullopt;
            return WavShape{channels, static_cast<int>(length / static_cast<uint32_t>(block))};
        }
        in.seekg(length + (length & 1), std::ios::cur);
    }
    return std::nullopt;
}

}  // namespace

struct WavLoader {
    static std::shared_ptr<AudioClip> lazy(Resources& r, const std::string& path,
                                           const std::filesystem::path& file, WavShape shape) {
        auto clip = std::make_shared<AudioClip>();
        clip->channels_ = shape.channels;
        clip->frames_ = shape.frames;
        clip->file_ = file;
        clip->loadedBy_ = &r;
        // loadedBy_ is a plain pointer, so this weak reference tells decode() whether the
        // resources still exist before it uses them.
        clip->loadedByLife_ = r.lifetime();
        clip->name_ = path;
        return clip;
    }
};

// A file that cannot be decoded after all plays silence for the length it declared.
void AudioClip::decode() const {
    // Changes samples_ without a lock, so it has to finish before another thread reads the clip.
    if (file_.empty()) return;
    auto full = decodeWav(file_);
    // The header's channels and length may already be in use by callers, so samples of another
    // shape are refused rather than adopted.
    if (full && full->channels_ == channels_ && full->frames_ == frames_) {
        samples_ = std::move(full->samples_);
    } else {
        std::string reason = full ? "its samples do not match its header" : SDL_GetError();
        if (!loadedByLife_.expired())
            loadedBy_->reportUnreadable(name_, "sound", reason);
        else
            SDL_Log("Unreadable sound '%s': %s", name_.c_str(), reason.c_str());
        // Silence of the declared size keeps every index that sample() forms from a valid frame
        // inside the vector.
        samples_.assign(static_cast<size_t>(frames_) * channels_, 0.0f);
    }
    // Cleared after a failure too, so the file is not tried, nor the error reported, again.
    file_.clear();
}

std::shared_ptr<AudioClip> AudioClip::load(Resources& resources, std::string_view path) {
    registerLoader(resources);
    return resources.load<AudioClip>(path);
}

void AudioClip::registerLoader(Resources& resources) {
    resources.registerLoader<AudioClip>([](Resources& r, const std::string& path) {
        auto file = r.locate(path, {".wav"});
        if (file.empty()) {
            r.reportMissing(path, "sound");
            return std::shared_ptr<AudioClip>();
        }
        // Only the header has been checked at this point, so damage in the samples shows up later,
        // in decode().
        if (auto shape = readWavShape(file)) return WavLoader::lazy(r, path, file, *shape);
        std::shared_ptr<AudioClip> clip = decodeWav(file);
        if (!clip) r.reportUnreadable(path, "sound", SDL_GetError());
        return clip;
    });
}

}  // namespace engine
