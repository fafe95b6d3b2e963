// The "my levels" list as a player meets it beside the level worlds: a page of levels at a time,
// a failed run back to the list, and the designer's way into the editor.
#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "level/custom_levels.h"
#include "level/level_catalogue.h"
#include "level/level_end.h"
#include "level/yol_ciz.h"
#include "platform/core/engine.h"
#include "scenes/scenes.h"
#include "support/harness.h"

using namespace yokus;
using engine::SceneObject;

namespace {

bool shown(testing_support::TestGame& game, const std::string& name) {
    SceneObject* o = game.object(name);
    return o && o->activeInHierarchy();
}

}  // namespace

TEST(MyLevels, PagesFailureAndTheWayIntoTheEditor) {
    testing_support::TestGame game;
    engine::Engine& e = game.engine();
    e.application().setSystemLanguage("en");
    const std::string road(fixedRoads(0, 1).at(0).text);
    for (int i = 1; i <= 7; ++i)
        ASSERT_EQ(custom::save(e, "Road " + std::to_string(i), road).number, i);
    registerScenes(e);
    e.loadSceneNow("Level0");
    game.runFrames(3);
    ASSERT_TRUE(game.click("PlayButton"));
    ASSERT_TRUE(game.click("SinglePlayerPanel"));
    ASSERT_TRUE(game.click("LevellerimButton"));
    EXPECT_EQ(game.text("LevellerimBaslik"), "MY LEVELS");
    EXPECT_FALSE(shown(game, "LevellerimOnceki"));
    ASSERT_TRUE(game.click("LevellerimSonraki"));
    EXPECT_EQ(game.text("OzelLevelSatir0"), "Road 6");
    EXPECT_TRUE(shown(game, "7|7"));
    EXPECT_FALSE(shown(game, "OzelLevelSatir2"));
    EXPECT_FALSE(shown(game, "LevellerimSonraki"));

    // A run that fails comes back to the list, with no level to skip to and nothing unlocked.
    ASSERT_TRUE(game.click("7|6"));
    ASSERT_TRUE(GameMManager::playing());
    EXPECT_EQ(keys::hangilevel(world::Custom).read(e), 6);
    EXPECT_EQ(YolCiz::instance->coinsPlaced, 0);  // a drawn road prints no money
    if (LevelEnd* end = LevelEnd::of(e)) end->levelfailedgetir("head");
    game.runSeconds(4);  // the panel, and the review request that may follow a first end
    if (shown(game, "ReviewLater")) {
        ASSERT_TRUE(game.click("ReviewLater"));
    }
    game.runSeconds(0.5);
    ASSERT_TRUE(game.click("KapatButton"));
    EXPECT_TRUE(shown(game, "LevellerimPanel"));
    EXPECT_EQ(keys::HangiLeveldeyizDunya1().read(e), 1);
    EXPECT_EQ(keys::OzelLevelEnIyi(6).read(e), 0);

    ASSERT_TRUE(game.click("LevelTasarlaButton"));
    game.runFrames(2);
    EXPECT_EQ(e.activeScene(), "LevelOlusturucu");
}
