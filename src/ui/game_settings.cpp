/*
 * Reads the display and sound choices from the settings store and puts them into effect. The apply
 * functions read the store again at each call, so a new choice must be written before its apply
 * function runs.
 */
#include "ui/game_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/settings_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/settings_store.h"
#include "platform/render/video_system.h"

namespace yokus::game_settings {

namespace {

// A volume as stored: a fraction, or a whole number written by hand (0 or 1); anything else
// is logged and plays at full volume.
float volume(engine::Engine& e, const FloatKey& key) {
    engine::SettingsStore& store = engine::SettingsStore::of(e);
    if (!store.hasKey(key.text())) return 1;
    constexpr int kNone = std::numeric_limits<int>::min();
    // Getting the smallest int back means the entry is no whole number; a plain 0 could not tell
    // that from a stored 0.
    int whole = store.readInt(key.text(), kNone);
    float v = whole != kNone ? static_cast<float>(whole) : store.readFloat(key.text());
    // Text that is not a whole number is treated as a damaged entry, whatever readFloat made of
    // it.
    if (whole == kNone && !store.readText(key.text()).empty()) {
        e.log().warning("\"" + key.text() + "\" holds no volume; playing at full volume");
        return 1;
    }
    // NaN would pass through clamp unchanged, because every comparison with it is false. Other
    // values are limited: 5 becomes 1 and -2 becomes 0.
    if (std::isnan(v)) return 1;
    return std::clamp(v, 0.0f, 1.0f);
}

engine::AudioSource* sourceOf(engine::Engine& e, const char* name) {
    engine::SceneObject* o = e.find(name);
    return o ? o->getComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

bool distanceShown(engine::Engine& e) {
    return !keys::ShowDistance().exists(e) || keys::ShowDistance().read(e) == kOn;
}

bool coinSoundOn(engine::Engine& e) {
    return !keys::CoinAudio().exists(e) || keys::CoinAudio().read(e) == kOn;
}

float engineVolume(engine::Engine& e) {
    return volume(e, keys::EngineVolume());
}

float musicVolume(engine::Engine& e) {
    return volume(e, keys::MusicVolume());
}

std::optional<int> windowChoice(engine::Engine& e) {
    if (!keys::Resolution().exists(e)) return std::nullopt;
    int n = keys::Resolution().read(e);
    // Valid indexes are 0 to 3; a stored 4 gives no choice, and applyWindow then leaves the window
    // as it is.
    if (n < 0 || n >= static_cast<int>(kWindowChoices.size())) return std::nullopt;
    return n;
}

void applyWindow(engine::Engine& e) {
    std::optional<int> n = windowChoice(e);
    if (!n) return;
    const WindowChoice& c = kWindowChoices[static_cast<size_t>(*n)];
    engine::VideoSystem::of(e).setWindowMode({c.width, c.height, c.fullscreen});
}

void applyMusicVolume(engine::Engine& e) {
    // Without the object or its audio source nothing happens, so this has to be called again once
    // they exist.
    if (engine::AudioSource* music = sourceOf(e, "_SesYoneticisi"))
        music->setVolume(musicVolume(e));
}

void applyEngineVolume(engine::Engine& e) {
    if (engine::AudioSource* motor = sourceOf(e, "Body")) motor->setVolume(engineVolume(e));
}

}  // namespace yokus::game_settings
