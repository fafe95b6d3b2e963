// A saved game holding a choice the game cannot honour: the choice falls back to its default
// with one warning, and the player's next run has its vehicle.
#include <gtest/gtest.h>

#include "flow/menu_scene.h"

using namespace menus_test;

namespace {

// Hands a menu scene a stored value outside its range and checks what can be read back afterwards.
// Each case joins a key name, a function that stores the bad value and a check run on the
// resulting engine; the key name is also looked up in the log. The second test carries one such
// value on into a run.
struct BadChoice {
    const char* key;
    std::function<void(engine::Engine&)> store;
    std::function<bool(engine::Engine&)> fellBack;
};

TEST(StoredChoices, OutOfRangeFallBackToTheirDefaultWithOneWarning) {
    // The checks read with a default of -5, which no case expects: a key that had just been
    // deleted would read -5 and fail the comparisons with 0 and 1. For hangidunya it would pass,
    // as that value only has to differ from 99.
    const BadChoice cases[] = {
        {"Vehicle_Selected", [](engine::Engine& e) { keys::Vehicle_Selected().write(e, 99); },
         [](engine::Engine& e) { return keys::Vehicle_Selected().read(e, -5) == 0; }},
        {"Vehicle_Selected", [](engine::Engine& e) { keys::Vehicle_Selected().write(e, -1); },
         [](engine::Engine& e) { return keys::Vehicle_Selected().read(e, -5) == 0; }},
        {"Tire_Selected", [](engine::Engine& e) { keys::Tire_Selected().write(e, 1000); },
         [](engine::Engine& e) { return keys::Tire_Selected().read(e, -5) == 0; }},
        {"hangidunya", [](engine::Engine& e) { keys::hangidunya().write(e, 99); },
         [](engine::Engine& e) { return keys::hangidunya().read(e, -5) != 99; }},
        {"hangilevel0", [](engine::Engine& e) { keys::hangilevel(0).write(e, 999); },
         [](engine::Engine& e) { return keys::hangilevel(0).read(e, -5) == 1; }},
        {"hangilevel3", [](engine::Engine& e) { keys::hangilevel(3).write(e, -2147483647 - 1); },
         [](engine::Engine& e) { return keys::hangilevel(3).read(e, -5) == 1; }},
        {"Vehicle_Upgrade_Engine_0",
         [](engine::Engine& e) { keys::Vehicle_Upgrade_Engine(0).write(e, -2147483647 - 1); },
         [](engine::Engine& e) { return keys::Vehicle_Upgrade_Engine(0).read(e, -5) == 0; }},
        {"Vehicle_Upgrade_Tire_1",
         [](engine::Engine& e) { keys::Vehicle_Upgrade_Tire(1).write(e, 11); },
         [](engine::Engine& e) { return keys::Vehicle_Upgrade_Tire(1).read(e, -5) == 0; }},
        {"Ayarlar_Dil", [](engine::Engine& e) { keys::Ayarlar_Dil().write(e, "Klingon\xff"); },
         [](engine::Engine& e) { return keys::Ayarlar_Dil().read(e) == values::Turkish; }},
    };
    for (const BadChoice& c : cases) {
        SCOPED_TRACE(c.key);
        MenuScene s(c.store);
        EXPECT_TRUE(c.fellBack(s.e()));
        // One warning opening in the whole log shows that no second value was complained about;
        // the next check ties that warning to this key.
        EXPECT_EQ(s.game.log().count(std::string("The saved ")), 1);
        EXPECT_EQ(s.game.log().count(std::string(c.key)), 1);
    }
}

TEST(StoredChoices, AVehicleOutsideTheGarageStillDrivesTheRun) {
    MenuScene s([](engine::Engine& e) {
        keys::Vehicle_Selected().write(e, 99);
        // Vehicle 99 is also marked as bought, so a missing purchase cannot be the reason for
        // falling back.
        keys::Vehicle_Buy(99).write(e, 1);
    });
    s.openGrid("Dunya1");
    ASSERT_TRUE(s.game.click("0|1"));
    s.game.runSeconds(1.0);
    EXPECT_EQ(s.e().findAllWithTag("TempVehicle").size(), 1u);
    EXPECT_EQ(s.state(), GameState::Play);
}

}  // namespace
