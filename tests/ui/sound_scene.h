#pragma once

// The main scene as the game starts it, with the helpers the sound and settings tests share.
#include <filesystem>
#include <memory>
#include <string_view>

#include "core/settings_keys.h"
#include "level/level_scene.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_graphics.h"
#include "scenes/scenes.h"
#include "support/harness.h"
#include "ui/settings_panel.h"

namespace sound_test {

struct MainScene {
    testing_support::TestGame game;

    // A first start (or, with a data folder, a restart) on a Turkish system.
    explicit MainScene(const std::filesystem::path& dataDir = {}) : game(dataDir) {
        e().application().setSystemLanguage("tr");
        yokus::registerScenes(e());
        e().loadSceneNow("Level0");
        game.runFrames(2);
    }
    engine::Engine& e() { return game.engine(); }

    engine::AudioSource* source(std::string_view object) {
        engine::SceneObject* o = e().find(object);
        return o ? o->getComponent<engine::AudioSource>() : nullptr;
    }
    engine::AudioSource& music() { return *source("_SesYoneticisi"); }
    bool musicIs(const char* clip) {
        return music().clip() == engine::AudioClip::load(e().resources(), clip);
    }
    yokus::AyarlarPaneli& settings() { return *yokus::SettingsPanel(e()); }
    void openSettings() {
        settings().AyarlarAc();
        game.runSeconds(0.4);  // past the opening animation
    }
    engine::Color colour(std::string_view button) {
        return game.object(button)->getComponent<engine::UiImage>()->color();
    }
    std::string stored(const yokus::TextKey& key) { return key.read(e()); }
};

}  // namespace sound_test
