// Canvas scaling, rectangles with anchors and pivots, fills and text layout.
#include <gtest/gtest.h>

#include "platform/core/input.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "support/harness.h"

using namespace engine;
using testing_support::TestGame;

namespace {

// Corners of an element on the screen (pixels, y down): top-left and bottom-right.
std::pair<Vec2, Vec2> screenBox(const RectTransform& rt) {
    Rect r = rt.rect();
    return {rt.toScreen().apply({r.min.x, r.max.y}), rt.toScreen().apply({r.max.x, r.min.y})};
}

void expectNear(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
}

}  // namespace

TEST(UiLayout, CanvasScalesWithTheScreenFromTheReferenceResolution) {
    Canvas c;
    struct Case {
        Vec2 screen;
        bool whole;
        float match, scale;
    } cases[] = {
        // Kept whole: the reference rectangle fits at every shape, with room to spare on one side.
        {{1280, 720}, true, 0, 1},
        {{800, 600}, true, 0, 0.625f},
        {{1280, 400}, true, 1, 0.55556f},
        {{2560, 1080}, true, 0, 1.5f},
        {{3840, 2160}, true, 0, 3},
        // Blended between the width and the height.
        {{1920, 1080}, false, 0.5f, 1.5f},
        {{640, 360}, false, 0, 0.5f},
        {{2560, 720}, false, 0, 2},
        {{2560, 720}, false, 1, 1},
        {{2560, 720}, false, 0.5f, 1.41421f},
    };
    for (auto k : cases) {
        c.keepWhole = k.whole;
        c.match = k.match;
        EXPECT_NEAR(c.scaleFor(k.screen), k.scale, 1e-4f) << k.screen.x << "x" << k.screen.y;
    }
}

TEST(UiLayout, AnchorsPivotsAndNestingPlaceRectangles) {
    TestGame g;
    VideoSystem::of(g.engine()).setHeadlessSize(1920, 1080);  // scale 1.5
    SceneObject& canvas = createCanvas(g.engine(), "Canvas");

    // Centred 200x100 panel, 40 units right of centre.
    SceneObject& panel = createUiObject(canvas, "Panel", {0.5f, 0.5f}, {40, 0}, {200, 100});
    // Bottom-left corner of the panel, pivot at its own bottom-left, 10 units in.
    SceneObject& corner = createUiObject(panel, "Corner", {0, 0}, {10, 10}, {20, 20});
    corner.getComponent<RectTransform>()->setPivot({0, 0});
    // A bar stretched across the top of the panel, 5 units inset left and right, 30 high.
    SceneObject& bar = g.engine().createObject("Bar", &panel);
    bar.addComponent<RectTransform>()
        .setAnchors({0, 1}, {1, 1})
        .setPivot({0.5f, 1})
        .setOffsets({5, -30}, {-5, 0});
    // An object without a RectTransform fills its parent.
    SceneObject& fill = g.engine().createObject("Fill", &panel);
    fill.addComponent<RectTransform>().stretch();

    UiSystem::of(g.engine()).layout();
    // Panel: centre (640+40, 360) in canvas units -> (1020, 540) px, 300x150 px.
    auto [pTL, pBR] = screenBox(*panel.getComponent<RectTransform>());
    expectNear(pTL, {870, 465}, "panel top-left");
    expectNear(pBR, {1170, 615}, "panel bottom-right");
    auto [cTL, cBR] = screenBox(*corner.getComponent<RectTransform>());
    expectNear(cTL, {870 + 15, 615 - 15 - 30}, "corner top-left");
    expectNear(cBR, {870 + 15 + 30, 615 - 15}, "corner bottom-right");
    auto [bTL, bBR] = screenBox(*bar.getComponent<RectTransform>());
    expectNear(bTL, {870 + 7.5f, 465}, "bar top-left");
    expectNear(bBR, {1170 - 7.5f, 465 + 45}, "bar bottom-right");
    auto [fTL, fBR] = screenBox(*fill.getComponent<RectTransform>());
    expectNear(fTL, pTL, "fill top-left");
    expectNear(fBR, pBR, "fill bottom-right");

    // The object's own scale applies about the pivot (a pop-in animation), its local position
    // on top of the anchored one (a shake).
    panel.setLocalScale({0.5f, 0.5f, 1});
    panel.setLocalPosition({-40, 0, 0});
    UiSystem::of(g.engine()).layout();
    std::tie(pTL, pBR) = screenBox(*panel.getComponent<RectTransform>());
    expectNear(pTL, {960 - 75, 540 - 37.5f}, "scaled panel top-left");
    expectNear(pBR, {960 + 75, 540 + 37.5f}, "scaled panel bottom-right");
}

namespace {
float area(const std::vector<UiVertex>& v) {
    float a = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        a += std::fabs(
                 (v[i + 1].position - v[i].position).cross(v[i + 2].position - v[i].position)) /
             2;
    return a;
}
}  // namespace

TEST(UiLayout, FilledImagesCoverTheirShareOfTheRectangle) {
    UiImage img;
    Rect r{{-50, -20}, {50, 20}};  // 100 x 40
    // Linear fills cover the share of the area; radial fills sweep the angle, which covers the
    // same share at every eighth of a turn.
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
        for (int origin : {0, 1})
            for (float f : {0.0f, 0.1f, 0.125f, 0.25f, 0.4f, 0.5f, 0.625f, 0.8f, 1.0f}) {
                if (m == FillMethod::Radial360 && std::fmod(f * 8, 1.0f) != 0) continue;
                img.setFillMethod(m, origin);
                img.setFillAmount(f);
                EXPECT_NEAR(area(img.geometry(r)), 4000 * f, 0.5f)
                    << "method " << static_cast<int>(m) << " origin " << origin << " fill " << f;
            }

    // Horizontal from the left: the picture is cut, not squeezed.
    img.setFillMethod(FillMethod::Horizontal, 0);
    img.setFillAmount(0.25f);
    float maxX = -1e9f, maxU = 0;
    for (auto& v : img.geometry(r)) {
        maxX = std::max(maxX, v.position.x);
        maxU = std::max(maxU, v.uv.x);
    }
    EXPECT_FLOAT_EQ(maxX, -25);
    EXPECT_FLOAT_EQ(maxU, 0.25f);

    // Radial, a quarter clockwise from the bottom: the lower-left quarter of a square.
    Rect sq{{-10, -10}, {10, 10}};
    img.setFillMethod(FillMethod::Radial360, 0);
    img.setFillAmount(0.25f);
    for (auto& v : img.geometry(sq)) {
        EXPECT_LE(v.position.x, 0.001f);
        EXPECT_LE(v.position.y, 0.001f);
    }
    img.setFillClockwise(false);  // counter-clockwise: the lower-right quarter
    for (auto& v : img.geometry(sq))
        EXPECT_GE(v.position.x, -0.001f);
    // A tenth of a turn clockwise from the bottom ends 36 degrees past straight down.
    img.setFillClockwise(true);
    img.setFillAmount(0.1f);
    Vec2 end = img.geometry(sq).back().position;
    EXPECT_NEAR(std::atan2(end.y, end.x) * kRadToDeg, -126, 0.01f);
}

// A nine-slice panel keeps its corner bands at their picture size however it is stretched, and
// shrinks them evenly when the rectangle is smaller than two bands.
TEST(UiLayout, SlicedImagesKeepTheirCornersAndCoverTheRectangle) {
    UiImage img;
    img.setSliceBorder(40);
    const Vec2 picture{256, 256};
    struct Case {
        Rect r;
        float band;  // the corner band drawn, in canvas units
        size_t quads;
    } cases[] = {
        {{{0, 0}, {640, 470}}, 40, 9},  // a large panel: corners at picture size
        {{{0, 0}, {100, 60}}, 30, 6},   // too low for two bands of 40: both shrink, no middle row
    };
    for (const Case& c : cases) {
        auto v = img.geometry(c.r, picture);
        EXPECT_NEAR(area(v), c.r.size().x * c.r.size().y, 0.5f);
        EXPECT_EQ(v.size(), c.quads * 6);
        float u = 40 / 256.0f;
        for (const UiVertex& p : v) {
            // A vertex on a band's inner line samples the picture at the band's edge.
            if (std::fabs(p.position.x - (c.r.min.x + c.band)) < 1e-3f) {
                EXPECT_NEAR(p.uv.x, u, 1e-5f);
            }
            if (std::fabs(p.position.x - (c.r.max.x - c.band)) < 1e-3f) {
                EXPECT_NEAR(p.uv.x, 1 - u, 1e-5f);
            }
            if (c.quads == 9 && std::fabs(p.position.y - (c.r.max.y - c.band)) < 1e-3f) {
                EXPECT_NEAR(p.uv.y, u, 1e-5f) << "the top band is the picture's top rows";
            }
        }
    }
    // Without the picture's size (a picture not loaded yet) it is stretched whole.
    EXPECT_EQ(img.geometry({{0, 0}, {640, 470}}).size(), 6u);
}

TEST(UiLayout, TextWrapsFitsAndAligns) {
    TestGame g;
    TextMeasure& fonts = UiSystem::of(g.engine()).textMeasure();
    EXPECT_GT(fonts.width("a", 20, false), 0);
    EXPECT_FALSE(g.log().contains("Missing font")) << "DejaVu Sans is needed for the labels";
    // Turkish letters have their own glyphs, as wide as in the font.
    EXPECT_GT(fonts.width("ğüşıöçİĞÜŞÖÇ", 28, false),
              fonts.width("gusiocIGUSOC", 28, false) * 0.9f);

    UiText t;
    t.setFontSize(20);
    t.setText("Bir iki üç dört beş altı yedi sekiz");
    float lineH = fonts.lineHeight(20, false);

    t.setWrap(false);
    EXPECT_EQ(t.layout({100, 100}, fonts).lines.size(), 1u);
    t.setWrap(true);
    TextLayout l = t.layout({100, 500}, fonts);
    ASSERT_GT(l.lines.size(), 2u);
    std::string joined;
    for (auto& line : l.lines) {
        EXPECT_LE(line.width, 100.01f) << line.text;
        joined += (joined.empty() ? "" : " ") + line.text;
        EXPECT_EQ(t.text().substr(line.start, line.text.size()), line.text);
    }
    EXPECT_EQ(joined, t.text());

    // Best fit shrinks the size until the lines fit the box.
    t.setBestFit(true, 8, 60);
    TextLayout fit = t.layout({200, 2 * lineH}, fonts);
    EXPECT_LT(fit.size, 60);
    EXPECT_LE(fit.lines.size() * fit.lineHeight, 2 * lineH + 0.01f);

    // Alignment: right-aligned lines end at the right edge, centred blocks sit in the middle.
    t.setBestFit(false);
    t.setText("kısa");
    Rect r{{0, 0}, {300, 100}};
    TextLayout one = t.layout(r.size(), fonts);
    t.setAlignment(TextAlignment::LowerRight);
    EXPECT_NEAR(t.linePosition(one, 0, r).x + one.lines[0].width, 300, 0.01f);
    EXPECT_NEAR(t.linePosition(one, 0, r).y, one.lineHeight, 0.01f);
    t.setAlignment(TextAlignment::MiddleCenter);
    EXPECT_NEAR(t.linePosition(one, 0, r).y, 50 + one.lineHeight / 2, 0.01f);
    t.setAlignment(TextAlignment::UpperLeft);
    EXPECT_EQ(t.linePosition(one, 0, r), Vec2(0, 100));
}
