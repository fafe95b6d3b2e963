// The tire world: tires that leave the field score, tires that hit the driver cost a life, the
// spawners' rain and its timing, coin values, and the world's start.
#include <gtest/gtest.h>

#include <map>

#include "level/level_end.h"
#include "mode_scene.h"
#include "objects/mode_templates.h"
#include "objects/score_item.h"
#include "objects/tire_rain.h"
#include "platform/core/handle.h"
#include "platform/core/names.h"
#include "ui/ayarlar.h"
#include "vehicle/smooth_follow_2d.h"

using namespace modes_test;
using namespace yokus;

namespace {

// A rain tire as its template holds it: still, so it stays where it is put.
SceneObject& stillTire(MainScene& s, Vec3 at) {
    return s.spawn("Prefabs/Teker/1", at);
}

SceneObject* plusOneSign(MainScene& s) {
    return s.e().find("ArtiBir(Clone)");
}

}  // namespace

// Past the left edge or below the floor a tire scores once, with a "+1" where it left, and is
// removed 2 s later; on the first menu a tire below 22 is only removed.
TEST(TireRain, TireLeavingTheFieldScoresOnceAndGoesTwoSecondsLater) {
    struct Case {
        int world;
        Vec3 at;
        int score;
        Vec3 sign;
    };
    for (Case c : {Case{4, {-8, 60, 0}, 1, {-5, 60, 0}}, Case{4, {30, 40, 0}, 1, {30, 43, 0}},
                   Case{-1, {30, 20, 0}, 0, {}}}) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " x " + std::to_string(c.at.x));
        MainScene s;
        s.enter(c.world);
        keys::Anasayfami().write(s.e(), c.world == -1 ? "evet" : "hayir");
        Ayarlar::instance->SetLevel("Dunya3");
        auto tire = stillTire(s, c.at).handle();
        s.game.runFrames(3);
        EXPECT_EQ(s.yol->skor, c.score);
        SceneObject* sign = plusOneSign(s);
        EXPECT_EQ(sign != nullptr, c.score > 0);
        if (sign) {
            EXPECT_NEAR(sign->position().x, c.sign.x, 0.1f);
            EXPECT_NEAR(sign->position().y, c.sign.y, 1) << "rising from where it left";
        }
        EXPECT_EQ(Ayarlar::instance->GetBestDistance(), c.score);
        s.game.runSeconds(1.9);
        EXPECT_TRUE(tire);
        EXPECT_EQ(s.yol->skor, c.score) << "once";
        s.game.runSeconds(0.2);
        EXPECT_FALSE(tire) << "removed 2 s after it left";
    }
}

// A tire costs at most one life even touching body and head in one fall; while lives remain it
// goes at the first hit, the last life ends the run and leaves the tire.
TEST(TireRain, TireHittingTheDriverCostsOneLife) {
    for (int lives : {3, 1}) {
        SCOPED_TRACE("lives " + std::to_string(lives));
        MainScene s;
        s.enter(4);
        s.yol->can = lives;
        SceneObject& tire = stillTire(s, {30, 80, 0});
        SceneObject& torso = s.part("Vucut", {31, 80, 0});
        SceneObject& head = s.part("Kafa", {31, 81, 0});
        auto alive = tire.handle();
        s.game.runFrames(1);
        s.touch<TekerOyunuBitir>(tire, torso);
        s.touch<TekerOyunuBitir>(tire, head);
        s.game.runFrames(1);
        EXPECT_EQ(s.yol->can, lives - 1);
        EXPECT_EQ(static_cast<bool>(alive), lives == 1);
        EXPECT_EQ(s.state(), lives == 1 ? GameState::Over : GameState::Play);
    }
}

// Over the hill a tire meeting another tire, a coin or a life goes; elsewhere it stays.
TEST(TireRain, TiresLowOnTheHillClearEachOther) {
    struct Case {
        const char* other;
        Vec3 at;
        bool stays;
    };
    for (Case c :
         {Case{"teker5(Clone)", {70, 70, 0}, false}, Case{"RainCoin(Clone)", {70, 70, 0}, false},
          Case{"Can(Clone)", {70, 70, 0}, false}, Case{"teker5(Clone)", {40, 70, 0}, true},
          Case{"teker5(Clone)", {70, 80, 0}, true}, Case{"Collider", {70, 70, 0}, true}}) {
        SCOPED_TRACE(std::string(c.other) + " at x " + std::to_string(c.at.x));
        MainScene s;
        s.enter(4);
        SceneObject& tire = stillTire(s, c.at);
        SceneObject& other = s.part(c.other, c.at + Vec3(1, 0, 0));
        auto alive = tire.handle();
        s.game.runFrames(1);
        s.touch<TekerSil>(tire, other);
        s.game.runFrames(1);
        EXPECT_EQ(static_cast<bool>(alive), c.stays);
    }
}

// A coin in the rain is worth ten times the score, or 5 without one; the life item comes up
// when the draw passes the last template.
TEST(TireRain, RainCoinsAreWorthTenTimesTheScore) {
    for (int score : {0, 7}) {
        SCOPED_TRACE("score " + std::to_string(score));
        MainScene s;
        s.enter(4);
        s.yol->skor = score;
        auto& spawner = *s.yol->_TekerOlustur->getComponent<TekerOlusturLevel>();
        std::map<std::string, int> seen;
        for (int i = 0; i < 80; ++i) {
            SceneObject* item = spawner.spawnOne();
            ASSERT_NE(item, nullptr);
            std::string name(engine::baseName(item->name()));
            ++seen[name];
            if (name == "RainCoin") {
                EXPECT_GE(spawner.rand1, 8);
                EXPECT_LE(spawner.rand1, 12);
                EXPECT_EQ(item->getComponent<ScoreItem>()->Score, score == 0 ? 5 : 70);
            }
            EXPECT_FALSE(item->getComponent<engine::RigidBody>()->isKinematic()) << "falls";
            EXPECT_FLOAT_EQ(item->localScale().x, 0.7f);
            EXPECT_EQ(item->parent(), s.yol->levelParent.get());
        }
        EXPECT_GT(seen["RainCoin"], 0);
        EXPECT_GT(seen["Can"], 0);
        s.e().destroyImmediate(*s.yol->levelParent.get());
    }
}

// A run of the tire world: the vehicle waits under the fixed camera, both spawners rain at
// their own pace, and the rain stops when the run fails.
TEST(TireRain, WorldRainsUntilTheRunEnds) {
    MainScene s;
    s.play(4, 1);
    SceneObject* camera = s.e().find("Main Camera");
    EXPECT_TRUE(camera->getComponent<SabitKameraOdakla>()->enabled());
    EXPECT_FALSE(camera->getComponent<SmoothFollow2D>()->enabled());
    EXPECT_NEAR(CarController::instance->gameObject().position().x, 20, 1.5f);
    EXPECT_EQ(s.game.text("CanTXT"), "10");

    // New items appear at the drop points (y 100 and up): note when.
    std::vector<double> drops;
    std::vector<engine::Handle<SceneObject>> known;
    double t = 0;
    auto watch = [&](double seconds) {
        for (double end = t + seconds; t < end; t += testing_support::TestGame::kFrame) {
            s.game.runFrames(1);
            for (SceneObject* o : s.e().findAllWithTag("AirTires")) {
                bool old = false;
                for (auto& h : known)
                    old = old || h.get() == o;
                if (old || o->position().y < 99) continue;
                known.push_back(o->handle());
                EXPECT_GT(o->position().x, 96) << "over the hill";
                drops.push_back(t);
            }
        }
    };
    // Both: the hill spawner every 1 to 2 s, the slow one every 3 to 9 s.
    watch(30);
    EXPECT_GE(drops.size(), 18u);
    EXPECT_LE(drops.size(), 42u);
    // The slow one alone.
    s.yol->_TekerOlustur->setActive(false);
    watch(3);
    drops.clear();
    watch(120);
    ASSERT_GE(drops.size(), 12u);
    for (size_t i = 1; i < drops.size(); ++i) {
        EXPECT_GE(drops[i] - drops[i - 1], 2.95);
        EXPECT_LE(drops[i] - drops[i - 1], 9.1);
    }
    s.yol->levelfailedgetir("");
    size_t before = known.size();
    watch(12);
    EXPECT_EQ(known.size(), before) << "no rain after the run ended";
}

// A second spawner of a kind switches itself off and goes.
TEST(TireRain, OnlyOneSpawnerOfEachKind) {
    MainScene s;
    auto* first = TekerOlustur::instance;
    ASSERT_NE(first, nullptr);
    auto& again = s.e().createObject("_TekerOlusturIlkMenu2").addComponent<TekerOlustur>();
    auto handle = again.handle<TekerOlustur>();
    s.game.runFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(TekerOlustur::instance, first);
}
