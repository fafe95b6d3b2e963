// Stars as a player meets them: a level finished by the bot lights its stars on the result
// panel, and the level grid shows the best of them under the level's button.
#include <gtest/gtest.h>

#include "level/level_design.h"
#include "platform/ui/ui_graphics.h"
#include "support/bot_run.h"

using engine::SceneObject;
using runflow_test::BotRun;

namespace {

// How many of the three stars under `row` are lit.
int lit(SceneObject* row) {
    int n = 0;
    for (int i = 0; row && i < row->childCount(); ++i)
        if (auto* image = row->child(i)->getComponent<engine::UiImage>())
            n += image->color().a == 1 ? 1 : 0;
    return n;
}

TEST(Stars, ResultPanelAndLevelGridShowThem) {
    BotRun run(0, 2);
    yokus::keys::reklamolacakmi().write(run.e(), "hayir");
    ASSERT_TRUE(run.drive()) << run.result;
    run.game.runSeconds(1.5);
    SceneObject* row = run.game.object("LevelYildizlari");
    ASSERT_TRUE(row && row->activeInHierarchy());
    int stars = yokus::keys::LevelStars(0, 2).read(run.e());
    EXPECT_GE(stars, 1);
    EXPECT_EQ(lit(row), stars);

    ASSERT_TRUE(run.game.click("KapatButton"));  // back to the level grid
    run.game.runSeconds(1);
    SceneObject* button = run.game.object("0|2");
    ASSERT_TRUE(button);
    EXPECT_EQ(lit(button->findChild("Yildizlar")), stars);
    SceneObject* first = run.game.object("0|1");
    ASSERT_TRUE(first);
    EXPECT_EQ(lit(first->findChild("Yildizlar")), 0) << "a level not finished yet";
}

}  // namespace
