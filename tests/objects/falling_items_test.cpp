// The endless fuel world's falling items: the drop delays, hits on the body and on the head.
#include <gtest/gtest.h>

#include "level/level_end.h"
#include "mode_scene.h"
#include "objects/cargo.h"
#include "objects/falling_items.h"
#include "objects/mode_templates.h"
#include "objects/score_item.h"
#include "objects/tire_rain.h"

using namespace modes_test;
using namespace yokus;

TEST(FallingItems, DelayShortensWithTheDropCount) {
    struct Case {
        int n;
        float delay;
    };
    for (Case c : {Case{0, 2}, Case{4, 2}, Case{5, 1.5f}, Case{14, 1}, Case{15, 0.9f},
                   Case{29, 0.9f}, Case{30, 0.8f}, Case{45, 0.7f}, Case{59, 0.6f}, Case{69, 0.5f},
                   Case{70, 0.4f}, Case{149, 0.4f}, Case{150, 2}, Case{199, 2}})
        EXPECT_FLOAT_EQ(Level5ParcaDus::delayAfter(c.n), c.delay) << "n = " << c.n;
}

// Drop 151 waits 2 s and counts on; from drop 201 on the wait is 0.4 s and the count stays.
TEST(FallingItems, DropsCountUpToTwoHundredThenKeepTheShortWait) {
    struct Case {
        int before, after;
        double wait;
    };
    for (Case c : {Case{150, 151, 2}, Case{200, 200, 0.4}}) {
        SCOPED_TRACE("count " + std::to_string(c.before));
        MainScene s;
        s.play(5, 1);  // standing at the start: the runtime asks for no drop
        s.yol->DusenNesneSaniye = c.before;
        SceneObject* o = s.game.object("_Level5ParcaDus");
        ASSERT_NE(o, nullptr);
        auto& dropper = *o->getComponent<Level5ParcaDus>();
        dropper.Olustur();
        dropper.Olustur();
        EXPECT_EQ(s.yol->DusenNesneSaniye, c.after) << "one drop while one waits";
        s.game.runSeconds(c.wait - 0.05);
        EXPECT_TRUE(dropper.bekle);
        s.game.runSeconds(0.1);
        EXPECT_FALSE(dropper.bekle);
    }
}

// A tire of the rain dropped here neither scores nor hurts by itself: it falls as an item.
TEST(FallingItems, DroppedRainTireBecomesAnItem) {
    MainScene s;
    s.play(5, 1);
    auto& dropper = *s.game.object("_Level5ParcaDus")->getComponent<Level5ParcaDus>();
    dropper.malzemeler = loadTemplates(s.e(), {"Prefabs/Teker/3"});
    dropper.Olustur();
    SceneObject* tire = nullptr;
    for (SceneObject* o : s.allObjects())
        if (o->name().rfind("teker3", 0) == 0) tire = o;
    ASSERT_NE(tire, nullptr);
    EXPECT_FALSE(tire->getComponent<TekerSil>()->enabled());
    EXPECT_FALSE(tire->getComponent<TekerOyunuBitir>()->enabled());
    ASSERT_NE(tire->getComponent<EsyaSil>(), nullptr);
    EXPECT_EQ(tire->getComponent<EsyaSil>()->clip, "Muzik/tekerartibir");
}

// The body breaks an item at its second hit, 0.3 s later, into a burst; the life item never.
TEST(FallingItems, SecondBodyHitBreaksTheItem) {
    MainScene s;
    s.play(5, 1);
    Vec3 car = CarController::instance->gameObject().position();
    SceneObject& body = s.part("Collider", car + Vec3(0, 60, 0));
    SceneObject& rock = s.spawn("Prefabs/Dusen/rock", car + Vec3(2, 60, 0));
    SceneObject& life = s.spawn("Prefabs/can5level", car + Vec3(-2, 60, 0));
    auto rockAlive = rock.handle(), lifeAlive = life.handle();
    s.game.runFrames(1);
    s.touch<EsyaSil>(rock, body);
    s.touch<EsyaSil>(life, body);
    s.game.runSeconds(1);
    EXPECT_TRUE(rockAlive) << "one hit leaves it whole";
    s.touch<EsyaSil>(rock, body);
    s.touch<EsyaSil>(life, body);
    s.game.runSeconds(0.25);
    EXPECT_TRUE(rockAlive);
    EXPECT_EQ(s.countNamed("TekerPatlama"), 0);
    s.game.runSeconds(0.1);
    EXPECT_FALSE(rockAlive);
    EXPECT_EQ(s.countNamed("TekerPatlama"), 0) << "the burst has no collider";
    EXPECT_NE(s.e().find("TekerPatlama(Clone)"), nullptr);
    EXPECT_TRUE(lifeAlive);
}

// On the head: an item takes a life and goes (the last life ends the run), the life item adds
// one and stays.
TEST(FallingItems, HeadHitsTakeOrGiveALife) {
    struct Case {
        const char* path;
        int lives, after;
        bool stays;
        GameState state;
    };
    for (Case c : {Case{"Prefabs/Dusen/anvil", 10, 9, false, GameState::Play},
                   Case{"Prefabs/Dusen/barrel", 1, 0, false, GameState::Over},
                   Case{"Prefabs/can5level", 10, 12, true, GameState::Play}}) {
        SCOPED_TRACE(c.path + std::string(" with ") + std::to_string(c.lives));
        MainScene s;
        s.play(5, 1);
        s.yol->can = c.lives;
        Vec3 car = CarController::instance->gameObject().position();
        SceneObject& head = s.part("Kafa", car + Vec3(0, 60, 0));
        SceneObject& item = s.spawn(c.path, car + Vec3(1, 60, 0));
        auto alive = item.handle();
        s.game.runFrames(1);
        s.touch<EsyaSil>(item, head);
        // A removed item's second touch counts nothing; the life item gives one at each.
        s.touch<EsyaSil>(item, head);
        s.game.runFrames(1);
        EXPECT_EQ(s.yol->can, c.after);
        EXPECT_EQ(static_cast<bool>(alive), c.stays);
        EXPECT_EQ(s.state(), c.state);
        EXPECT_EQ(s.game.text("CanTXT"), std::to_string(s.yol->can));
        if (c.state == GameState::Over) {
            EXPECT_EQ(LevelEnd::of(s.e())->endReason, "esyasil");
        }
    }
}

// A long endless run leaves nothing behind: the coins and fuel cans the vehicle passed go with
// the road under them, so the run's objects and bodies stay bounded.
TEST(FallingItems, PickupsLeftBehindGoWithTheRoad) {
    MainScene s;
    s.play(5, 1);
    s.game.hold("GasButton", 90);
    const float car = CarController::instance->gameObject().position().x;
    ASSERT_GT(car, 500) << "the run went on";
    int behind = 0, ahead = 0;
    for (SceneObject* o : s.allObjects()) {
        if (!o->getComponent<ScoreItem>()) continue;
        if (o->position().x < car - YolCiz::kPickupsKeptBehind - 110)
            ++behind;
        else
            ++ahead;
    }
    EXPECT_EQ(behind, 0);
    EXPECT_GT(ahead, 0) << "the pickups near and ahead of the vehicle stay";
}
