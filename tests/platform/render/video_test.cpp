// The video system headless: events reach listeners, the interface draws after the world in
// its order, closing the window quits, the program writes its screenshot.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>

#include "platform/render/camera.h"
#include "platform/render/video_system.h"
#include "support/harness.h"

namespace {

using engine::VideoSystem;

TEST(VideoSystem, EventsReachListenersInOrderUntilRemoved) {
    testing_support::TestGame game;
    VideoSystem& video = VideoSystem::of(game.engine());
    EXPECT_FALSE(video.hasWindow());
    EXPECT_EQ(video.drawableSize().x, 1280);
    std::vector<std::string> seen;
    int a = video.addEventListener(
        [&](const SDL_Event& e) { seen.push_back("a" + std::to_string(e.type)); });
    video.addEventListener([&](const SDL_Event&) { seen.push_back("b"); });
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    video.dispatchEvent(e);
    video.removeEventListener(a);
    video.dispatchEvent(e);
    EXPECT_EQ(seen, (std::vector<std::string>{"a" + std::to_string(SDL_KEYDOWN), "b", "b"}));

    EXPECT_FALSE(game.engine().application().quitRequested());
    e.type = SDL_QUIT;
    video.dispatchEvent(e);
    EXPECT_TRUE(game.engine().application().quitRequested());
}

TEST(VideoSystem, ScreenDrawersRunAfterTheWorldLowestOrderFirst) {
    testing_support::TestGame game;
    auto& cam = game.engine().createObject("Main Camera").addComponent<engine::Camera>();
    cam.backgroundColor = {0, 0, 1, 1};
    VideoSystem& video = VideoSystem::of(game.engine());
    std::vector<int> order;
    video.addScreenDrawer(10, [&](engine::RenderDevice& d) {
        order.push_back(10);
        d.fillRect({0, 0, 100, 100}, {1, 0, 0, 1});
    });
    int mid = video.addScreenDrawer(5, [&](engine::RenderDevice& d) {
        order.push_back(5);
        d.pushClip({0, 0, 1, 1});  // left open on purpose: the system resets it
        d.fillRect({0, 0, 200, 200}, {0, 1, 0, 1});
    });
    video.setAutoRender(true);
    game.runFrames(1);
    EXPECT_EQ(order, (std::vector<int>{5, 10}));
    SDL_Surface* s = video.device().readPixels();
    auto px = [&](int x, int y) { return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4; };
    EXPECT_EQ(px(50, 50)[0], 255);    // red drawer on top, unclipped
    EXPECT_EQ(px(500, 500)[2], 255);  // camera background elsewhere
    SDL_FreeSurface(s);
    video.removeScreenDrawer(mid);
    order.clear();
    game.runFrames(1);
    EXPECT_EQ(order, (std::vector<int>{10}));
}

// Headless, and in a window (SDL's off-screen video driver stands in for a display): the
// program runs its frames and writes the last one. The video driver's own libraries keep some
// memory to the end, so leak checking is off for the windowed run under the sanitizers.
TEST(VideoSystem, ProgramWritesItsScreenshotHeadlessAndWindowed) {
    for (const char* mode : {"--headless", "windowed"}) {
        testing_support::TempDir dir;
        auto file = dir.path() / "frame.png";
        bool headless = std::string(mode) == "--headless";
        std::string cmd =
            std::string(headless ? "" : "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 ") +
            YOKUS_BINARY + (headless ? " --headless" : "") + " --frames 5 --data-dir " +
            dir.path().string() + " --screenshot " + file.string() + " 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << mode;
        SDL_Surface* s = IMG_Load(file.string().c_str());
        ASSERT_NE(s, nullptr) << mode;
        EXPECT_EQ(s->w, 1280);
        EXPECT_EQ(s->h, 720);
        SDL_FreeSurface(s);
    }
}

}  // namespace
