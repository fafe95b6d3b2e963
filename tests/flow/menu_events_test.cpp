// The menus' milestones reach the game's event log as the player clicks through them.
#include <gtest/gtest.h>

#include <vector>

#include "menu_scene.h"
#include "platform/render/text_mesh.h"

using namespace menus_test;

TEST(MenuEvents, PanelsAndLevelChoicesAreLogged) {
    struct Case {
        std::vector<const char*> clicks;
        const char* line;
    };
    for (const Case& c :
         {Case{{"SlotButton"}, "analytics: SlotAc"}, Case{{"CarkButton"}, "analytics: CarkAc"},
          Case{{"GarageButton"}, "analytics: OpenGarage"},
          Case{{"PlayButton", "SinglePlayerPanel", "Dunya2"}, "analytics: LevelSec Dunya2"},
          Case{{"PlayButton", "SinglePlayerPanel", "Dunya1", "0|1"}, "analytics: LevelOyna 0|1"}}) {
        SCOPED_TRACE(c.line);
        MenuScene s;
        for (const char* name : c.clicks)
            ASSERT_TRUE(s.game.click(name)) << name;
        EXPECT_TRUE(s.game.log().contains(c.line));
    }
}

// The first level of a world carries the hint over its finish area; later levels do not.
TEST(FirstLevelHint, ShowsOverTheFinishOfLevelOneOnly) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        MenuScene s([](engine::Engine& e) { keys::HangiLeveldeyizDunya1().write(e, 2); });
        s.openGrid("Dunya1");
        ASSERT_TRUE(s.game.click("0|" + std::to_string(level)));
        s.game.runFrames(2);
        engine::SceneObject* hint = s.game.object("AraciDurdurText");
        ASSERT_TRUE(hint && hint->activeInHierarchy());
        EXPECT_EQ(hint->getComponent<engine::TextMesh>()->text,
                  level == 1 ? s.tr("oyun_aracidurdur") : "");
    }
}
