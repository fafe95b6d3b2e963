// The world 0 level 1 road as the player sees it: the ground drawn where the road lies, the sky
// above it, the walls at both ends.
#include <gtest/gtest.h>

#include "devtools/road_dump.h"
#include "level/yol_ciz.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/video_system.h"
#include "support/harness.h"
#include "support/road_corpus.h"

using engine::Vec3;

namespace {

const SDL_Color kGrass{40, 200, 40, 255}, kSoil{140, 90, 40, 255};

std::shared_ptr<engine::Material> paint(SDL_Color c, int w, int h) {
    return engine::Material::create(engine::Texture::solid(w, h, c));
}

bool near(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12;
}

}  // namespace

TEST(RoadPicture, GroundShowsWhereTheRoadLies) {
    testing_support::TestGame game;
    yokus::YolCiz& yol = yokus::makeRoadScene(game.engine());
    yol.zeminmetaryeli = paint(kGrass, 256, 128);
    yol.zeminmetaryeliters = paint(kGrass, 256, 128);
    yol.zeminaltimetaryeli = paint(kSoil, 256, 256);
    auto result = yol.LevelOlustur(testing_support::roadSample("w0_level1"),
                                   yokus::RoadBuildParams::world0());
    yokus::frameRoad(game.engine(), result);
    auto& video = engine::VideoSystem::of(game.engine());
    video.drawFrame();
    SDL_Surface* image = video.device().readPixels();
    ASSERT_TRUE(image);
    auto* camera = engine::Camera::main(game.engine());
    SDL_Color sky{};
    auto colorAt = [&](float x, float y) {
        Vec3 p = camera->worldToPixel(Vec3(x, y, 0));
        int px = static_cast<int>(p.x), py = static_cast<int>(p.y);
        SDL_Color c{};
        if (px >= 0 && py >= 0 && px < image->w && py < image->h) {
            Uint32 v = static_cast<Uint32*>(image->pixels)[py * image->pitch / 4 + px];
            SDL_GetRGBA(v, image->format, &c.r, &c.g, &c.b, &c.a);
        }
        return c;
    };
    sky = colorAt(150, 150);
    EXPECT_FALSE(near(sky, kGrass) || near(sky, kSoil));
    // The flat stretch at 61.96: the surface band on top, the underground below it.
    EXPECT_TRUE(near(colorAt(150, 61.96f + 1.6f), kGrass));
    EXPECT_TRUE(near(colorAt(150, 61.96f - 20), kSoil));
    EXPECT_TRUE(near(colorAt(150, 61.96f + 8), sky));
    // The left wall rises from the foot at x = -12; nothing stands to its left.
    EXPECT_TRUE(near(colorAt(-0.5f, 40), kSoil));
    EXPECT_TRUE(near(colorAt(-16, 40), sky));
    // The right wall stands above the flat at its end, open sky before it.
    EXPECT_TRUE(near(colorAt(301.6f, 150), kSoil) || near(colorAt(301.6f, 150), kGrass));
    EXPECT_TRUE(near(colorAt(290, 150), sky));
    SDL_FreeSurface(image);
}
