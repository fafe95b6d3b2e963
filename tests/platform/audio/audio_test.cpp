// The mixer, audio sources without a device, and WAV clips.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "support/harness.h"

using namespace engine;
using testing_support::TempDir;
using testing_support::TestGame;

namespace {

// A mono clip whose samples count up: 0.01, 0.02, ...
std::shared_ptr<AudioClip> ramp(int n) {
    std::vector<float> s;
    for (int i = 1; i <= n; ++i)
        s.push_back(i * 0.01f);
    return AudioClip::fromSamples(s, 1);
}

// The left channel of `frames` mixed frames.
std::vector<float> left(AudioMixer& m, int frames) {
    std::vector<float> out(2 * frames);
    m.mix(out.data(), frames);
    std::vector<float> l;
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "a mono clip sounds the same on both sides";
        l.push_back(out[2 * i]);
    }
    return l;
}

void expectSamples(const std::vector<float>& got, const std::vector<float>& want,
                   const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-5f) << what << " at " << i;
}

}  // namespace

TEST(AudioMixer, NegativePitchPlaysTheClipBackward) {
    AudioMixer m;
    int s = m.addSource();
    m.setPitch(s, -1);
    int v = m.play(s, ramp(5), false);
    expectSamples(left(m, 7), {0.05f, 0.04f, 0.03f, 0.02f, 0.01f, 0, 0}, "reversed, then silence");
    EXPECT_FALSE(m.playing(v));
}

TEST(AudioMixer, PitchVolumeMuteAndLoopShapeTheOutput) {
    struct Case {
        const char* what;
        float pitch, volume;
        bool mute, loop;
        std::vector<float> want;
    } cases[] = {
        {"forward", 1, 1, false, false, {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0, 0}},
        {"double speed skips", 2, 1, false, false, {0.01f, 0.03f, 0.05f, 0, 0, 0, 0}},
        {"half speed interpolates",
         0.5f,
         1,
         false,
         false,
         {0.01f, 0.015f, 0.02f, 0.025f, 0.03f, 0.035f, 0.04f}},
        {"volume scales", 1, 0.5f, false, false, {0.005f, 0.01f, 0.015f, 0.02f, 0.025f, 0, 0}},
        {"muted is silent", 1, 1, true, false, {0, 0, 0, 0, 0, 0, 0}},
        {"a loop wraps", 1, 1, false, true, {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.01f, 0.02f}},
        {"backward loop wraps",
         -1,
         1,
         false,
         true,
         {0.05f, 0.04f, 0.03f, 0.02f, 0.01f, 0.05f, 0.04f}},
        {"pitch is capped at -3", -9, 1, false, false, {0.05f, 0.02f, 0, 0, 0, 0, 0}},
        {"pitch 0 holds still in silence", 0, 1, false, false, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (auto& c : cases) {
        AudioMixer m;
        int s = m.addSource();
        m.setPitch(s, c.pitch);
        m.setVolume(s, c.volume);
        m.setMute(s, c.mute);
        int v = m.play(s, ramp(5), c.loop);
        expectSamples(left(m, 7), c.want, c.what);
        EXPECT_EQ(m.playing(v), c.loop || c.pitch == 0.5f || c.pitch == 0) << c.what;
    }

    // Stereo clips keep their sides; voices of several sources add up.
    AudioMixer m;
    int a = m.addSource(), b = m.addSource();
    m.play(a, AudioClip::fromSamples({0.1f, -0.2f}, 2), false);
    m.play(b, ramp(1), false);
    float out[2];
    m.mix(out, 1);
    EXPECT_NEAR(out[0], 0.11f, 1e-6f);
    EXPECT_NEAR(out[1], -0.19f, 1e-6f);
}

TEST(AudioSource, WithoutADeviceAOneShotPlaysForTheClipsLengthThenStops) {
    TestGame g;
    auto clip = AudioClip::fromSamples(std::vector<float>(AudioClip::kRate / 2, 0.1f), 1);  // 0.5 s
    auto& src = g.engine().createObject("Body").addComponent<AudioSource>();
    EXPECT_FALSE(AudioSystem::of(g.engine()).hasDevice());
    src.playOneShot(clip);
    EXPECT_TRUE(src.isPlaying());
    g.runSeconds(0.45);
    EXPECT_TRUE(src.isPlaying());
    g.runSeconds(0.1);
    EXPECT_FALSE(src.isPlaying());

    // Time keeps running while the game is paused; pitch sets the speed either way.
    struct Case {
        float pitch, timeScale;
        double endsAfter;
    } cases[] = {{1, 0, 0.5}, {2, 1, 0.25}, {-1, 1, 0.5}, {-3, 1, 1.0 / 6}};
    for (auto c : cases) {
        src.setPitch(c.pitch);
        g.engine().time().setTimeScale(c.timeScale);
        src.setClip(clip);
        src.play();
        g.runFrames(static_cast<int>((c.endsAfter - 0.05) * 60));  // real time, even when paused
        EXPECT_TRUE(src.isPlaying()) << "pitch " << c.pitch;
        g.engine().runFrame(0.1f);
        EXPECT_FALSE(src.isPlaying()) << "pitch " << c.pitch;
    }
    g.engine().time().setTimeScale(1);

    // A loop plays until stopped; muting does not stop it; disabling does.
    src.setPitch(1);
    src.setLoop(true);
    src.play();
    src.setMute(true);
    g.runSeconds(2);
    EXPECT_TRUE(src.isPlaying());
    src.stop();
    EXPECT_FALSE(src.isPlaying());
    src.play();
    src.gameObject().setActive(false);
    EXPECT_FALSE(src.isPlaying());
}

TEST(AudioSource, PlayOnAwakeStartsWhenEnabledOrAtTheFirstFrame) {
    TestGame g;
    auto clip = AudioClip::fromSamples(std::vector<float>(AudioClip::kRate, 0.1f), 1);
    SceneObject& t = g.engine().createTemplate("EngineSound");
    auto& ts = t.addComponent<AudioSource>();
    ts.setClip(clip);
    ts.setLoop(true);
    auto* copy = g.engine().instantiate(t).getComponent<AudioSource>();
    EXPECT_TRUE(copy->isPlaying()) << "a copy of a template plays on creation";
    EXPECT_FALSE(ts.isPlaying());

    auto& late = g.engine().createObject("Music").addComponent<AudioSource>();
    late.setClip(clip);
    EXPECT_FALSE(late.isPlaying());
    g.runFrames(1);
    EXPECT_TRUE(late.isPlaying());

    auto& quiet = g.engine().createObject("Click").addComponent<AudioSource>();
    quiet.playOnAwake = false;
    quiet.setClip(clip);
    g.runFrames(1);
    EXPECT_FALSE(quiet.isPlaying());
}

namespace {
// A 16-bit mono WAV file.
void writeWav(const std::filesystem::path& file, int rate, const std::vector<int16_t>& samples) {
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}
}  // namespace

TEST(AudioClip, WavClipsLoadByPathConvertedAndCached) {
    TestGame g;
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "Muzik");
    writeWav(dir.path() / "Muzik" / "tiklama.wav", 44100, {0, 16384, -16384, 32767});
    writeWav(dir.path() / "Muzik" / "yavas.wav", 22050, std::vector<int16_t>(22050, 8192));
    std::ofstream(dir.path() / "Muzik" / "bozuk.wav") << "not a sound";
    g.engine().resources().setRoot(dir.path());

    auto clip = AudioClip::load(g.engine().resources(), "Muzik/tiklama");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 4);
    EXPECT_NEAR(clip->sample(1, 0), 0.5f, 1e-3f);
    EXPECT_NEAR(clip->sample(2, 1), -0.5f, 1e-3f);
    EXPECT_EQ(AudioClip::load(g.engine().resources(), "Muzik/tiklama"), clip) << "cached";

    auto slow = AudioClip::load(g.engine().resources(), "Muzik/yavas");
    ASSERT_TRUE(slow);
    EXPECT_NEAR(slow->length(), 1.0, 0.01) << "resampled to the mixer's rate";
    EXPECT_NEAR(slow->sample(slow->frames() / 2, 0), 0.25f, 1e-3f);

    // Missing or damaged files: one error each, no clip, and sources play nothing.
    auto& src = g.engine().createObject("s").addComponent<AudioSource>();
    src.setClip("Muzik/yok");
    src.play();
    src.playOneShot("Muzik/bozuk");
    src.playOneShot("Muzik/bozuk");
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(g.log().count("Muzik/yok"), 1);
    EXPECT_EQ(g.log().count("Muzik/bozuk"), 1);
}

// A clip at the mixer's rate knows its length from the file's header and keeps time while it
// plays without a device, all without decoding a sample; its samples come on first use.
TEST(AudioClip, ClipsAtTheMixersRateDecodeOnlyWhenTheirSamplesAreAskedFor) {
    TestGame g;
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "Muzik");
    writeWav(dir.path() / "Muzik" / "uzun.wav", 44100, std::vector<int16_t>(44100, 16384));
    g.engine().resources().setRoot(dir.path());
    auto clip = AudioClip::load(g.engine().resources(), "Muzik/uzun");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 44100);
    auto& src = g.engine().createObject("s").addComponent<AudioSource>();
    src.setClip(clip);
    src.play();
    g.runSeconds(0.5);
    EXPECT_TRUE(src.isPlaying());
    g.runSeconds(0.6);
    EXPECT_FALSE(src.isPlaying()) << "played its length";
    EXPECT_FALSE(clip->decoded()) << "nobody listened";
    EXPECT_NEAR(clip->sample(100, 0), 0.5f, 1e-3f);
    EXPECT_TRUE(clip->decoded());
}

TEST(AudioSystem, OnADeviceTheMixerPlaysOnTheAudioThread) {
    // SDL's dummy driver consumes sound at the real rate without any hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineOptions o;
    o.headless = false;
    Engine e(o);
    e.log().setEchoLevel(LogLevel::Error);
    AudioSystem& audio = AudioSystem::of(e);
    unsetenv("SDL_AUDIODRIVER");
    if (!audio.hasDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    auto& src = e.createObject("s").addComponent<AudioSource>();
    src.playOneShot(AudioClip::fromSamples(std::vector<float>(AudioClip::kRate * 3 / 10, 0.1f), 1));
    EXPECT_TRUE(src.isPlaying());
    e.runFrame(5.0f);  // frame time does not move sound that a device plays
    EXPECT_TRUE(src.isPlaying());
    for (int i = 0; i < 300 && src.isPlaying(); ++i)
        SDL_Delay(10);
    EXPECT_FALSE(src.isPlaying()) << "the device played the 0.3 s";
}
