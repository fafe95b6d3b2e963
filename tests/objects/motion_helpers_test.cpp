// The small movers of level objects and scenery.
#include <gtest/gtest.h>

#include <algorithm>

#include "objects/motion_helpers.h"
#include "support/harness.h"

using namespace engine;
using namespace yokus;
using testing_support::TestGame;

namespace {

// Back and forth and up and down stay within 10 units (plus one frame's step) of where they
// started, turning at both ends.
TEST(MotionHelpers, MoversStayInTheirRangeAndTurnAtBothEnds) {
    struct Case {
        const char* name;
        bool vertical;
    };
    for (Case c : {Case{"SagSolHareket", false}, Case{"YukariAsagiHareket", true}}) {
        SCOPED_TRACE(c.name);
        TestGame game;
        SceneObject& o = game.engine().createObject("TestKutu_-1");
        o.setPosition(Vec3(40, 60, 0));
        if (c.vertical)
            o.addComponent<YukariAsagiHareket>();
        else
            o.addComponent<SagSolHareket>();
        const float origin = c.vertical ? 60 : 40;
        float lo = origin, hi = origin;
        bool wentUpFirst = false;
        // 1200 frames are 20 s; at 2.5 units a second, going out 10 and back 20 takes 12 s, so
        // both ends come within the loop.
        for (int f = 0; f < 60 * 20; ++f) {
            game.runFrames(1);
            float v = c.vertical ? o.position().y : o.position().x;
            // After half a second it has moved about 1.25 units, far short of the first turn, so
            // the sign gives the starting direction.
            if (f == 30) wentUpFirst = v > origin;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        const float frameStep = 2.5f / 60;
        EXPECT_TRUE(wentUpFirst) << "starts towards +";
        // The turn may come a step after the limit is crossed; a step is about 0.042, so 0.0625 is
        // allowed beyond 10.
        EXPECT_LE(hi, origin + 10 + frameStep * 1.5f);
        EXPECT_GE(lo, origin - 10 - frameStep * 1.5f);
        EXPECT_GT(hi, origin + 9.9f) << "reaches the far end";
        EXPECT_LT(lo, origin - 9.9f) << "and comes back past the other";
    }
}

TEST(MotionHelpers, SpinnerTurnsFasterAndFaster) {
    TestGame game;
    SceneObject& o = game.engine().createObject("spinner");
    auto& d = o.addComponent<Dondur>();
    game.runSeconds(5);
    float early = d.aci;
    float before = o.localRotation();
    game.runFrames(1);
    float turnEarly = o.localRotation() - before;
    game.runSeconds(20);
    before = o.localRotation();
    game.runFrames(1);
    float turnLate = o.localRotation() - before;
    EXPECT_NEAR(early, 0.05f, 0.002f) << "0.01 more per second";
    // aci grows by 0.01 a second, so the turn is near 0.05 at 5 s and 0.25 at 25 s, about five
    // times as much; 4 leaves room.
    EXPECT_GT(turnLate, turnEarly * 4);
}

// With a top turn set, the spin speeds up to it and stays there: every frame turns it as much.
TEST(MotionHelpers, SpinnerWithATopTurnKeepsIt) {
    TestGame game;
    SceneObject& o = game.engine().createObject("spinner");
    auto& d = o.addComponent<Dondur>();
    d.most = 0.2f;
    // 0.2 is reached after 20 s at 0.01 a second, so 30 s is well past it.
    game.runSeconds(30);
    float before = o.localRotation();
    game.runFrames(1);
    EXPECT_NEAR(o.localRotation() - before, 0.2f, 1e-4f);
    game.runSeconds(60);
    EXPECT_FLOAT_EQ(d.aci, 0.2f);
}

// The spin is a turn per sixtieth of a second, whatever the screen's frame rate: a second at
// 120 frames turns the block as far as a second at 60, and a paused game holds it still.
TEST(MotionHelpers, SpinnerTurnsAsFastAtAnyFrameRate) {
    auto turnInASecond = [](int framesPerSecond, float timeScale) {
        TestGame game;
        SceneObject& o = game.engine().createObject("spinner");
        auto& d = o.addComponent<Dondur>();
        d.most = 0.2f;
        const float frame = 1.0f / static_cast<float>(framesPerSecond);
        for (int f = 0; f < 30 * framesPerSecond; ++f)
            game.engine().runFrame(frame);
        // Set after the 30 s of speeding up, so a scale of 0 stops a block already at its top
        // turn, and the second measured has a constant spin.
        game.engine().time().setTimeScale(timeScale);
        float before = o.localRotation();
        for (int f = 0; f < framesPerSecond; ++f)
            game.engine().runFrame(frame);
        return o.localRotation() - before;
    };
    // 0.2 for each sixtieth of a second is 0.2 * 60 = 12; at 120 frames a second one frame turns
    // it 0.1.
    EXPECT_NEAR(turnInASecond(60, 1), 12.0f, 0.01f);
    EXPECT_NEAR(turnInASecond(120, 1), 12.0f, 0.01f);
    EXPECT_NEAR(turnInASecond(144, 1), 12.0f, 0.01f);
    EXPECT_FLOAT_EQ(turnInASecond(60, 0), 0.0f) << "paused";
}

TEST(MotionHelpers, DriftingSceneryWrapsAtEighty) {
    TestGame game;
    SceneObject& o = game.engine().createObject("cloud");
    auto& s = o.addComponent<SagSol>();
    s.speed = 400;  // 200 units a second: crosses the range in under a second
    game.runFrames(1);
    EXPECT_FLOAT_EQ(o.localPosition().y, 4.1f);
    EXPECT_FLOAT_EQ(o.localPosition().z, 46.55f);
    float lo = 0, hi = 0;
    for (int f = 0; f < 120; ++f) {
        game.runFrames(1);
        lo = std::min(lo, o.localPosition().x);
        hi = std::max(hi, o.localPosition().x);
    }
    // Two seconds at 200 cover 400 units of a range 160 wide, so it wraps more than once; the wrap
    // must happen within the frame, or a step of 3.3 could show beyond 80.
    EXPECT_LE(hi, 80);
    EXPECT_GE(lo, -80);
    EXPECT_FALSE(s.hareketyon) << "a jump from the right end keeps it moving right";
}

// Headless screen 1280 x 720: the plane starts at (1380, 648) and needs 21.3 s to cross.
TEST(MotionHelpers, PlaneWaitsFifteenThenThirtySeconds) {
    TestGame game;
    SceneObject& o = game.engine().createObject("Ucak");
    auto& u = o.addComponent<Ucak>();
    game.runSeconds(14.9);
    EXPECT_FALSE(u.ucakbasla);
    game.runSeconds(0.2);
    ASSERT_TRUE(u.ucakbasla);
    // The plane took off up to 0.1 s ago, so 20 is allowed for the way it has flown; its height
    // does not change.
    EXPECT_NEAR(o.position().x, 1380, 20);
    EXPECT_FLOAT_EQ(o.position().y, 648);
    game.runSeconds(21.4);
    EXPECT_FALSE(u.ucakbasla) << "off the screen";
    EXPECT_FLOAT_EQ(u.ucusbaslamazamani, 30);
    // The flight ends near 36.3 s, so the next is due near 66.3; the looks at 66.2 and 66.7 s fall
    // on either side.
    game.runSeconds(29.7);
    EXPECT_FALSE(u.ucakbasla);
    game.runSeconds(0.5);
    EXPECT_TRUE(u.ucakbasla);
}

TEST(MotionHelpers, RoadPieceGoesOnlyWhenFarBehindTheVehicle) {
    TestGame game;
    Engine& e = game.engine();
    SceneObject& body = e.createObject("Body");
    body.setPosition(Vec3(0, 60, 0));
    SceneObject& wall = e.createObject("BackWall");
    wall.setPosition(Vec3(-20, 5, 3));
    SceneObject& ahead = e.createObject("AnaParca7");
    ahead.setPosition(Vec3(5000, 0, 0));
    ahead.addComponent<DestroyWay>();
    SceneObject& behind = e.createObject("AnaParca3");
    behind.setPosition(Vec3(-100, 0, 0));
    behind.addComponent<DestroyWay>();
    auto aheadH = ahead.handle(), behindH = behind.handle();
    game.runFrames(3);
    EXPECT_TRUE(behindH.get()) << "100 behind is not far enough";
    // From 51 the piece is 151 behind, which is enough.
    body.setPosition(Vec3(51, 60, 0));
    game.runFrames(3);
    EXPECT_FALSE(behindH.get());
    // BackWall has moved too: x from -20 to 10 and z from 3 to 0, with its height kept.
    EXPECT_FLOAT_EQ(wall.position().x, 10);
    EXPECT_FLOAT_EQ(wall.position().y, 5);
    EXPECT_FLOAT_EQ(wall.position().z, 0);
    // Now the piece is 14000 ahead. Distance alone would remove it, so the side it lies on has to
    // count.
    body.setPosition(Vec3(-9000, 60, 0));
    game.runFrames(3);
    EXPECT_TRUE(aheadH.get()) << "a piece ahead stays, however far";
}

TEST(MotionHelpers, ParkedVehicleGoesWhenItsBodyFallsOutOfTheWorld) {
    TestGame game;
    Engine& e = game.engine();
    SceneObject& root = e.createObject("Car1(Clone)");
    root.addComponent<Dunya3Gecici>();
    // The component sits on the root, but the height that counts is that of its child Body; the
    // root itself is not moved. -19 keeps the vehicle and -21 removes it, so the limit lies
    // between.
    SceneObject& body = e.createObject("Body", &root);
    body.setPosition(Vec3(10, -19, 0));
    auto h = root.handle();
    game.runFrames(2);
    EXPECT_TRUE(h.get());
    body.setPosition(Vec3(10, -21, 0));
    game.runFrames(2);
    EXPECT_FALSE(h.get());
}

}  // namespace
