// Drawing a typical 1280x720 frame with the software renderer: three ground strips of 300
// triangles (surface, underground, a far hill), 60 sprites and 30 world texts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/driving_options.h"
#include "app/game_options.h"
#include "gas_held_level.h"
#include "level/level_scene.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/text_mesh.h"
#include "platform/render/video_system.h"
#include "scenes/scenes.h"

namespace {

using namespace engine;

std::shared_ptr<Texture> stripes(int w, int h, bool alpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint8 a = alpha ? static_cast<Uint8>(x < w / 8 || x > w * 7 / 8 ? 0 : 255) : 255;
            Uint32 c = SDL_MapRGBA(s->format, static_cast<Uint8>(x * 255 / w),
                                   static_cast<Uint8>(y * 255 / h), 90, a);
            SDL_memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, &c, 4);
        }
    return Texture::fromSurface(s);
}

// 151 points along a hill, two vertices each: 300 triangles.
void strip(Engine& e, const char* name, float z, float base, float height, float uPerUnit,
           std::shared_ptr<Material> material, int order) {
    auto& o = e.createObject(name);
    o.setPosition(Vec3{0, 0, z});
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i <= 150; ++i) {
        float x = -18 + 36.0f * i / 150, y = base + 2 * std::sin(x * 0.3f);
        mesh->vertices.push_back({x, y, 0});
        mesh->vertices.push_back({x, y + height, 0});
        mesh->uv.push_back({x * uPerUnit, 0});
        mesh->uv.push_back({x * uPerUnit, 1});
    }
    for (int a = 0; a + 3 < static_cast<int>(mesh->vertices.size()); a += 2)
        mesh->triangles.insert(mesh->triangles.end(), {a, a + 1, a + 3, a + 3, a + 2, a});
    mesh->recalculateBounds();
    o.addComponent<MeshFilter>().mesh = mesh;
    auto& r = o.addComponent<MeshRenderer>();
    r.material = material;
    r.sortingLayerName = "Floor";
    r.sortingOrder = order;
}

enum Parts { kStrips = 1, kSprites = 2, kTexts = 4, kAll = 7 };

void drawFrames(benchmark::State& state, int parts, bool reuse = true) {
    EngineOptions options;
    options.headless = true;
    Engine e(options);
    e.log().setEchoLevel(LogLevel::Warning);
    auto& cam = e.createObject("Main Camera");
    cam.setPosition(Vec3{0, 0, -15});
    cam.addComponent<Camera>();

    auto ground = Material::create(stripes(256, 128, false), 2);
    auto under = Material::create(stripes(128, 128, false), 1);
    auto hill = Material::create(stripes(256, 256, false), 0);
    if (parts & kStrips) strip(e, "hill", 10, -2, 8, 0.05f, hill, 0);
    if (parts & kStrips) strip(e, "MeshPieceZeminAlti", -0.1f, -12, 9, 0.125f, under, 6);
    if (parts & kStrips) strip(e, "MeshPieceyakup", -0.1f, -3, 2, 0.0625f, ground, 7);

    auto coin = Sprite::create(stripes(64, 64, true), 64);
    for (int i = 0; i < ((parts & kSprites) ? 60 : 0); ++i) {
        auto& o = e.createObject("coin");
        o.setPosition(Vec3{-14 + (i % 20) * 1.4f, -1 + (i / 20) * 1.5f, 0});
        o.setRotation(i * 7.0f);
        auto& r = o.addComponent<SpriteRenderer>();
        r.sprite = coin;
        r.sortingOrder = i % 5;
    }
    for (int i = 0; i < ((parts & kTexts) ? 30 : 0); ++i) {
        auto& o = e.createObject("value");
        o.setPosition(Vec3{-14 + (i % 15) * 2.0f, 3 + (i / 15) * 1.5f, 0});
        auto& t = o.addComponent<TextMesh>();
        t.text = std::to_string(25 * (i + 1));
        t.characterSize = 0.6f;
    }
    VideoSystem& video = VideoSystem::of(e);
    video.device().setFrameReuse(reuse);
    video.drawFrame();
    if (const char* shot = std::getenv("YOKUS_BENCH_SCREENSHOT")) video.saveScreenshot(shot);
    // In a run the camera follows the vehicle: no frame is the last one again.
    int frame = 0;
    for (auto _ : state) {
        cam.setPosition(Vec3{(++frame % 2) * 0.02f, 0, -15});
        video.drawFrame();
        // The frame is done only when the queued drawing has reached the image.
        SDL_RenderFlush(video.device().native());
    }
}
void BM_SoftwareFrame720p(benchmark::State& state) {
    drawFrames(state, kAll);
}
BENCHMARK(BM_SoftwareFrame720p)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same frame without the image's memory of the last one (the baseline: two clears, the
// world's and the screen's, each over the whole image).
void BM_SoftwareFrame720pUnremembered(benchmark::State& state) {
    drawFrames(state, kAll, false);
}
BENCHMARK(BM_SoftwareFrame720pUnremembered)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The first menu as the game opens on it: the start scene, then the main scene's first frame
// (its background set, the road, the vehicle, the menu panels), drawn again and again. Played:
// the game runs a frame (clouds drift, the vehicle settles, panels animate) between two
// drawings, only the drawing timed. Reuse: drawn again only where the frame changed, as the
// game draws it; without, drawn whole each time (the baseline).
void menuFrames(benchmark::State& state, bool played, bool reuse) {
    EngineOptions options;
    options.headless = true;
    options.resourcesDir = YOKUS_BENCH_RESOURCES;
    Engine e(options);
    e.log().setEcho(false);
    yokus::registerScenes(e);
    e.loadSceneNow("LoadFirst");
    for (int i = 0; i < (played ? 30 : 2); ++i)
        e.runFrame(1.0f / 60);
    VideoSystem& video = VideoSystem::of(e);
    video.device().setFrameReuse(reuse);
    video.drawFrame();
    double redrawn = 0;
    for (auto _ : state) {
        if (played) {
            state.PauseTiming();
            e.runFrame(1.0f / 60);
            state.ResumeTiming();
        }
        video.drawFrame();
        SDL_RenderFlush(video.device().native());
        redrawn += video.device().redrawnShare();
    }
    state.counters["redrawn"] = benchmark::Counter(redrawn, benchmark::Counter::kAvgIterations);
}
void BM_MenuFrame(benchmark::State& state) {
    menuFrames(state, false, true);
}
void BM_WholeMenuFrame(benchmark::State& state) {
    menuFrames(state, false, false);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WholeMenuFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PlayedMenuFrame(benchmark::State& state) {
    menuFrames(state, true, state.range(0) != 0);
}
BENCHMARK(BM_PlayedMenuFrame)
    ->ArgName("reuse")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A level as it is played: the main scene, world 0 level 1 started as its level button would,
// the gas held for three seconds, then a game frame between two drawings (only the drawing
// timed). The camera follows the vehicle, so the whole image is drawn every time: the
// background set, the road's surface and underground pieces, the vehicle and the display.
void BM_LevelFrame720p(benchmark::State& state) {
    EngineOptions options;
    options.headless = true;
    options.resourcesDir = YOKUS_BENCH_RESOURCES;
    options.dataDir = std::filesystem::temp_directory_path() / "yokus-level-frame-bench";
    std::filesystem::remove_all(options.dataDir);
    Engine e(options);
    e.log().setEcho(false);
    startLevelWithGasHeld(e, 0, 1);
    for (int i = 0; i < 180; ++i)
        e.runFrame(1.0f / 60);
    VideoSystem& video = VideoSystem::of(e);
    video.drawFrame();
    if (const char* shot = std::getenv("YOKUS_BENCH_LEVEL_SCREENSHOT")) video.saveScreenshot(shot);
    for (auto _ : state) {
        state.PauseTiming();
        e.runFrame(1.0f / 60);
        state.ResumeTiming();
        video.drawFrame();
        SDL_RenderFlush(video.device().native());
    }
}
BENCHMARK(BM_LevelFrame720p)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same frame in parts (1 strips, 2 sprites, 4 texts, 0 only the clear), to see where the
// time goes.
void BM_SoftwareFrameParts(benchmark::State& state) {
    drawFrames(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SoftwareFrameParts)
    ->Arg(0)
    ->Arg(kStrips)
    ->Arg(kSprites)
    ->Arg(kTexts)
    ->Unit(benchmark::kMillisecond);

}  // namespace
namespace {

// Fill rate: one opaque textured quad over the whole 1280x720 image.
void BM_FullScreenQuad(benchmark::State& state) {
    engine::Log log;
    auto d = engine::RenderDevice::createSoftware(1280, 720, log);
    auto tex = stripes(256, 128, false);
    std::vector<engine::Vertex> v = {engine::makeVertex({0, 0}, {1, 1, 1, 1}, {0, 0}),
                                     engine::makeVertex({1280, 0}, {1, 1, 1, 1}, {1, 0}),
                                     engine::makeVertex({1280, 720}, {1, 1, 1, 1}, {1, 1}),
                                     engine::makeVertex({0, 720}, {1, 1, 1, 1}, {0, 1})};
    for (auto _ : state)
        d->drawTrianglesDirect(tex.get(), v.data(), 4, std::vector<int>{0, 1, 2, 2, 3, 0}.data(),
                               6);
}
BENCHMARK(BM_FullScreenQuad)->Unit(benchmark::kMillisecond);
}  // namespace
