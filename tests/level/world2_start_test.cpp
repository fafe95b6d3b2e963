// World 2 as a player meets it: the level opens with the pedals hidden and a start control in
// their place; the control brings the pedals out and the gas then drives. Its last level has no
// next level to offer.
#include <gtest/gtest.h>

#include "support/bot_run.h"

using namespace runflow_test;

namespace {

bool shown(testing_support::TestGame& game, std::string_view name) {
    auto* o = game.object(name);
    return o && o->activeInHierarchy();
}

}  // namespace

TEST(World2, TheStartControlBringsOutThePedalsAndTheGasDrives) {
    testing_support::TestGame game(1);
    yokus::registerScenes(game.engine());
    game.engine().loadSceneNow("Level0");
    yokus::playLevelAtFirstFrame(game.engine(), 2, 1);
    game.runSeconds(1);
    EXPECT_FALSE(shown(game, "GasButton")) << "the pedals are hidden at the start";
    EXPECT_TRUE(shown(game, "LevelTXT")) << "the level's number shows as in the other worlds";
    ASSERT_TRUE(shown(game, "YolCizButon"));
    EXPECT_EQ(game.text("YolCizText"), "LET'S GO!");
    ASSERT_TRUE(game.click("YolCizButon"));
    game.runFrames(2);
    EXPECT_FALSE(shown(game, "YolCizButon"));
    ASSERT_TRUE(shown(game, "GasButton"));
    auto* car = yokus::CarController::instance;
    ASSERT_NE(car, nullptr);
    const float from = car->body()->position().x;
    ASSERT_TRUE(game.hold("GasButton", 2));
    EXPECT_GT(car->body()->position().x, from + 5) << "the gas drives";
}

// The completion panel offers the next level up to world 2's ninth; the tenth is its last.
TEST(World2, TheLastLevelOffersNoNextLevel) {
    for (int level : {9, 10}) {
        SCOPED_TRACE(level);
        BotRun run(2, level);
        yokus::keys::reklamolacakmi().write(run.e(), "hayir");
        ASSERT_TRUE(run.drive()) << run.result;
        run.game.runSeconds(1);
        EXPECT_EQ(shown(run.game, "NextLevelButton"), level == 9);
    }
}
