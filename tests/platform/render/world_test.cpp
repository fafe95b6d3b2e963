// The world seen through the camera, probed pixel by pixel on the headless screen.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/text_mesh.h"
#include "platform/render/video_system.h"
#include "support/harness.h"

namespace {

using namespace engine;

// The 16 x 16 default matters to callers: a sprite made from it at 8 pixels per unit comes out 2 x
// 2 world units.
std::shared_ptr<Texture> colourBlock(SDL_Color c, int w = 16, int h = 16) {
    return Texture::solid(w, h, c);
}

// Left half red, right half blue.
std::shared_ptr<Texture> halves() {
    // The surface is handed to Texture::fromSurface and not freed here, so it must not be touched
    // after that call.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect l{0, 0, 8, 16}, r{8, 0, 8, 16};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    return Texture::fromSurface(s, "halves");
}

// Scene fixture with a camera ten units in front of the z = 0 plane. Tests build objects first and
// probe colours afterwards: the first probe captures one frame, and later probes in the same test
// read that same image.
class WorldTest : public ::testing::Test {
  protected:
    testing_support::TestGame game;
    // Initialised from `game`, so it has to stay declared after it; members are constructed in
    // declaration order.
    Engine& e = game.engine();
    Camera* camera = nullptr;

    void SetUp() override {
        auto& cam = e.createObject("Main Camera");
        // The camera looks along +z, so objects at z = 0 are 10 units away. With a 60 degree field
        // of view about 11.5 units fit into 720 rows, roughly 62 pixels to a unit.
        cam.setPosition(Vec3{0, 0, -10});
        camera = &cam.addComponent<Camera>();
        camera->backgroundColor = {0, 0, 0, 1};
    }
    // The projected position is truncated to a whole pixel and not checked against the image, so
    // the point must lie on the screen.
    SDL_Color pixelAtWorld(Vec3 w) {
        Vec3 p = camera->worldToPixel(w);
        return pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    SDL_Color pixel(int x, int y) {
        // Drawn and read back on the first call, then kept. A scene changed after the first probe
        // would still be seen as it was before.
        if (!frame_) {
            VideoSystem::of(e).drawFrame();
            frame_ = VideoSystem::of(e).device().readPixels();
        }
        Uint32 v;
        // Rows are found through the pitch, and the four bytes are decoded by the surface's own
        // format, so the channel order of the read-back does not matter here.
        SDL_memcpy(&v, static_cast<Uint8*>(frame_->pixels) + y * frame_->pitch + x * 4, 4);
        SDL_Color c;
        SDL_GetRGBA(v, frame_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // SDL_FreeSurface accepts null, so a test that probes no pixel ends without trouble.
    void TearDown() override { SDL_FreeSurface(frame_); }
    SDL_Surface* frame_ = nullptr;
};

// A ground strip from x = -6 to 6 whose u runs 0 -> 3 shows its picture three times.
TEST_F(WorldTest, StripWithCoordinatesToThreeRepeatsThreeTimes) {
    auto& strip = e.createObject("MeshPieceyakup");
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i <= 12; ++i) {
        // u grows by 0.25 per column: it is 1 at i = 4, 2 at i = 8 and 3 at i = 12, so the sampler
        // has to wrap beyond 1.
        float x = -6.0f + i, u = 3.0f * i / 12;
        mesh->vertices.push_back({x, -1, 0});
        mesh->vertices.push_back({x, 1, 0});
        mesh->uv.push_back({u, 0});
        mesh->uv.push_back({u, 1});
    }
    // Each column adds a bottom and a top vertex, so stepping by two moves one quad along. The 26
    // vertices give a = 0 to 22, which is 12 quads of two triangles.
    for (int a = 0; a + 3 < static_cast<int>(mesh->vertices.size()); a += 2)
        mesh->triangles.insert(mesh->triangles.end(), {a, a + 1, a + 3, a + 3, a + 2, a});
    strip.addComponent<MeshFilter>().mesh = mesh;
    auto& r = strip.addComponent<MeshRenderer>();
    r.material = Material::create(halves(), 2);
    game.runFrames(1);

    int runs = 0;
    bool red = false;
    Vec3 left = camera->worldToPixel({-6, 0, 0}), right = camera->worldToPixel({6, 0, 0});
    // Row 360 is the middle of the 720 rows, where world y = 0 falls. The scan starts one pixel
    // inside the left edge.
    for (int x = static_cast<int>(left.x) + 1; x < static_cast<int>(right.x); ++x) {
        SDL_Color c = pixel(x, 360);
        bool isRed = c.r > 200 && c.b < 50;
        // Counts changes from not red to red, so a stripe adds one however wide it is. Blended
        // pixels between two colours fail the thresholds and do not count as red.
        runs += isRed && !red;
        red = isRed;
    }
    EXPECT_EQ(runs, 3);
    // Each repetition is 4 world units: red on its left half, blue on its right.
    EXPECT_GT(pixelAtWorld({-5, 0, 0}).r, 200);
    // Here u is 0.75, in the blue half; at x = 3 it is 2.25, which wraps to 0.25 and is red again.
    EXPECT_GT(pixelAtWorld({-3, 0, 0}).b, 200);
    EXPECT_GT(pixelAtWorld({3, 0, 0}).r, 200);
    EXPECT_EQ(pixelAtWorld({0, 1.5f, 0}).r, 0);  // above the strip: background
}

// Two overlapping sprites on one layer: the higher order covers the lower, whatever the
// creation order; a later sorting layer beats any order; the ground (a low render queue) lies
// under sprites; a background far behind the ground stays behind it.
TEST_F(WorldTest, SortingLayersOrdersAndQueuesDecideWhatCovers) {
    auto sprite = [&](const char* name, SDL_Color c, Vec3 at, const char* layer, int order) {
        auto& o = e.createObject(name);
        o.setPosition(at);
        auto& r = o.addComponent<SpriteRenderer>();
        r.sprite = Sprite::create(colourBlock(c), 8);  // 2 x 2 units
        r.sortingLayerName = layer;
        r.sortingOrder = order;
        return &r;
    };
    // This one spans x from -1 to 1 and the next from -0.5 to 1.5. The covering sprite is created
    // first, so drawing in creation order would fail the probe at 0.25.
    sprite("high", {255, 0, 0, 255}, {0, 0, 0}, "Default", 5);
    sprite("low", {0, 255, 0, 255}, {0.5f, 0, 0}, "Default", 1);
    // The orders are set against the layers on purpose: -100 on Floor must still cover 100 on
    // Default where the two overlap, from -4 to -2.5.
    sprite("onFloor", {0, 0, 255, 255}, {-3, 0, 0}, "Floor", -100);
    sprite("underFloor", {255, 255, 0, 255}, {-3.5f, 0, 0}, "Default", 100);

    auto& ground = e.createObject("ground");
    // Slightly nearer to the camera than the vehicle at z = 0, so sorting by distance alone would
    // put the ground on top. Its queue of 2 has to win.
    ground.setPosition(Vec3{3, 0, -0.1f});
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    mesh->triangles = {0, 1, 2, 2, 3, 0};
    ground.addComponent<MeshFilter>().mesh = mesh;
    ground.addComponent<MeshRenderer>().material =
        Material::create(colourBlock({255, 255, 255, 255}), 2);
    sprite("vehicle", {255, 0, 255, 255}, {3.5f, 0, 0}, "Default", 0);
    sprite("background", {0, 255, 255, 255}, {3.0f, 0.5f, 30}, "Default", 50);

    game.runFrames(1);
    EXPECT_EQ(pixelAtWorld({0.25f, 0, 0}).r, 255);  // overlap of high and low: high
    EXPECT_EQ(pixelAtWorld({0.25f, 0, 0}).g, 0);
    EXPECT_EQ(pixelAtWorld({1.25f, 0, 0}).g, 255);   // low alone
    EXPECT_EQ(pixelAtWorld({-3.25f, 0, 0}).b, 255);  // Floor layer over Default
    // White ground would give green 255 here, while the magenta vehicle gives 0.
    EXPECT_EQ(pixelAtWorld({3.75f, 0, 0}).g, 0);     // the vehicle sprite over the ground
    EXPECT_EQ(pixelAtWorld({3.75f, 0, 0}).b, 255);
    SDL_Color g = pixelAtWorld({2.25f, 0, -0.1f});
    EXPECT_EQ(g.r, 255);  // the ground hides the background far behind it
    EXPECT_EQ(g.g, 255);
    EXPECT_EQ(g.b, 255);
}

TEST_F(WorldTest, CameraConversionsRoundTripAndZoomWithDistance) {
    // The third viewport coordinate is the distance in front of the camera: 20 from z = -10 lands
    // on world z = 10.
    Vec3 w = camera->viewportToWorldPoint({0.3f, 0.5f, 20});
    Vec3 v = camera->worldToViewportPoint(w);
    EXPECT_NEAR(v.x, 0.3f, 1e-5);
    EXPECT_NEAR(v.y, 0.5f, 1e-5);
    EXPECT_NEAR(v.z, 20, 1e-4);
    EXPECT_NEAR(w.z, 10, 1e-4);
    Vec3 s = camera->worldToScreenPoint({2, 1, 0});
    Vec3 back = camera->screenToWorldPoint(s);
    EXPECT_NEAR(back.x, 2, 1e-4);
    EXPECT_NEAR(back.y, 1, 1e-4);
    // Lower left of the screen is viewport (0, 0); the visible height at distance 10 with a
    // 60 degree field of view is 2 * 10 * tan(30).
    Vec3 ll = camera->viewportToWorldPoint({0, 0, 10});
    Vec3 ur = camera->viewportToWorldPoint({1, 1, 10});
    // 20 * tan(30) is about 11.55 units.
    EXPECT_NEAR(ur.y - ll.y, 20 * std::tan(30 * kDegToRad), 1e-3);
    EXPECT_NEAR((ur.x - ll.x) / (ur.y - ll.y), 1280.0f / 720.0f, 1e-3);
    // Twice as far: the same object looks half as large.
    float near = camera->worldToScreenPoint({1, 0, 0}).x - camera->worldToScreenPoint({0, 0, 0}).x;
    // Differences between two projected points are compared, so the screen centre cancels out:
    // about 62 pixels for one unit before the move, 31 after it.
    camera->gameObject().setPosition(Vec3{0, 0, -20});
    float far = camera->worldToScreenPoint({1, 0, 0}).x - camera->worldToScreenPoint({0, 0, 0}).x;
    EXPECT_NEAR(far * 2, near, 1e-3);
    // Both conversions must use the new aspect, or the right edge would not come back as 1.
    camera->setAspect(1);
    EXPECT_NEAR(camera->worldToViewportPoint(camera->viewportToWorldPoint({1, 1, 5})).x, 1, 1e-5);
}

TEST_F(WorldTest, MaterialsLoadFromJsonOrPictureAndMissingOnesShowMagentaOnce) {
    testing_support::TempDir res;
    std::filesystem::create_directories(res.path() / "Material");
    std::filesystem::create_directories(res.path() / "Textures");
    // Width and height differ so that swapping them would show in the size checks below.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    IMG_SavePNG(s, (res.path() / "Textures/grass.png").c_str());
    IMG_SavePNG(s, (res.path() / "Material/Dirt.png").c_str());
    SDL_FreeSurface(s);
    std::ofstream(res.path() / "Material/Grass.json")
        << R"({"texture": "Textures/grass", "renderQueue": 2, "color": [1, 0.5, 1]})";
    std::ofstream(res.path() / "Material/Broken.json") << "{ not json";
    e.resources().setRoot(res.path());

    auto grass = Material::load(e.resources(), "Material/Grass");
    ASSERT_TRUE(grass);
    EXPECT_EQ(grass->renderQueue, 2);
    EXPECT_EQ(grass->mainTextureSize().x, 64);
    EXPECT_EQ(grass->mainTextureSize().y, 32);
    EXPECT_FLOAT_EQ(grass->color.g, 0.5f);
    // Compares shared pointers: the second load must return the very same object, not an equal
    // copy.
    EXPECT_EQ(Material::load(e.resources(), "Material/Grass"), grass);  // shared
    auto dirt = Material::load(e.resources(), "Material/Dirt");
    EXPECT_EQ(dirt->renderQueue, Material::kDefaultQueue);
    EXPECT_FALSE(dirt->mainTexture->missing());
    EXPECT_EQ(game.log().errorCount(), 0);

    // Unparsable JSON still yields a usable material, with the missing picture and one logged
    // error.
    auto broken = Material::load(e.resources(), "Material/Broken");
    EXPECT_TRUE(broken->mainTexture->missing());
    EXPECT_EQ(game.log().errorCount(), 1);

    auto& o = e.createObject("sign");
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = Sprite::load(e.resources(), "Ui/yok");
    EXPECT_TRUE(r.sprite->missing());
    // Loading the absent sprite again returns the same object and logs nothing new, so the count
    // goes from 1 to 2 and not to 3.
    EXPECT_EQ(Sprite::load(e.resources(), "Ui/yok"), r.sprite);
    EXPECT_EQ(game.log().errorCount(), 2);
    EXPECT_TRUE(game.log().contains("Ui/yok"));
    // Several frames, to show that drawing a missing picture does not log it again.
    game.runFrames(3);
    SDL_Color c = pixelAtWorld({-0.25f, 0.25f, 0});  // a magenta square of the checker
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 255);
    EXPECT_EQ(game.log().errorCount(), 2);
}

TEST_F(WorldTest, SpriteColourAlphaAndFlip) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect l{0, 0, 8, 8};
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    // Filled after the white, since it paints over the left 8 of the 16 columns.
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, 0, 0, 0, 255));
    auto& o = e.createObject("flag");
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = Sprite::create(Texture::fromSurface(s), 4);  // 4 x 2 units, black left half
    r.color = {1, 0, 0, 0.5f};
    r.flipX = true;
    o.setLocalScale({2, 1, 1});
    EXPECT_FLOAT_EQ(r.worldSize().x, 8);  // 16 pixels at 4 per unit, twice as wide
    EXPECT_FLOAT_EQ(r.worldSize().y, 2);
    // Back to 4 units wide, from -2 to 2, so the probes at -1 and 1 fall in the middle of the two
    // halves.
    o.setLocalScale({1, 1, 1});
    game.runFrames(1);
    // White times red at alpha 0.5 over black is 127.5; the tolerance of 2 leaves room for
    // rounding.
    EXPECT_NEAR(pixelAtWorld({-1, 0, 0}).r, 128, 2);  // white half, red at half alpha
    EXPECT_EQ(pixelAtWorld({1, 0, 0}).r, 0);          // flipped: black on the right
}

TEST_F(WorldTest, WorldTextShowsAtItsPosition) {
    auto& o = e.createObject("AraciDurdurText");
    o.setPosition(Vec3{2, 2, 0});
    auto& t = o.addComponent<TextMesh>();
    t.text = "DUR ŞİMDİ";
    t.color = {1, 1, 0, 1};
    game.runFrames(1);
    Vec3 p = camera->worldToPixel({2, 2, 0});
    // Glyph shapes are not pinned down. Strongly yellow pixels are counted in a box of about 300 x
    // 60 around the projected position, and faint edge pixels fall below the thresholds.
    int yellow = 0;
    for (int y = static_cast<int>(p.y) - 30; y < p.y + 30; ++y)
        for (int x = static_cast<int>(p.x) - 150; x < p.x + 150; ++x) {
            SDL_Color c = pixel(x, y);
            yellow += c.r > 200 && c.g > 200 && c.b < 60;
        }
    EXPECT_GT(yellow, 200);
    // Far outside that box, so the background must still be black.
    EXPECT_EQ(pixelAtWorld({-3, -3, 0}).r, 0);
}

}  // namespace
