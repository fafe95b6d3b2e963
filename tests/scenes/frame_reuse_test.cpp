// The game's own screens drawn frame after frame by the software image, which draws again only
// where a frame differs from the one it shows: every frame has exactly the pixels of the same
// frame drawn whole into a second image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/render_device.h"
#include "platform/render/video_system.h"
#include "scenes/scenes.h"
#include "support/harness.h"

namespace {

using testing_support::TestGame;

struct Screen {
    const char* name;
    std::vector<const char*> clicks;  // from the first menu
    bool gas;                         // the gas held from there on
    bool partly;                      // some frames change only a part of the image
};

// The first differing pixel of two pictures of the same size, or -1.
long firstDifference(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
        if (std::memcmp(ra, rb, static_cast<size_t>(a->w) * 4) == 0) continue;
        for (int x = 0; x < a->w; ++x)
            if (std::memcmp(ra + x * 4, rb + x * 4, 4) != 0) return long(y) * a->w + x;
    }
    return -1;
}

TEST(FrameReuse, TheGamesScreensGetThePixelsOfTheWholeDrawingEveryFrame) {
    const Screen screens[] = {
        {"first menu", {}, false, true},
        {"garage", {"GarageButton"}, false, true},
        {"level at its start", {"PlayButton", "SinglePlayerPanel", "Dunya1", "0|1"}, false, false},
        {"level at speed", {"PlayButton", "SinglePlayerPanel", "Dunya1", "0|1"}, true, false},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        TestGame game;
        engine::Engine& e = game.engine();
        e.application().setSystemLanguage("en");
        yokus::registerScenes(e);
        e.loadSceneNow("LoadFirst");
        game.runFrames(3);
        for (const char* name : s.clicks)
            ASSERT_TRUE(game.click(name)) << name;
        if (s.gas) {
            ASSERT_TRUE(game.press("GasButton"));
            game.runSeconds(3);
        }
        engine::VideoSystem& video = engine::VideoSystem::of(e);
        auto whole = engine::RenderDevice::createSoftware(video.device().width(),
                                                          video.device().height(), game.log());
        whole->setFrameReuse(false);
        double leastRedrawn = 1;
        for (int frame = 0; frame < 24; ++frame) {
            game.runFrames(1);
            video.drawFrame();
            if (frame > 0) leastRedrawn = std::min(leastRedrawn, video.device().redrawnShare());
            video.drawInto(*whole);
            SDL_Surface* a = video.device().readPixels();
            SDL_Surface* b = whole->readPixels();
            ASSERT_TRUE(a && b);
            long at = firstDifference(a, b);
            EXPECT_EQ(at, -1) << "frame " << frame << ", pixel " << at % a->w << "," << at / a->w;
            SDL_FreeSurface(a);
            SDL_FreeSurface(b);
            if (at != -1) break;
        }
        if (s.partly) {
            EXPECT_LT(leastRedrawn, 0.5) << "the still parts were drawn again";
        }
    }
}

}  // namespace
