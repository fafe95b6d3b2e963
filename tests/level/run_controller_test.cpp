// The run controller's work while a level is played: distance and score texts, coin rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/settings_keys.h"
#include "level/level_design.h"
#include "objects/finish_areas.h"
#include "objects/level_object_helpers.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/ui_graphics.h"
#include "runtime_scene.h"
#include "vehicle/car_controller.h"

using namespace engine;
using namespace yokus;
using level_test::LevelScene;

namespace {

UiText& label(LevelScene& s, const char* name) {
    return s.engine().createObject(name).addComponent<UiText>();
}

// A stand-in vehicle: the controller on "Body" without wheels, held still.
SceneObject& vehicleAt(LevelScene& s, float x) {
    SceneObject& body = s.engine().createObject("Body");
    body.setPosition(Vec3(x, 70, 0));
    body.addComponent<CarController>().setEnabled(false);
    return body;
}

void startWorld(LevelScene& s, int world) {
    GameMManager::instance->gameState = GameState::Play;
    keys::hangidunya().write(s.engine(), world);
    s.yol->fxuhangidunya = world;
}

// With a cargo road of 200, a vehicle at x = 57.3 has driven 200 - 142 - 55 = 3 units; before
// the start line the distance shows 1.
TEST(RunController, CargoDistanceCountsWholeUnitsFromTheStart) {
    LevelScene s;
    UiText& distance = label(s, "MesafeTXT");
    UiText& cargo = label(s, "MalzemeTXT");
    startWorld(s, 3);
    s.yol->_yoluzunlugu = 200;
    s.yol->_gmalzemesayisi = 4;
    s.yol->_malzemesayisisabit = 5;
    s.yol->sonkaraparcasix = 1e6f;  // no endless pieces due in this test
    SceneObject& body = vehicleAt(s, 57.3f);
    s.game.runFrames(2);
    EXPECT_EQ(distance.text(), "3 m / 200m");
    EXPECT_EQ(keys::Level3Skor().read(s.engine()), 3);
    EXPECT_EQ(cargo.text(), "4 / 5");
    body.setPosition(Vec3(40, 70, 0));
    s.game.runFrames(2);
    EXPECT_EQ(distance.text(), "1 m / 200m");
    s.yol->_yoluzunlugu = 1400;
    body.setPosition(Vec3(1255, 70, 0));
    s.game.runFrames(2);
    EXPECT_EQ(distance.text(), "1 200 m / 1 400m") << "groups of three";
}

// The endless worlds show the distance as score: world 6 with "m", world 5 without. (Once the
// run has ended the figure stays as its result shows it.)
TEST(RunController, EndlessWorldsShowTheDistanceWithOrWithoutTheUnit) {
    for (int world : {5, 6}) {
        SCOPED_TRACE("world " + std::to_string(world));
        LevelScene s;
        UiText& score = label(s, "SkorTXT");
        UiText& best = label(s, "BestTXT");
        startWorld(s, world);
        s.yol->_yoluzunlugu = 1000200;
        s.yol->sonkaraparcasix = 1e6f;
        s.yol->sonlevel6x = 1000000;
        vehicleAt(s, 55 + 1234);
        s.game.runFrames(2);
        const std::string unit = world == 6 ? "m" : "";
        EXPECT_EQ(score.text(), "1,234" + unit);
        EXPECT_EQ(best.text(), "0" + unit) << "no best without the settings service";
        EXPECT_EQ(s.yol->skor, 1234);
    }
}

// The coins of a level share its reward. On the flat first level a row is five pairs on
// consecutive points beyond x = 100, then nothing for 100 units.
TEST(RunController, CoinRowsEveryHundredUnitsSharingTheLevelsReward) {
    for (int level : {1, 7}) {
        SCOPED_TRACE("level " + std::to_string(level));
        LevelScene s;
        s.play(0, level);
        std::vector<SceneObject*> coins = s.placed("Coin");
        ASSERT_FALSE(coins.empty());
        ASSERT_EQ(static_cast<int>(coins.size()), s.yol->coinsPlaced);
        std::set<float> xs;
        for (SceneObject* c : coins) {
            xs.insert(c->position().x);
            const int worth = levelCoinWorth(0, level, s.yol->coinsPlaced);
            EXPECT_EQ(c->getComponent<ScoreItem>()->Score, worth);
            EXPECT_EQ(c->child(0)->getComponent<TextMesh>()->text, std::to_string(worth));
        }
        if (level != 1) continue;  // the spacing on the flat road of level 1
        std::vector<float> x(xs.begin(), xs.end());
        ASSERT_EQ(x.size() * 2, coins.size()) << "pairs, one above the other";
        ASSERT_GE(x.size(), 10u);
        EXPECT_GT(x.front(), 100);
        for (size_t i = 1; i < 5; ++i)
            EXPECT_LT(x[i] - x[i - 1], 5) << "a row on consecutive points";
        EXPECT_GT(x[5] - x[4], 100) << "the next row 100 units after the last";
        EXPECT_LT(x[5] - x[4], 106);
    }
}

// Level 9 of world 0 crosses a pit on a rope bridge from the near edge to the far lip.
TEST(RunController, TheFirstMenuRoadGetsNoCoinsAndABridgeSpansAPit) {
    LevelScene s;
    EXPECT_EQ(s.placed("Coin").size(), 0u);
    s.play(0, 9);
    SceneObject* anchor = s.engine().find("SabitParca_-1");
    ASSERT_TRUE(anchor);
    SceneObject* far = anchor->findChild("AltSabit_-1");
    ASSERT_TRUE(far);
    EXPECT_NEAR(far->position().x - anchor->position().x, 21.3f, 1e-3);
    EXPECT_FLOAT_EQ(far->position().y, anchor->position().y);
    EXPECT_FALSE(anchor->getComponent<SabitKutulariSil>()) << "a road record cleans up nothing";
}

}  // namespace

namespace {

// The cargo finish flag goes to the point exactly at the end of the cargo road, only in a run.
TEST(RunController, CargoFlagStandsAtTheEndOfTheCargoRoad) {
    LevelScene s;
    SceneObject* flag = s.engine().find("Bitis1");
    ASSERT_TRUE(flag);
    auto* single = flag->getComponent<BitisAlaniTekBayrak>();
    auto& finish = single ? *single : flag->addComponent<BitisAlaniTekBayrak>();
    finish.birkez = false;
    s.yol->_yoluzunlugu = 200;
    const std::vector<Vec2> points = {{254, 3}, {256, 10}, {258, 11}};
    s.yol->CheckPointOlustur(points);
    EXPECT_FLOAT_EQ(flag->position().x, -5000) << "outside a run nothing moves";
    GameMManager::instance->gameState = GameState::Play;
    s.yol->CheckPointOlustur(points);
    EXPECT_FLOAT_EQ(flag->position().x, 256);
    EXPECT_FLOAT_EQ(flag->position().y, 16);
    EXPECT_TRUE(finish.birkez);
}

}  // namespace
