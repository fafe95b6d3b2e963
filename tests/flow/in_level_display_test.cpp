// The display during a run: the coin counter, the display groups of each world and the fuel bar.
#include <gtest/gtest.h>

#include "flow/in_level_display.h"
#include "flow/ui_yonetimi.h"
#include "level/level_scene.h"
#include "level/run_scene.h"
#include "level/yol_ciz.h"
#include "objects/score_item.h"
#include "platform/ui/ui_graphics.h"
#include "scenes/scenes.h"
#include "support/bot_run.h"
#include "vehicle/car_controller.h"

using namespace runflow_test;
using engine::Vec2;

TEST(CoinCounter, PickedUpCoinShowsTheNewBalanceWithAPulse) {
    RunScene s(0, 3);
    keys::Coin_Coin().write(s.e(), 1200);
    buildInLevelDisplay(s.e());
    s.game.runFrames(1);
    EXPECT_EQ(s.game.text("CoinText"), "1,200") << "the balance from the start";

    auto& coin = s.e().createObject("Coin");
    coin.addComponent<engine::RigidBody>().setBodyType(engine::BodyType::Kinematic);
    coin.addComponent<engine::CircleCollider>(0.5f).setTrigger(true);
    coin.addComponent<ScoreItem>().Score = 70;
    auto& wheel = s.e().createObject("Wheel_1");
    wheel.setPosition(Vec2{0, 0.8f});  // already touching
    wheel.addComponent<engine::RigidBody>();
    wheel.addComponent<engine::CircleCollider>(0.5f);
    s.game.runSeconds(0.15);
    ASSERT_EQ(CoinController::instace->GetCoin(), 1270);
    EXPECT_EQ(s.game.text("CoinText"), "1,270");
    engine::SceneObject* text = s.game.object("CoinText");
    EXPECT_FLOAT_EQ(text->localScale().y, 1.3f) << "pulsing";
    s.game.runSeconds(0.4);
    EXPECT_FLOAT_EQ(text->localScale().y, 1.0f) << "back after 0.3 s";
}

// In the main scene the counter follows every coin the vehicle collects along a real level.
TEST(CoinCounter, MainSceneCounterFollowsTheCoinsOfALevel) {
    BotRun run(0, 2);
    EXPECT_EQ(run.game.text("CoinText"), "0");
    int placed = 0;
    for (auto* item : run.e().findComponents<yokus::ScoreItem>())
        placed += item->type == yokus::ScoreType::Coin;
    ASSERT_GT(placed, 0);
    ASSERT_TRUE(run.drive()) << run.result;
    int32_t balance = yokus::CoinController::instace->GetCoin();
    EXPECT_GT(balance, 0);
    EXPECT_EQ(run.game.text("CoinText"), yokus::Ayarlar::MoneyFormat(balance));
    // The run's line ends with the coins picked up of those put out on the road.
    int picked = -1, put = -1;
    auto at = run.result.find(" pickups=");
    ASSERT_NE(at, std::string::npos) << run.result;
    ASSERT_EQ(std::sscanf(run.result.c_str() + at, " pickups=%d/%d", &picked, &put), 2);
    EXPECT_EQ(put, placed);
    EXPECT_GT(picked, 0);
    EXPECT_LE(picked, put);
}

namespace {

// The main scene with a level started as its button starts it, nobody driving.
struct MainScene {
    testing_support::TestGame game;
    engine::Engine& e() { return game.engine(); }
    MainScene(int world, int level) {
        registerScenes(e());
        e().loadSceneNow("Level0");
        playLevelAtFirstFrame(e(), world, level);
        game.runFrames(2);
    }
    bool shown(const char* name) {
        auto* o = game.object(name);
        return o && o->activeInHierarchy();
    }
};

}  // namespace

TEST(InLevelDisplay, EachWorldShowsItsGroups) {
    struct Case {
        int world, level;
        std::vector<const char*> shown, hidden;
    } cases[] = {
        {0, 5, {"_LevelIcon"}, {"_SkorIcon", "_CanIcon", "_MesafeIcon", "Benzin"}},
        {3,
         1,
         {"_LevelIcon", "_MesafeIcon", "_MalzemeIcon", "_HedefIcon"},
         {"_SkorIcon", "Benzin"}},
        {4, 1, {"_SkorIcon", "_CanIcon"}, {"_LevelIcon", "_MesafeIcon", "Benzin"}},
        {5, 1, {"_SkorIcon", "_CanIcon", "Benzin"}, {"_LevelIcon", "_HedefIcon"}},
        {6, 1, {"_SkorIcon", "Benzin"}, {"_CanIcon", "_LevelIcon"}},
    };
    for (const Case& c : cases) {
        MainScene s(c.world, c.level);
        for (const char* name : c.shown)
            EXPECT_TRUE(s.shown(name)) << c.world << " " << name;
        for (const char* name : c.hidden)
            EXPECT_FALSE(s.shown(name)) << c.world << " " << name;
        EXPECT_TRUE(s.shown("CoinText"));
        if (c.world == 0) {
            EXPECT_EQ(s.game.text("LevelTXT"), "5");
        }
        if (c.world == 4) {
            EXPECT_EQ(s.game.text("CanTXT"), "10");
        }
        if (c.world == 3) {  // the cargo plate shows the kind loaded: crates in level 1
            auto* icon = s.game.object("MalzemeIcon");
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->getComponent<engine::UiImage>()->picture(), "kutu");
        }
    }
}

// The bar follows the tank; the distance to the next can of the endless road shows only from 0
// to 100 units ahead, and the distance-mode bar names none while that road is not built.
TEST(InLevelDisplay, FuelBarShowsTheTankAndANearCan) {
    MainScene s(5, 1);
    UiYonetimi* ui = UiYonetimi::instance;
    YolCiz* road = YolCiz::instance;
    CarController* car = CarController::instance;
    ASSERT_TRUE(ui && road && car);
    float x = std::trunc(car->gameObject().position().x);
    struct Case {
        float ahead;
        const char* text;
    } cases[] = {{100, "100m"}, {101, ""}, {0, "0m"}, {37, "37m"}, {-1, ""}};
    for (const Case& c : cases) {
        road->lastFuelPosition.x = x + c.ahead + 0.5f;  // a fraction past the whole unit
        ui->SetFuelBarOld(0.25f, "10");
        EXPECT_EQ(ui->fuelText->text(), c.text) << c.ahead;
        ui->SetFuelBar(0.25f, "10");
        EXPECT_EQ(ui->fuelText->text(), "") << c.ahead;
    }
    EXPECT_FLOAT_EQ(ui->fuelBar->fillAmount(), 0.25f);
    ui->ShowFuelLow(true);
    EXPECT_TRUE(s.shown("BenzinAz"));
}
