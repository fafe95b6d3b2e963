// The display and volume choices of the settings panel: stored, kept over a restart and in
// effect at the next start (the window's size, the distance bar, the mixer's output).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "flow/ui_yonetimi.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_system.h"
#include "platform/render/video_system.h"
#include "sound_scene.h"
#include "ui/game_settings.h"

using namespace yokus;
using sound_test::MainScene;

namespace {

// The loudness of the next tenth of a second of the game's sound.
double loudness(engine::Engine& e) {
    engine::AudioSystem& audio = engine::AudioSystem::of(e);
    engine::AudioSystem::Guard guard(audio);
    std::vector<float> out(2 * 4410);
    audio.mixer().mix(out.data(), 4410);
    double sum = 0;
    for (float v : out)
        sum += double(v) * v;
    return std::sqrt(sum / double(out.size()));
}

}  // namespace

TEST(DisplaySettings, ChoicesSurviveARestartAndTakeEffect) {
    testing_support::TempDir data;
    {
        MainScene s(data.path());
        s.openSettings();
        EXPECT_EQ(s.game.text("CozunurlukValueText"), "1280 x 720") << "the window as it opens";
        EXPECT_EQ(s.game.text("MotorSesValueText"), "100%");
        for (const char* b : {"CozunurlukSagButon", "MesafeButon", "ParaSesiButon",
                              "MotorSesAzaltButon", "MotorSesAzaltButon", "MotorSesAzaltButon",
                              "MuzikSesAzaltButon", "MuzikSesAzaltButon"})
            ASSERT_TRUE(s.game.click(b)) << b;
        EXPECT_EQ(engine::VideoSystem::of(s.e()).windowSize(), (engine::Vec2{1920, 1080}))
            << "at once";
    }
    MainScene s(data.path());
    EXPECT_EQ(engine::VideoSystem::of(s.e()).windowSize(), (engine::Vec2{1920, 1080}));
    EXPECT_FLOAT_EQ(s.music().volume(), 0.8f);
    EXPECT_FALSE(s.game.object("MesafeSlider")) << "the progress bar, on at first, is switched off";
    EXPECT_EQ(keys::CoinAudio().read(s.e()), 0);
    s.openSettings();
    EXPECT_EQ(s.game.text("CozunurlukValueText"), "1920 x 1080");
    EXPECT_EQ(s.game.text("MesafeText"), "KAPALI");
    EXPECT_EQ(s.game.text("ParaSesiText"), "KAPALI");
    EXPECT_EQ(s.game.text("MotorSesValueText"), "70%");
    EXPECT_EQ(s.game.text("MuzikSesValueText"), "80%");
}

// The window arrows go round the three sizes and the whole screen; a stored choice out of
// range leaves the window as it opens.
TEST(DisplaySettings, WindowChoicesAtTheNextStart) {
    struct Case {
        int stored;
        engine::Vec2 size;
        bool fullscreen;
    };
    for (Case c : {Case{0, {900, 506}, false}, Case{2, {1920, 1080}, false},
                   Case{3, {1280, 720}, true}, Case{7, {1280, 720}, false}}) {
        SCOPED_TRACE(c.stored);
        testing_support::TempDir data;
        {
            testing_support::TestGame first(data.path());
            keys::Resolution().write(first.engine(), c.stored);
        }
        MainScene s(data.path());
        auto& video = engine::VideoSystem::of(s.e());
        EXPECT_EQ(video.windowSize(), c.size);
        EXPECT_EQ(video.requestedMode() && video.requestedMode()->fullscreen, c.fullscreen);
    }
}

// Music in the first menu and the engine on the road, each at full volume and at the stored
// one: the mixer's output scales with the choice.
TEST(DisplaySettings, VolumesScaleTheMixersOutput) {
    struct Case {
        const char* what;
        FloatKey key;
        float volume;
        bool run;
    };
    for (const Case& c : {Case{"music", keys::MusicVolume(), 0.25f, false},
                          Case{"engine", keys::EngineVolume(), 0.4f, true}}) {
        SCOPED_TRACE(c.what);
        double level[2];
        for (int i = 0; i < 2; ++i) {
            testing_support::TempDir data;
            {
                testing_support::TestGame first(data.path());
                c.key.write(first.engine(), i == 0 ? 1.0f : c.volume);
                // Only the sound measured plays.
                keys::uyemuzik().write(first.engine(), c.run ? "kapali" : "acik");
                keys::uyeses().write(first.engine(), c.run ? "acik" : "kapali");
            }
            MainScene s(data.path());
            if (c.run) UiYonetimi::instance->PlayLevel(0, 1);
            s.game.runSeconds(1);
            level[i] = loudness(s.e());
        }
        ASSERT_GT(level[0], 0.001) << "something plays";
        EXPECT_NEAR(level[1] / level[0], c.volume, 0.02);
    }
}

// A volume written by hand as a whole number counts as one; a text is logged and plays full.
TEST(DisplaySettings, VolumesAsStoredByHand) {
    struct Case {
        const char* what;
        std::function<void(engine::SettingsStore&)> write;
        float volume;
        bool warned;
    };
    for (const Case& c :
         {Case{"absent", [](engine::SettingsStore&) {}, 1, false},
          Case{"fraction", [](auto& s) { s.writeFloat("MusicVolume", 0.3f); }, 0.3f, false},
          Case{"whole 0", [](auto& s) { s.writeInt("MusicVolume", 0); }, 0, false},
          Case{"above 1", [](auto& s) { s.writeFloat("MusicVolume", 7); }, 1, false},
          Case{"text", [](auto& s) { s.writeText("MusicVolume", "loud"); }, 1, true}}) {
        SCOPED_TRACE(c.what);
        testing_support::TestGame game;
        c.write(game.store());
        EXPECT_FLOAT_EQ(game_settings::musicVolume(game.engine()), c.volume);
        EXPECT_EQ(game.log().contains("\"MusicVolume\" holds no volume"), c.warned);
    }
}
