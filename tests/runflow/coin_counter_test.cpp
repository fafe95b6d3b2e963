// The coin counter on screen during a run.
#include <gtest/gtest.h>

#include "bot_run.h"
#include "objects/score_item.h"
#include "run_scene.h"
#include "ui/in_level_display.h"

using namespace runflow_test;
using engine::Vec2;

// Compares the on-screen coin text with the coin balance, first in a hand-built scene and then
// over a driven level. The first test stores a balance before building the display, lets a wheel
// touch a coin, and follows the text and its pulse. The second lets the bot finish a level and
// expects the text to equal the formatted balance.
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
    // Long enough for the contact to pay 1200 + 70 = 1270, yet still inside the 0.3 s pulse. A
    // longer wait would find the text back at scale 1.0.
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
    ASSERT_TRUE(run.drive()) << run.result;
    int32_t balance = yokus::CoinController::instace->GetCoin();
    EXPECT_GT(balance, 0);
    EXPECT_EQ(run.game.text("CoinText"), yokus::Ayarlar::MoneyFormat(balance));
}
