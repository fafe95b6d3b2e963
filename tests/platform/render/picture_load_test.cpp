// Pictures loaded by path: their size is known at once, their pixels decoded on first use, the
// same pixels SDL's own loader gives; a damaged picture is reported once and shows the checker.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstring>
#include <fstream>

#include "platform/core/resources.h"
#include "platform/render/texture.h"
#include "support/harness.h"

namespace {

using engine::Texture;
using testing_support::TempDir;
using testing_support::TestGame;

struct Shipped {
    const char* path;
    int width, height;
};

TEST(PictureLoad, ShippedPicturesDecodeOnFirstUseToSdlsOwnPixels) {
    const Shipped pictures[] = {
        {"Backgrounds/0/far", 2048, 512},  // colour with alpha
        {"Textures/KarZemin", 256, 256},   // colour without alpha
        {"Backgrounds/3/cloud0", 0, 0},    // a small one, any size
    };
    TestGame g;
    auto& res = g.engine().resources();
    res.setRoot(YOKUS_TEST_RESOURCES);
    for (const Shipped& p : pictures) {
        SCOPED_TRACE(p.path);
        auto t = Texture::load(res, p.path);
        ASSERT_TRUE(t && !t->missing());
        EXPECT_FALSE(t->decoded()) << "nothing decoded before the pixels are asked for";
        SDL_Surface* sdl = IMG_Load(res.locate(p.path, {".png"}).c_str());
        ASSERT_TRUE(sdl);
        SDL_Surface* want = SDL_ConvertSurfaceFormat(sdl, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(sdl);
        if (p.width) {
            EXPECT_EQ(t->width(), p.width);
            EXPECT_EQ(t->height(), p.height);
        }
        EXPECT_EQ(t->width(), want->w);
        EXPECT_EQ(t->height(), want->h);
        SDL_Surface* got = t->surface();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->format->format, SDL_PIXELFORMAT_ARGB8888);
        bool same = got->w == want->w && got->h == want->h;
        for (int y = 0; same && y < want->h; ++y)
            same = std::memcmp(static_cast<Uint8*>(got->pixels) + y * got->pitch,
                               static_cast<Uint8*>(want->pixels) + y * want->pitch,
                               static_cast<size_t>(want->w) * 4) == 0;
        EXPECT_TRUE(same) << "pixels differ from SDL's loader";
        SDL_FreeSurface(want);
    }
    EXPECT_EQ(g.log().count("Unreadable"), 0);
}

// A file with a picture's header and a damaged body: the size it declares is kept, the first use
// logs one error and draws the checker.
TEST(PictureLoad, DamagedPictureReportsOnceAndShowsTheChecker) {
    TestGame g;
    TempDir dir;
    std::ifstream real(std::string(YOKUS_TEST_RESOURCES) + "/Textures/KarZemin.png",
                       std::ios::binary);
    char head[33];
    ASSERT_TRUE(real.read(head, sizeof head));
    std::ofstream(dir.path() / "bozuk.png", std::ios::binary)
        .write(head, sizeof head)
        .write("not the rest of a picture", 25);
    auto& res = g.engine().resources();
    res.setRoot(dir.path());
    auto t = Texture::load(res, "bozuk");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 256);
    EXPECT_EQ(g.log().count("bozuk"), 0) << "not read yet";
    SDL_Surface* s = t->surface();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 256);
    EXPECT_TRUE(t->missing());
    SDL_Color c = t->pixel(0, 0);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.b, 255) << "magenta";
    t->surface();
    EXPECT_EQ(g.log().count("Unreadable picture 'bozuk'"), 1);
}

}  // namespace
