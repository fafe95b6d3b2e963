// The cargo world: loading the trailer, items lost on the ground, items left behind.
#include <gtest/gtest.h>

#include "level/level_end.h"
#include "mode_scene.h"
#include "objects/cargo.h"
#include "objects/mode_templates.h"

using namespace modes_test;
using namespace yokus;

namespace {

SceneObject* shownObject(MainScene& s, const char* name) {
    SceneObject* o = s.game.object(name);
    return o && o->activeInHierarchy() ? o : nullptr;
}

}  // namespace

// Level 1 loads five crates: the control hides at the first tap, the items come one every
// 0.5 s from the point above the trailer and all of them stay in it while the vehicle stands.
TEST(Cargo, FillControlLoadsTheTrailerOnce) {
    MainScene s;
    s.play(3, 1);
    ASSERT_NE(shownObject(s, "FillTrailer"), nullptr);
    EXPECT_EQ(s.game.text("TrailerText"), "Fill up the container!");
    ASSERT_TRUE(s.game.click("FillTrailer"));
    EXPECT_EQ(shownObject(s, "FillTrailer"), nullptr);
    s.game.runSeconds(1.1);
    EXPECT_EQ(s.yol->_malzemesayisisabit, 3);
    s.game.runSeconds(4);
    EXPECT_EQ(s.yol->_malzemesayisisabit, 5);
    fillTrailer(s.e());  // as a second press would: nothing more is loaded
    s.game.runSeconds(1);
    EXPECT_EQ(s.countNamed("Malzeme0"), 5);
    EXPECT_EQ(s.yol->_gmalzemesayisi, 5);
    EXPECT_EQ(s.game.text("MalzemeTXT"), "5 / 5");
    auto* trailer = CarController::instance->vehicleRoot().findDescendant("Trailer");
    for (SceneObject* o : s.allObjects()) {
        if (o->name().rfind("Malzeme0", 0) != 0) continue;
        EXPECT_NEAR(o->position().x, trailer->position().x,
                    s.e().findComponent<MalzemePoint>()->bedLength / 2)
            << "in the box";
        EXPECT_EQ(o->parent(), s.yol->levelParent.get()) << "cleared with the level";
    }
    EXPECT_EQ(s.state(), GameState::Play);
}

// A filled trailer driven along the flat first level keeps its load to the finish flag, which
// completes the level.
TEST(Cargo, LoadRidesToTheFinishFlag) {
    MainScene s;
    s.play(3, 1);
    ASSERT_TRUE(s.game.click("FillTrailer"));
    s.game.runSeconds(3.5);
    ASSERT_TRUE(s.game.press("GasButton"));
    for (int i = 0; i < 90 && s.state() == GameState::Play; ++i)
        s.game.runSeconds(1);
    EXPECT_EQ(LevelEnd::of(s.e())->endReason, "completed");
    EXPECT_GE(s.yol->_gmalzemesayisi, s.yol->_hedef);
    EXPECT_EQ(s.yol->_malzemesayisisabit, 5);
}

// An item reaching the ground is one item less on board; below the target the level fails.
TEST(Cargo, ItemOnTheGroundIsLostAndBelowTheTargetTheLevelFails) {
    struct Case {
        int target;
        GameState after;
    };
    for (Case c : {Case{5, GameState::Over}, Case{1, GameState::Play}}) {
        SCOPED_TRACE("target " + std::to_string(c.target));
        MainScene s;
        s.play(3, 1);
        s.yol->_hedef = c.target;
        Vec3 car = CarController::instance->gameObject().position();
        auto item = s.spawn(cargoItemPath(0), car + Vec3(8, 3, 0)).handle();
        s.game.runSeconds(2);
        EXPECT_FALSE(item) << "removed on landing";
        EXPECT_EQ(s.yol->_gmalzemesayisi, 4) << "counted once";
        EXPECT_EQ(s.state(), c.after);
        if (c.after == GameState::Over) {
            EXPECT_EQ(LevelEnd::of(s.e())->endReason, "esyasil");
        }
    }
}

// Items more than 100 units from the vehicle, or without a vehicle, leave without a count.
TEST(Cargo, ItemsFarFromTheVehicleLeaveWithoutCounting) {
    MainScene s;
    s.play(3, 1);
    Vec3 car = CarController::instance->gameObject().position();
    s.spawn(cargoItemPath(2), car + Vec3(-101, 40, 0));
    s.spawn(cargoItemPath(2), car + Vec3(99, 40, 0));
    s.game.runFrames(1);
    EXPECT_EQ(s.countNamed("Malzeme2"), 1);
    s.e().destroyImmediate(CarController::instance->vehicleRoot());
    s.game.runFrames(1);
    EXPECT_EQ(s.countNamed("Malzeme2"), 0);
    EXPECT_EQ(s.yol->_gmalzemesayisi, 5);
}

// The head touched by cargo spins the stars; the run goes on.
TEST(Cargo, CargoOnTheHeadOnlyDizzies) {
    MainScene s;
    s.play(3, 1);
    SceneObject& item = s.spawn(cargoItemPath(3), {50, 200, 0});
    SceneObject& head = s.part("Kafa", {52, 200, 0});
    auto alive = item.handle();
    s.game.runFrames(1);
    s.touch<EsyaSil>(item, head);
    s.game.runFrames(1);
    EXPECT_TRUE(alive);
    EXPECT_EQ(s.yol->_gmalzemesayisi, 5);
    EXPECT_EQ(s.state(), GameState::Play);
}

// Few large items or many small ones: every level's load falls spread over the bed and comes to
// rest inside the box, below the walls' top, with the loaded trailer standing level.
TEST(Cargo, EveryLoadSettlesInsideALevelTrailer) {
    for (int level : {1, 3, 5, 8, 15, 24}) {
        SCOPED_TRACE("level " + std::to_string(level));
        MainScene s;
        s.play(3, level);
        ASSERT_TRUE(s.game.click("FillTrailer"));
        s.game.runSeconds(0.5 * s.yol->_malzemesayisi + 2);
        auto* point = s.e().findComponent<MalzemePoint>();
        ASSERT_NE(point, nullptr);
        EXPECT_TRUE(point->filled());
        EXPECT_EQ(s.yol->_gmalzemesayisi, s.yol->_malzemesayisi) << "nothing lost";
        SceneObject* trailer = point->gameObject().parent();
        EXPECT_NEAR(engine::wrapAngle(trailer->rotation()), 0, 3) << "level, rear not sunk";
        float lowest = 1e9f, highest = -1e9f;
        int inside = 0;
        for (SceneObject* o : s.allObjects()) {
            if (o->name().rfind("Malzeme", 0) != 0 || o->name().rfind("MalzemePoint", 0) == 0)
                continue;
            engine::Vec2 local = trailer->inverseTransformPoint(o->position().xy());
            lowest = std::min(lowest, local.x);
            highest = std::max(highest, local.x);
            inside += std::fabs(local.x) < point->bedLength / 2 && local.y > point->bedTop &&
                      local.y < point->bedTop + point->wallHeight;
        }
        EXPECT_EQ(inside, s.yol->_malzemesayisi) << "every item rests inside the box";
        if (s.yol->_malzemesayisi > 1) {
            EXPECT_GT(highest - lowest, point->bedLength / 2) << "spread over the bed";
        }
    }
}
