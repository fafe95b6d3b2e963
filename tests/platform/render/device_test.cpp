// The software render device: textured triangles that repeat, clipping, text, screenshots.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "platform/core/log.h"
#include "platform/render/render_device.h"
#include "platform/render/texture_seams.h"
#include "support/harness.h"

namespace {

using engine::Color;
using engine::RenderDevice;
using engine::Texture;
using engine::Vec2;

// A picture whose left half is red and right half is blue: each repetition shows one red-blue
// pair, so counting colour changes along a row counts the repetitions.
std::shared_ptr<Texture> halves(int w = 16, int h = 16) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // The right half takes the width left over, so an odd width is still covered completely.
    SDL_Rect left{0, 0, w / 2, h}, right{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    // The surface is handed to the texture and not freed here.
    return Texture::fromSurface(s, "halves");
}

// Reads one pixel of a surface with 4 bytes per pixel. Rows are pitch bytes apart, which can be
// more than the width needs. The position is not checked, so it must lie inside the surface.
SDL_Color at(SDL_Surface* s, int x, int y) {
    Uint32 v;
    SDL_memcpy(&v, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    SDL_Color c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// A snapshot of the device's picture at the moment of construction; later drawing does not show in
// it. It frees its surface when it goes, so pass it by reference and do not copy it.
struct Frame {
    SDL_Surface* s;
    explicit Frame(const RenderDevice& d) : s(d.readPixels()) {}
    ~Frame() { SDL_FreeSurface(s); }
    SDL_Color operator()(int x, int y) const { return at(s, x, y); }
};

// Counts runs of red pixels along row y between x0 and x1.
int redRuns(const Frame& f, int y, int x0, int x1) {
    int runs = 0;
    bool inRed = false;
    for (int x = x0; x < x1; ++x) {
        SDL_Color c = f(x, y);
        // The margins tolerate slight blending at colour edges. A run counts when it starts, so
        // one already red at x0 counts as well.
        bool red = c.r > 200 && c.b < 50;
        if (red && !inRed) ++runs;
        inRed = red;
    }
    return runs;
}

// Draws a plain rectangle through the triangle path, with no texture, so tests can compare that
// path with fillRect.
void fillQuad(RenderDevice& d, engine::RectF r, Color c) {
    Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    d.drawQuad(nullptr, corners, c);
}

class DeviceTest : public ::testing::Test {
  protected:
    // Declared before the device, which is created with it; members are destroyed in reverse
    // order, so the log outlives the device.
    engine::Log log;
    std::unique_ptr<RenderDevice> device = RenderDevice::createSoftware(320, 200, log);
};

// A strip whose u runs 0 -> 3 shows the picture three times; -1 -> 1 twice; a fraction
// (0.25 -> 0.75) once, half red, half blue.
TEST_F(DeviceTest, StripTextureRepeatsAlongU) {
    // Red fills the first half of every whole step of u. From 2 to 7 it starts five times; from
    // 0.25 to 0.75 the row is red up to 0.5 and blue after, which is one run.
    struct Case {
        float u0, u1;
        int repetitions;
    } cases[] = {{0, 3, 3}, {-1, 1, 2}, {0.25f, 0.75f, 1}, {0, 1, 1}, {2, 7, 5}};
    auto tex = halves();
    for (const Case& c : cases) {
        // Each case starts from black, so nothing of the previous strip is counted.
        device->clear({0, 0, 0, 1});
        std::vector<engine::Vertex> v = {
            engine::makeVertex({10, 50}, {1, 1, 1, 1}, {c.u0, 0}),
            engine::makeVertex({10, 150}, {1, 1, 1, 1}, {c.u0, 1}),
            engine::makeVertex({310, 50}, {1, 1, 1, 1}, {c.u1, 0}),
            engine::makeVertex({310, 150}, {1, 1, 1, 1}, {c.u1, 1}),
        };
        // The corners are stored top left, bottom left, top right, bottom right; the two triangles
        // share the diagonal from corner 0 to corner 3.
        device->drawTriangles(tex.get(), v, {0, 1, 3, 3, 2, 0});
        Frame f(*device);
        EXPECT_EQ(redRuns(f, 100, 10, 310), c.repetitions) << c.u0 << ".." << c.u1;
        EXPECT_EQ(f(5, 100).r, 0);  // nothing outside the strip
    }
}

// Repetition across v too, with a vertex colour that tints the picture.
TEST_F(DeviceTest, RepeatsAlongVAndTakesVertexColour) {
    auto tex = halves();
    device->clear({0, 0, 0, 1});
    Color half{0.5f, 1, 1, 1};
    std::vector<engine::Vertex> v = {
        engine::makeVertex({0, 0}, half, {0, -1}), engine::makeVertex({160, 0}, half, {1, -1}),
        engine::makeVertex({160, 200}, half, {1, 1}), engine::makeVertex({0, 200}, half, {0, 1})};
    device->drawTriangles(tex.get(), v, {0, 1, 2, 2, 3, 0});
    Frame f(*device);
    // x 40 of 160 is u 0.25, the red half, and the tint halves 255 to about 128. The rows 50 and
    // 150 are v -0.5 and 0.5, one in each repetition.
    EXPECT_NEAR(f(40, 50).r, 128, 3);
    EXPECT_NEAR(f(40, 150).r, 128, 3);
    // x 120 is u 0.75, the blue half, and the tint leaves blue at full strength.
    EXPECT_GT(f(120, 150).b, 200);
}

// A translucent picture drawn, then painted over where it was clear (and cleared where it was
// painted) and marked changed, is drawn with its new texels: what the image knows of the
// picture's clear parts follows its changes.
TEST_F(DeviceTest, AnEditedTranslucentPictureIsDrawnWithItsNewTexels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    // On screen a texel is 20 pixels wide and 12.5 high, so this red block covers x 80 to 240 and
    // y 0 to 100.
    SDL_Rect top{4, 0, 8, 8};
    SDL_FillRect(s, &top, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    auto tex = Texture::fromSurface(s, "edited");
    std::vector<engine::Vertex> v = {engine::makeVertex({0, 0}, {1, 1, 1, 1}, {0, 0}),
                                     engine::makeVertex({320, 0}, {1, 1, 1, 1}, {1, 0}),
                                     engine::makeVertex({320, 200}, {1, 1, 1, 1}, {1, 1}),
                                     engine::makeVertex({0, 200}, {1, 1, 1, 1}, {0, 1})};
    // The first round draws the picture unedited, so that whatever the device remembers of it
    // exists before the edit.
    for (bool edited : {false, true}) {
        SCOPED_TRACE(edited ? "edited" : "as made");
        if (edited) {
            // This is the texture's own surface, edited in place and therefore not freed here.
            SDL_Surface* p = tex->surface();
            SDL_FillRect(p, nullptr, SDL_MapRGBA(p->format, 0, 0, 0, 0));
            SDL_Rect bottom{0, 8, 16, 8};
            SDL_FillRect(p, &bottom, SDL_MapRGBA(p->format, 0, 0, 255, 255));
            // Writing to the surface does not tell the texture anything, so the change has to be
            // announced before the next draw.
            tex->markChanged();
        }
        device->clear({0, 1, 0, 1});
        device->drawTriangles(tex.get(), v, {0, 1, 2, 2, 3, 0});
        Frame f(*device);
        EXPECT_EQ(f(160, 50).r, edited ? 0 : 255);  // the top's middle
        EXPECT_EQ(f(20, 50).g, 255);                // the top's clear end shows the green
        EXPECT_EQ(f(10, 150).b, edited ? 255 : 0);  // the bottom, clear at first
        EXPECT_EQ(f(10, 150).g, edited ? 0 : 255);
    }
}

TEST(TextureSeams, PiecesCoverTheTriangleWithCoordinatesInRange) {
    // u runs from -0.5 to 2.5 and crosses the whole numbers 0, 1 and 2, while v crosses 1. The
    // triangle therefore has to be cut in both directions.
    std::vector<engine::Vertex> v = {engine::makeVertex({0, 0}, {}, {-0.5f, 0}),
                                     engine::makeVertex({100, 0}, {}, {2.5f, 0}),
                                     engine::makeVertex({0, 100}, {}, {-0.5f, 1.5f})};
    std::vector<engine::Vertex> out;
    std::vector<int> idx;
    engine::splitAtTextureSeams(v.data(), 3, std::vector<int>{0, 1, 2}.data(), 3, out, idx);
    double area = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        Vec2 a{out[idx[i]].position.x, out[idx[i]].position.y};
        Vec2 b{out[idx[i + 1]].position.x, out[idx[i + 1]].position.y};
        Vec2 c{out[idx[i + 2]].position.x, out[idx[i + 2]].position.y};
        // The absolute value makes the sum independent of the winding of the pieces. Together they
        // must give the original 100 * 100 / 2 = 5000, so a gap or an overlap would show.
        area += std::abs((b - a).cross(c - a)) / 2;
    }
    EXPECT_NEAR(area, 5000, 1);
    for (const auto& o : out) {
        EXPECT_GE(o.tex_coord.x, 0);
        EXPECT_LE(o.tex_coord.x, 1);
        EXPECT_GE(o.tex_coord.y, 0);
        EXPECT_LE(o.tex_coord.y, 1);
    }
    // Bad indices are skipped rather than read.
    out.clear();
    // Emptied so that pieces from the first call cannot be mistaken for output of the second.
    idx.clear();
    engine::splitAtTextureSeams(v.data(), 3, std::vector<int>{0, 1, 7}.data(), 3, out, idx);
    EXPECT_TRUE(idx.empty());
}

TEST_F(DeviceTest, ClipLimitsDrawingAndNests) {
    device->clear({0, 0, 0, 1});
    device->pushClip({100, 50, 100, 100});
    // Together with the outer clip this leaves x 150 to 200 and y 50 to 150.
    device->pushClip({150, 0, 200, 200});  // intersects to x 150..200
    device->fillRect({0, 0, 320, 100}, {0, 1, 0, 1});
    // The rectangle above fills the rows up to 100 and this quad the rows from 100 on, so the
    // points checked above and below that line test the two drawing paths separately.
    fillQuad(*device, {0, 100, 320, 100}, {0, 1, 0, 1});  // triangles obey it too
    device->popClip();
    device->popClip();
    // Lies outside both clips, so it appears only if both pops took effect.
    device->fillRect({0, 190, 10, 10}, {1, 1, 1, 1});
    Frame f(*device);
    EXPECT_EQ(f(175, 100).g, 255);
    EXPECT_EQ(f(120, 100).g, 0);
    EXPECT_EQ(f(175, 20).g, 0);
    EXPECT_EQ(f(175, 120).g, 255);
    EXPECT_EQ(f(120, 120).g, 0);
    EXPECT_EQ(f(175, 160).g, 0);
    EXPECT_EQ(f(5, 195).r, 255);  // clipping is off again
}

TEST_F(DeviceTest, TextDrawsTurkishLettersTintedAndMeasures) {
    device->clear({0, 0, 0, 1});
    engine::TextStyle style;
    style.size = 40;
    style.color = {1, 1, 0, 1};
    std::string text = "ĞÜŞİÖÇ ığüşöç";
    Vec2 size = device->measureText(text, style);
    EXPECT_GT(size.x, 100);
    EXPECT_GT(size.y, 30);
    device->drawText(text, {10, 10}, style);
    Frame f(*device);
    int yellow = 0, other = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            SDL_Color c = f(x, y);
            if (c.r > 200 && c.g > 200 && c.b < 50) ++yellow;
            // Yellow on black has no blue at any blend strength, so blue would mean that the tint
            // was not applied.
            if (c.b > 50) ++other;
            // Even the faintest edge pixel counts as ink here. One extra pixel is allowed on the
            // right and at the bottom for rounding.
            if (c.r > 0 && (x < 10 || y < 10 || x > 10 + size.x + 1 || y > 10 + size.y + 1))
                ADD_FAILURE() << "ink outside the measured box at " << x << "," << y;
        }
    EXPECT_GT(yellow, 300);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(DeviceTest, ScreenshotWritesThePng) {
    testing_support::TempDir dir;
    device->clear({0, 0, 1, 1});
    device->fillRect({0, 0, 10, 10}, {1, 0, 0, 1});
    auto file = dir.path() / "shot.png";
    ASSERT_TRUE(device->savePng(file));
    SDL_Surface* back = IMG_Load(file.string().c_str());
    ASSERT_NE(back, nullptr);
    // Converted because the loaded file may have another pixel layout, and the pixel reader needs
    // 4 bytes per pixel. This makes a second surface, so both are freed below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba->w, 320);
    EXPECT_EQ(at(rgba, 5, 5).r, 255);
    EXPECT_EQ(at(rgba, 50, 50).b, 255);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(back);
}

}  // namespace
