// The interface and the mixer: a menu screen laid out and drawn by the software renderer, a
// press routed through it, and a second of sound mixed.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/audio/audio_mixer.h"
#include "platform/render/video_system.h"
#include "platform/ui/ui.h"

namespace {

using namespace engine;

// A level grid of 60 buttons with labels, 30 more labels and a panel behind them.
void buildMenu(Engine& e) {
    SceneObject& canvas = createCanvas(e, "Canvas");
    addImage(createStretched(canvas, "Background"), {0.2f, 0.4f, 0.7f, 1});
    SceneObject& panel = createUiObject(canvas, "Panel", {0.5f, 0.5f}, {}, {1100, 600});
    addImage(panel, {1, 1, 1, 0.9f});
    for (int i = 0; i < 60; ++i) {
        Vec2 at{-450.0f + (i % 10) * 100, 230.0f - (i / 10) * 90};
        createButton(panel, std::to_string(i), std::to_string(i + 1), {0.5f, 0.5f}, at, {80, 70});
    }
    for (int i = 0; i < 30; ++i)
        addText(createUiObject(canvas, "Label" + std::to_string(i), {0, 1},
                               {120.0f + (i % 6) * 200, -30.0f - (i / 6) * 14}, {190, 30}),
                "Yokuş " + std::to_string(i * 1234), 18);
}

void BM_MenuLayout(benchmark::State& state) {
    Engine e;
    buildMenu(e);
    UiSystem& ui = UiSystem::of(e);
    for (auto _ : state) {
        ui.layout();
        benchmark::DoNotOptimize(ui.drawList().size());
    }
}
BENCHMARK(BM_MenuLayout)->Unit(benchmark::kMicrosecond);

void BM_MenuSoftwareFrame720p(benchmark::State& state) {
    Engine e;
    buildMenu(e);
    UiSystem::of(e);
    VideoSystem& video = VideoSystem::of(e);
    video.drawFrame();
    for (auto _ : state)
        video.drawFrame();
}
BENCHMARK(BM_MenuSoftwareFrame720p)->Unit(benchmark::kMillisecond);

void BM_MenuPress(benchmark::State& state) {
    Engine e;
    buildMenu(e);
    UiSystem& ui = UiSystem::of(e);
    for (auto _ : state)
        benchmark::DoNotOptimize(ui.selectableAt({640, 360}));
}
BENCHMARK(BM_MenuPress)->Unit(benchmark::kMicrosecond);

// Music, the engine loop at a changing pitch and six effects, for one second of output.
void BM_MixOneSecond(benchmark::State& state) {
    AudioMixer m;
    auto clip = AudioClip::fromSamples(std::vector<float>(2 * 44100, 0.1f), 2);
    int music = m.addSource(), engineSound = m.addSource(), effects = m.addSource();
    m.play(music, clip, true);
    m.setPitch(engineSound, -1.7f);
    m.play(engineSound, clip, true);
    for (int i = 0; i < 6; ++i)
        m.play(effects, clip, true);
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        for (int block = 0; block < 44100 / 1024; ++block)
            m.mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixOneSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
