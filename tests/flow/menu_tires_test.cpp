// The tires that fall behind the first menu: they keep falling while the menu shows, and come
// back when a panel that had put them away closes.
#include <gtest/gtest.h>

#include "menu_scene.h"

using namespace menus_test;

namespace {

// Marks a tire already counted.
class Counted : public engine::Behaviour<Counted> {};

// The tires that appear over the given game time, each counted once.
size_t tiresFalling(MenuScene& s, double seconds) {
    size_t seen = 0;
    for (double t = 0; t < seconds; t += 0.25) {
        s.game.runSeconds(0.25);
        for (engine::SceneObject* o : s.e().findAllWithTag("AirTires"))
            if (!o->getComponent<Counted>()) {
                o->addComponent<Counted>();
                ++seen;
            }
    }
    return seen;
}

}  // namespace

TEST(MenuTires, KeepFallingBehindTheFirstMenu) {
    MenuScene s;
    EXPECT_GE(tiresFalling(s, 30), 4u) << "one tire every 2 to 6 s";
}

// Each panel over the first menu ends the rain; closing it starts the rain again.
TEST(MenuTires, ComeBackWhenAPanelOverTheFirstMenuCloses) {
    struct Case {
        const char *open, *close;
        bool endsRain;
    };
    // The shop leaves the rain falling under it and starts it afresh when it closes.
    for (Case c :
         {Case{"GarageButton", "GarageGeriButton", true},
          Case{"SlotButton", "SlotKapatButon", true}, Case{"CarkButton", "CarkKapatButon", true},
          Case{"ShopButton", "GeriButton", false}}) {
        SCOPED_TRACE(c.open);
        MenuScene s;
        ASSERT_TRUE(s.game.click(c.open));
        s.game.runSeconds(8);  // the rain that was under way runs out
        for (engine::SceneObject* o : s.e().findAllWithTag("AirTires"))
            s.e().destroyImmediate(*o);
        if (c.endsRain) {
            EXPECT_EQ(tiresFalling(s, 10), 0u) << "no rain under the panel";
        }
        ASSERT_TRUE(s.game.click(c.close));
        EXPECT_TRUE(s.shown("IlkMenuPanel"));
        EXPECT_GE(tiresFalling(s, 20), 3u) << "the rain is back";
    }
}
