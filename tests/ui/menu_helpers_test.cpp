// Small behaviours of the menus: the shaking button and the leaderboard placeholder.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/ui_builder.h"
#include "support/events.h"
#include "support/harness.h"
#include "ui/shake_button.h"
#include "ui/yuksek_skor.h"

using namespace yokus;
using engine::Vec2;

// Follows one cycle of about four seconds, with two seconds of rest before the shaking, in both
// modes. The button sits away from the origin, at {40, -30}, so a shake that returned to {0, 0}
// instead of its own place would fail.
TEST(ShakeButton, RestsShakesAndComesBack) {
    for (bool fixed : {false, true}) {
        SCOPED_TRACE(fixed ? "fixed" : "returns to its place");
        testing_support::TestGame g;
        engine::SceneObject& canvas = engine::createCanvas(g.engine(), "Canvas");
        engine::SceneObject& o =
            engine::createUiObject(canvas, "PlayButton", {0.5f, 0.5f}, {40, -30});
        auto& rect = *o.getComponent<engine::RectTransform>();
        auto& shake = o.addComponent<ShakeButton>();
        shake.isFixed = fixed;
        const Vec2 home{40, -30};
        g.runSeconds(1.9);
        EXPECT_EQ(rect.anchoredPosition(), home) << "resting";
        float furthest = 0;
        for (int i = 0; i < 100; ++i) {  // 2.0 s to 3.6 s
            g.runFrames(1);
            Vec2 d = rect.anchoredPosition() - home;
            // The largest offset on either axis is kept over the whole phase, since a single frame
            // may happen to lie close to home.
            furthest = std::max({furthest, std::abs(d.x), std::abs(d.y)});
        }
        EXPECT_GT(furthest, 1.0f) << "it visibly shakes";
        EXPECT_LE(furthest, fixed ? 4.0f : 5.0f);
        g.runSeconds(0.6);  // past 4 s: the timer starts over
        EXPECT_EQ(rect.anchoredPosition(), home);
        // This stops about 1.7 s into the second cycle, still short of the two seconds at which
        // shaking would begin again.
        g.runSeconds(1.5);
        EXPECT_EQ(rect.anchoredPosition(), home) << "resting again";
    }
}

// Focus events go through the game's own event path, and isPaused must follow both the loss and
// the return.
TEST(YuksekSkor, PausedWhileTheGameLacksFocus) {
    testing_support::TestGame g;
    auto& board = g.engine().createObject("_YuksekSkor").addComponent<YuksekSkor>();
    EXPECT_FALSE(board.isPaused);
    g.sendEvent(testing_support::focusLostEvent());
    EXPECT_TRUE(board.isPaused);
    SDL_Event back{};
    back.type = SDL_WINDOWEVENT;
    back.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    g.sendEvent(back);
    EXPECT_FALSE(board.isPaused);
    board.skoryolla(1200, "board");  // a placeholder: nothing happens, nothing breaks
}
