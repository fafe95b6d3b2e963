/*
 * Turns WAV files into float clips at the mixer's rate. The registered loader finds the file, lets
 * SDL read it, and passes the bytes through convert() to fromSamples(); failure at any step gives
 * null.
 */
#include "platform/audio_clip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/resources.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::vector<float> samples, int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->channels_ = std::clamp(channels, 1, 2);
    clip->samples_ = std::move(samples);
    // Drops an incomplete last frame: 7 stereo samples become 7 / 2 * 2 = 6.
    clip->samples_.resize(clip->samples_.size() / clip->channels_ * clip->channels_);
    return clip;
}

// Converts a loaded WAV buffer to float at the mixer's rate, keeping mono or stereo.
static std::shared_ptr<AudioClip> convert(const SDL_AudioSpec& wav, Uint8* data, Uint32 length) {
    int channels = wav.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, channels,
                          AudioClip::kRate) < 0)
        return nullptr;
    // SDL converts in place and the data can grow on the way, so the buffer needs len_mult times
    // the input size.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * std::max(1, cvt.len_mult));
    std::memcpy(buffer.data(), data, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
    // len_cvt is filled in by the conversion, so when none was needed the input length counts.
    size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return AudioClip::fromSamples(std::move(samples), channels);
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
        SDL_AudioSpec wav;
        Uint8* data = nullptr;
        Uint32 length = 0;
        std::shared_ptr<AudioClip> clip;
        if (SDL_LoadWAV(file.c_str(), &wav, &data, &length)) {
            clip = convert(wav, data, length);
            // convert() has copied the samples by now, so SDL's buffer can go whether or not it
            // succeeded.
            SDL_FreeWAV(data);
        }
        // Covers both a file SDL could not read and a format it could not convert.
        if (!clip) r.reportUnreadable(path, "sound", SDL_GetError());
        return clip;
    });
}

}  // namespace engine
