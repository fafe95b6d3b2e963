// Keys per frame, the horizontal axis, the back key, gamepads and pointers.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "support/events.h"
#include "support/harness.h"

using namespace engine;
using namespace testing_support;

TEST(Input, KeysAreDownHeldAndUpPerFrame) {
    TestGame g;
    Input& in = Input::of(g.engine());
    g.runFrames(1);
    g.sendEvent(keyEvent(SDLK_SPACE, true));  // between frames: belongs to the next one
    g.runFrames(1);
    EXPECT_TRUE(in.keyDown(SDLK_SPACE));
    EXPECT_TRUE(in.key(SDLK_SPACE));
    g.runFrames(1);
    EXPECT_FALSE(in.keyDown(SDLK_SPACE));
    EXPECT_TRUE(in.key(SDLK_SPACE));

    SDL_Event repeat = keyEvent(SDLK_SPACE, true);
    repeat.key.repeat = 1;
    g.sendEvent(repeat);
    g.runFrames(1);
    EXPECT_FALSE(in.keyDown(SDLK_SPACE)) << "key repeat is not a new press";

    g.sendEvent(keyEvent(SDLK_SPACE, false));
    g.runFrames(1);
    EXPECT_TRUE(in.keyUp(SDLK_SPACE));
    EXPECT_FALSE(in.key(SDLK_SPACE));
    g.runFrames(1);
    EXPECT_FALSE(in.keyUp(SDLK_SPACE));
}

TEST(Input, HorizontalAxisIsSmoothedForKeysAndRawForTheStick) {
    TestGame g;
    Input& in = Input::of(g.engine());
    g.sendEvent(keyEvent(SDLK_d, true));
    g.runFrames(6);  // 0.1 s at 3 per second
    EXPECT_NEAR(in.axis("Horizontal"), 0.3f, 1e-3f);
    EXPECT_EQ(in.axisRaw("Horizontal"), 1.0f);
    g.runFrames(60);
    EXPECT_EQ(in.axis("Horizontal"), 1.0f);

    // Flipping direction snaps through 0.
    g.sendEvent(keyEvent(SDLK_d, false));
    g.sendEvent(keyEvent(SDLK_LEFT, true));
    g.runFrames(3);
    EXPECT_NEAR(in.axis("Horizontal"), -0.15f, 1e-3f);
    g.sendEvent(keyEvent(SDLK_LEFT, false));
    g.runFrames(60);
    EXPECT_EQ(in.axis("Horizontal"), 0.0f);

    // The stick: a dead zone, then the raw value, and it wins when it is the larger.
    struct Case {
        Sint16 value;
        float expected;
    } cases[] = {{3000, 0.0f}, {-32767, -1.0f}, {32767, 1.0f}, {16384, (0.5f - 0.19f) / 0.81f}};
    for (auto c : cases) {
        g.sendEvent(padAxisEvent(7, SDL_CONTROLLER_AXIS_LEFTX, c.value));
        g.runFrames(1);
        EXPECT_NEAR(in.axis("Horizontal"), c.expected, 1e-3f) << c.value;
        EXPECT_NEAR(in.axisRaw("Horizontal"), c.expected, 1e-3f) << c.value;
    }
    // Unplugging the pad lets go of its stick.
    g.sendEvent(padRemovedEvent(7));
    g.runFrames(1);
    EXPECT_EQ(in.axis("Horizontal"), 0.0f);
    EXPECT_EQ(in.axis("Vertical"), 0.0f);
}

TEST(Input, BackKeyIsEscapeOrTheGamepadBackButton) {
    TestGame g;
    Input& in = Input::of(g.engine());
    g.sendEvent(keyEvent(SDLK_ESCAPE, true));
    g.runFrames(1);
    EXPECT_TRUE(in.backDown());
    EXPECT_TRUE(in.back());
    g.sendEvent(keyEvent(SDLK_ESCAPE, false));
    g.runFrames(1);
    EXPECT_FALSE(in.back());

    g.sendEvent(padButtonEvent(3, SDL_CONTROLLER_BUTTON_BACK, true));
    g.runFrames(1);
    EXPECT_TRUE(in.backDown());
    g.runFrames(1);
    EXPECT_FALSE(in.backDown());
    EXPECT_TRUE(in.back());
    g.sendEvent(padButtonEvent(3, SDL_CONTROLLER_BUTTON_BACK, false));
    EXPECT_FALSE(in.back());
}

TEST(Input, EachTouchCountsOnceAndTheMouseIsAPointerToo) {
    TestGame g;
    Input& in = Input::of(g.engine());
    std::vector<PointerEvent> seen;
    in.addPointerListener([&](const PointerEvent& e) { seen.push_back(e); });

    // A finger, and the mouse events SDL makes of it: one pointer.
    g.sendEvent(fingerEvent(SDL_FINGERDOWN, 55, 0.5f, 0.25f));
    g.sendEvent(mouseButtonEvent(SDL_MOUSEBUTTONDOWN, 640, 180, true));
    g.sendEvent(mouseMotionEvent(650, 180, true));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].id, 0);
    EXPECT_EQ(seen[0].position, Vec2(640, 180));
    EXPECT_EQ(in.pointers().size(), 1u);

    // A second finger takes the next number; the real mouse is a pointer of its own.
    g.sendEvent(fingerEvent(SDL_FINGERDOWN, 99, 0.1f, 0.1f));
    g.sendEvent(mouseButtonEvent(SDL_MOUSEBUTTONDOWN, 10, 20));
    EXPECT_EQ(in.pointers().size(), 3u);
    EXPECT_EQ(seen.back().id, Input::kMousePointer);

    g.sendEvent(fingerEvent(SDL_FINGERUP, 55, 0.5f, 0.25f));
    g.sendEvent(mouseButtonEvent(SDL_MOUSEBUTTONUP, 640, 180, true));
    EXPECT_EQ(in.pointers().size(), 2u);
    // The freed number is given to the next finger.
    g.sendEvent(fingerEvent(SDL_FINGERDOWN, 77, 0.9f, 0.9f));
    EXPECT_EQ(seen.back().id, 0);

    // Losing the window's focus cancels every pointer and lets go of every key.
    g.sendEvent(keyEvent(SDLK_RIGHT, true));
    g.sendEvent(focusLostEvent());
    EXPECT_TRUE(in.pointers().empty());
    EXPECT_EQ(seen.back().phase, PointerEvent::Phase::Cancel);
    EXPECT_FALSE(in.key(SDLK_RIGHT));
}

TEST(Input, TouchPositionsFollowTheScreenSize) {
    TestGame g;
    Input& in = Input::of(g.engine());
    VideoSystem::of(g.engine()).setHeadlessSize(1920, 1080);
    g.sendEvent(fingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.25f));
    g.sendEvent(mouseButtonEvent(SDL_MOUSEBUTTONDOWN, 100, 50));
    EXPECT_EQ(in.pointers().at(0), Vec2(960, 270));
    EXPECT_EQ(in.pointers().at(Input::kMousePointer), Vec2(100, 50));
}
