// Keys per frame, the horizontal axis, the back key, gamepads and pointers.
#include <gtest/gtest.h>

#include "platform/core/input.h"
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

// Presses and releases are counted as they come, not sampled once a frame: each event between two
// frames shows in the next frame, however many there were.
TEST(Input, NoPressOrReleaseIsLostBetweenFrames) {
    struct Case {
        const char* what;
        std::vector<std::vector<bool>> frames;  // per frame, the key's events before it (down?)
        std::vector<int> presses;               // presses seen in each frame
        std::vector<bool> ups, held;
    };
    const Case cases[] = {
        {"down and up within one frame", {{true, false}, {}}, {1, 0}, {true, false}, {true, false}},
        {"a double tap within one frame", {{true, false, true, false}}, {2}, {true}, {true}},
        {"down, held, up",
         {{true}, {}, {false}, {}},
         {1, 0, 0, 0},
         {false, false, true, false},
         {true, true, false, false}},
        {"up and down again within one frame",
         {{true}, {false, true}, {false}},
         {1, 1, 0},
         {false, true, true},
         {true, true, false}},
        {"a stray up and a second down",
         {{false}, {true, true}, {}},
         {0, 1, 0},
         {false, false, false},
         {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame g;
        Input& in = Input::of(g.engine());
        g.runFrames(1);
        for (size_t f = 0; f < c.frames.size(); ++f) {
            for (bool down : c.frames[f])
                g.sendEvent(keyEvent(SDLK_ESCAPE, down));
            g.runFrames(1);
            EXPECT_EQ(in.keyPresses(SDLK_ESCAPE), c.presses[f]) << "frame " << f;
            EXPECT_EQ(in.keyDown(SDLK_ESCAPE), c.presses[f] > 0) << "frame " << f;
            EXPECT_EQ(in.backDown(), c.presses[f] > 0) << "frame " << f;
            EXPECT_EQ(in.keyUp(SDLK_ESCAPE), c.ups[f]) << "frame " << f;
            EXPECT_EQ(in.key(SDLK_ESCAPE), c.held[f]) << "frame " << f;
        }
    }
}

// Actions read their bindings: rebinding moves them to other keys and buttons at once, and the
// keys and buttons pressed for a frame are listed in order (for "press the new key").
TEST(Input, ActionsFollowTheirBindings) {
    TestGame g;
    Input& in = Input::of(g.engine());
    in.bind("Right", {{SDLK_w}, {SDL_CONTROLLER_BUTTON_A}});
    g.sendEvent(keyEvent(SDLK_RIGHT, true));
    g.runFrames(1);
    EXPECT_FALSE(in.action("Right"));
    EXPECT_EQ(in.axisRaw("Horizontal"), 0.0f) << "the old key no longer moves the axis";
    g.sendEvent(keyEvent(SDLK_w, true));
    g.sendEvent(padButtonEvent(2, SDL_CONTROLLER_BUTTON_A, true));
    g.runFrames(1);
    EXPECT_TRUE(in.actionDown("Right"));
    EXPECT_EQ(in.axisRaw("Horizontal"), 1.0f);
    EXPECT_EQ(in.keysPressed(), std::vector<SDL_Keycode>{SDLK_w});
    EXPECT_EQ(in.buttonsPressed(), std::vector<SDL_GameControllerButton>{SDL_CONTROLLER_BUTTON_A});
    g.sendEvent(keyEvent(SDLK_w, false));
    g.runFrames(1);
    EXPECT_TRUE(in.action("Right")) << "the pad's button still holds it";
    EXPECT_TRUE(in.keysPressed().empty());
    EXPECT_FALSE(in.action("NoSuchAction"));
}

// Bindings as stored text and as shown beside a control; text that does not read is refused
// whole.
TEST(Input, BindingsReadBackFromTheirText) {
    Binding gas{{SDLK_RIGHT, SDLK_d}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}};
    EXPECT_EQ(bindingText(gas), "Right,D|dpright");
    EXPECT_EQ(parseBinding(bindingText(gas)), gas);
    EXPECT_EQ(bindingLabel(gas), "→ (Pad →)");
    EXPECT_EQ(bindingLabel({{SDLK_ESCAPE}, {}}), "Esc");
    EXPECT_EQ(bindingLabel({{}, {SDL_CONTROLLER_BUTTON_START}}), "Pad Start");
    EXPECT_EQ(parseBinding("|a"), (Binding{{}, {SDL_CONTROLLER_BUTTON_A}}));
    for (const char* bad : {"", "|", "Right,NoSuchKey|", "W|nosuchbutton", "W,"})
        EXPECT_EQ(parseBinding(bad), std::nullopt) << bad;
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
