// The interface as drawn by the software renderer: pixels probed in a headless frame.
#include <gtest/gtest.h>

#include "platform/render/video_system.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "support/harness.h"

using namespace engine;
using testing_support::TestGame;

namespace {

// Draws a canvas of widgets and probes single pixels of the result. A Frame renders once on
// construction and keeps that picture, so a change to a widget shows only in a Frame made after
// it. The test builds one scene, then alters it step by step, taking a new Frame for each state
// and comparing colours through expectColor. The canvas is 1280x720 at scale 1, so anchors and
// offsets convert directly to pixels, with y counted down from the top.
struct Frame {
    SDL_Surface* pixels;
    explicit Frame(VideoSystem& v) {
        v.drawFrame();
        // The Frame owns this surface and frees it in its destructor, so a Frame must not be
        // copied.
        pixels = v.device().readPixels();
    }
    ~Frame() { SDL_FreeSurface(pixels); }
    SDL_Color at(int x, int y) const {
        // Rows are stepped by pitch, which may exceed width * 4. Pixels are four bytes in r, g, b,
        // a order, and x and y must lie inside the frame.
        const Uint8* p = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

// Allows 8 levels either way for rounding in blending and tinting; alpha is not compared.
void expectColor(SDL_Color c, int r, int g, int b, const char* what) {
    EXPECT_NEAR(c.r, r, 8) << what;
    EXPECT_NEAR(c.g, g, 8) << what;
    EXPECT_NEAR(c.b, b, 8) << what;
}

}  // namespace

TEST(UiDraw, WidgetsDrawInOrderWithTintsFillsMasksAndText) {
    TestGame g;
    VideoSystem& video = VideoSystem::of(g.engine());
    SceneObject& canvas = createCanvas(g.engine(), "Canvas");
    addImage(createStretched(canvas, "Background"), {0, 0, 1, 1});
    // Anchored to the top left, so the offset {150, -100} puts the centre at pixel (150, 100).
    UiButton& red = createButton(canvas, "Red", "", {0, 1}, {150, -100}, {200, 100});
    red.gameObject().getComponent<UiImage>()->setColor({1, 0, 0, 1});
    UiButton& dim = createButton(canvas, "Dim", "", {0, 1}, {450, -100}, {200, 100});
    dim.gameObject().getComponent<UiImage>()->setColor({1, 0, 0, 1});
    dim.setInteractable(false);

    // A green bar filled from the left to 25 %.
    SceneObject& bar = createUiObject(canvas, "Fuel", {0, 0}, {250, 100}, {400, 50});
    // The bar spans x 50 to 450, so a quarter fill ends at 150: the probe at 100 is green and the
    // one at 200 is background.
    UiImage& fill = addImage(bar, {0, 1, 0, 1});
    fill.setFillMethod(FillMethod::Horizontal);
    fill.setFillAmount(0.25f);

    // A mask shows only the left half of a white child that is twice as wide.
    SceneObject& window = createUiObject(canvas, "Window", {1, 0}, {-200, 200}, {200, 200});
    // The window spans x 980 to 1180 and its child 980 to 1380, so the probes at 1190 and 1250
    // would be white without the mask.
    window.addComponent<UiMask>();
    addImage(createUiObject(window, "Wide", {0, 0.5f}, {200, 0}, {400, 100}), {1, 1, 1, 1});

    // A black label in the middle.
    SceneObject& label = createUiObject(canvas, "Label", {0.5f, 0.5f}, {}, {600, 120});
    addText(label, "Yokuş ĞÜŞİÖÇ", 64, TextAlignment::MiddleCenter, {0, 0, 0, 1});

    Frame f(video);
    expectColor(f.at(150, 100), 255, 0, 0, "button");
    // Red turns to a grey of about 0.3; times 0.78 and half alpha that gives 30, and half of the
    // blue behind adds 127 to the last channel.
    expectColor(f.at(450, 100), 30, 30, 157, "disabled button: grey red, 0.78, half alpha on blue");
    expectColor(f.at(100, 620), 0, 255, 0, "filled quarter");
    expectColor(f.at(200, 620), 0, 0, 255, "beyond the fill");
    expectColor(f.at(1050, 520), 255, 255, 255, "inside the mask");
    expectColor(f.at(1130, 520), 255, 255, 255, "inside the mask");
    expectColor(f.at(1170, 520), 255, 255, 255, "inside the mask's right edge");
    expectColor(f.at(1190, 520), 0, 0, 255, "cut off by the mask");
    expectColor(f.at(1250, 520), 0, 0, 255, "outside the mask");
    int dark = 0;
    // The label is black on blue, so a low blue value marks a letter pixel.
    for (int y = 320; y < 400; ++y)
        for (int x = 340; x < 940; ++x)
            dark += f.at(x, y).b < 100;
    EXPECT_GT(dark, 2000) << "the label's letters";
    for (int x = 340; x < 400; ++x)
        EXPECT_GT(f.at(x, 360).b, 200) << "centred: no letters at the far left";

    // Two fingers hold two buttons: both show pressed.
    UiButton& other = createButton(canvas, "Other", "", {0, 1}, {750, -100}, {200, 100});
    other.gameObject().getComponent<UiImage>()->setColor({1, 0, 0, 1});
    ASSERT_TRUE(g.press("Red"));
    ASSERT_TRUE(g.press("Other"));
    // Taken while both buttons are still down; 255 * 0.78 gives the 199 expected.
    Frame held(video);
    expectColor(held.at(150, 100), 199, 0, 0, "held: 0.78 of its colour");
    expectColor(held.at(750, 100), 199, 0, 0, "held by the second finger");
    g.release("Red");
    g.release("Other");

    // A square picture in a wide rectangle keeps its shape when asked to.
    SceneObject& icon = createUiObject(canvas, "Icon", {0.5f, 0}, {0, 60}, {200, 100});
    UiImage& square = addImage(icon);
    square.setTexture(Texture::solid(8, 8, {255, 255, 0, 255}));
    // The 200x100 rectangle spans x 540 to 740. Kept square, the picture is 100 wide, from 590 to
    // 690, which leaves 560 blue.
    square.setPreserveAspect(true);
    Frame kept(video);
    expectColor(kept.at(640, 660), 255, 255, 0, "centre of the picture");
    expectColor(kept.at(560, 660), 0, 0, 255, "beside the square picture");
    square.setPreserveAspect(false);
    Frame stretched(video);
    expectColor(stretched.at(560, 660), 255, 255, 0, "stretched over the rectangle");

    // A button that cannot be used shows its picture without colour, and its label too.
    UiButton& off = createButton(canvas, "Off", "", {0.5f, 1}, {0, -100}, {200, 100});
    off.gameObject().getComponent<UiImage>()->setTexture(Texture::solid(8, 8, {40, 200, 60, 255}));
    // A white tint takes away the usual dimming and fading, so only the loss of colour is
    // measured: 0.299 * 40 + 0.587 * 200 + 0.114 * 60 is about 136.
    off.disabledColor = {1, 1, 1, 1};
    off.setInteractable(false);
    Frame greyed(video);
    expectColor(greyed.at(640, 100), 137, 137, 137, "the green picture's brightness");
    off.setInteractable(true);
    Frame live(video);
    expectColor(live.at(640, 100), 40, 200, 60, "in colour again");

    // Hidden, the button is not drawn.
    red.gameObject().setActive(false);
    // The same pixel was red in the first frame, so blue here means the background shows through.
    Frame hidden(video);
    expectColor(hidden.at(150, 100), 0, 0, 255, "hidden button");
}
