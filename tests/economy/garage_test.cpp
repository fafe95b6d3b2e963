// The garage in the main scene: first use, buying, selecting, upgrading, tabs and the loader.
#include "economy/garage_controller.h"

#include <gtest/gtest.h>

#include "core/settings_keys.h"
#include "economy/coin_controller.h"
#include "economy/economy_panels.h"
#include "economy/garage_scene.h"
#include "level/level_scene.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphics.h"
#include "scenes/scenes.h"
#include "support/harness.h"
#include "vehicle/car_controller.h"

using engine::SceneObject;
using testing_support::TestGame;
using yokus::GarageController;
namespace keys = yokus::keys;

namespace {

// Puts the economy keys in the store, brings up the main scene and opens its garage panel, so a
// test starts at the point where a player sees the garage. The tests then press buttons by object
// name and compare three things: the stored keys, the garage controller's own lists and the text
// read from its entries. The helpers look everything up afresh on each call, so they stay right
// after the garage replaces a vehicle or redraws a row.
struct Garage {
    explicit Garage(int coins = 0, std::function<void(TestGame&)> before = {}) {
        yokus::registerScenes(game.engine());
        keys::Coin_Coin().write(game.store(), coins);
        keys::Ayarlar_Dil().write(game.store(), "English");
        // The hook runs after the coins and language are written but before the scene loads, so
        // upgrade levels seeded here are already in the store when the garage first reads it.
        // Seeding after the load would leave the rows showing the old levels.
        if (before) before(game);
        game.engine().loadSceneNow("Level0");
        game.runFrames(2);
        EXPECT_TRUE(yokus::openEconomyPanel(game.engine(), "Garage"));
        game.runFrames(1);
    }
    GarageController& g() { return *GarageController::instance; }
    int coins() { return keys::Coin_Coin().read(game.store()); }
    SceneObject& entry(const char* list, int i) {
        // Wrapping the literal in a std::string compares the characters; two const char pointers
        // would be compared by address. Any text other than "vehicles" picks the tires list.
        auto& l = list == std::string("vehicles") ? g().vehiclesUi : g().tiresUi;
        return *l.at(i);
    }
    // A null object, a null child or a child without a text component gives "<no label>", so a
    // changed layout fails as a readable mismatch and not as a crash.
    std::string childText(SceneObject* o, int child) {
        SceneObject* c = o ? o->child(child) : nullptr;
        auto* t = c ? c->getComponentInChildren<engine::UiText>(true) : nullptr;
        return t ? t->text() : "<no label>";
    }
    // What a vehicle entry (first = 3) or tire entry (first = 1) shows.
    std::string shows(SceneObject& e, int first) {
        // The button, the price tag and the selected marker are three neighbouring children, and
        // first is the index of the button. A hidden part adds nothing to the text, so comparing
        // with "button SELECT" also proves that the price and the marker are hidden.
        SceneObject* button = e.child(first);
        SceneObject* tag = e.child(first + 1);
        SceneObject* marker = e.child(first + 2);
        std::string out;
        if (button->activeSelf()) out += "button " + childText(button, 0);
        if (tag->activeSelf()) out += " price " + childText(tag, 0);
        if (marker->activeSelf()) out += "selected";
        return out;
    }
    // Joins price, button label, button state, fill and level count with bars, so one comparison
    // covers a whole row. The fill is cut to four characters, not rounded: 0.900000 becomes
    // "0.90".
    std::string row(int kind) {
        SceneObject* r = g().upgradesUi.at(kind).get();
        auto* button = r->child(2)->getComponent<engine::UiButton>();
        float fill = r->child(4)->getComponent<engine::UiImage>()->fillAmount();
        return childText(r->child(1), 0) + " | " + childText(r->child(2), 0) + " | " +
               (button->interactable() ? "on" : "off") + " | " + std::to_string(fill).substr(0, 4) +
               " | " + childText(r, 6);
    }
    // Instances carry the "(Clone)" suffix, so the expected names are of the form "Car1(Clone)".
    std::string placed() {
        SceneObject* v = g().selectedVehicle.get();
        return v ? std::string(v->name()) : "none";
    }
    TestGame game;
};

}  // namespace

// The tenth is a whole-number division: 1505 gives 150 and 9 gives 0. An index outside the table
// gives -1, which keeps "no further level" apart from a price of 0.
TEST(Garage, UpgradePriceIsATenthOfTheEntry) {
    const std::vector<int> table = {1505, 9, 20000};
    EXPECT_EQ(yokus::upgradePrice(table, 0), 150);
    EXPECT_EQ(yokus::upgradePrice(table, 1), 0);  // below 10 costs nothing
    EXPECT_EQ(yokus::upgradePrice(table, 2), 2000);
    EXPECT_EQ(yokus::upgradePrice(table, 3), -1);  // fully upgraded
    EXPECT_EQ(yokus::upgradePrice(table, -1), -1);
}

TEST(Garage, FirstStartOwnsAndShowsTheStarter) {
    Garage s;
    EXPECT_EQ(keys::Vehicle_Selected().read(s.game.store(), -1), 0);
    EXPECT_EQ(keys::Vehicle_Buy(0).read(s.game.store()), 1);
    EXPECT_EQ(keys::Tire_Selected().read(s.game.store(), -1), 0);
    EXPECT_EQ(keys::Tire_Buy(0).read(s.game.store()), 1);
    EXPECT_EQ(s.placed(), "Car0(Clone)");
    EXPECT_EQ(s.shows(s.entry("vehicles", 0), 3), "selected");
    EXPECT_EQ(s.shows(s.entry("vehicles", 1), 3), "button BUY price 15,000");
    EXPECT_EQ(s.shows(s.entry("vehicles", 3), 3), "button BUY price 90,000");
    // The rows run in the order of the kinds 0 to 3: engine, suspension, tire and fuel. All start
    // at level 0 of 10, and the buttons are on even though this garage has no coins.
    const char* rows[] = {"100 | UPGRADE | on | 0.00 | 0/10", "70 | UPGRADE | on | 0.00 | 0/10",
                          "80 | UPGRADE | on | 0.00 | 0/10", "60 | UPGRADE | on | 0.00 | 0/10"};
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(s.row(kind), rows[kind]);

    s.game.click("TiresButton");
    EXPECT_EQ(keys::Garage_Menu().read(s.game.store()), 1);
    EXPECT_FALSE(s.g().vehiclesAltMenu->activeSelf());
    EXPECT_TRUE(s.g().tires->activeSelf());
    EXPECT_EQ(s.shows(s.entry("tires", 0), 1), "selected");
    EXPECT_EQ(s.shows(s.entry("tires", 2), 1), "button BUY price 5,000");
    // Reads just the red channel, which is enough to tell the tabs apart: the open tab has 5/255
    // and the closed one 160/255, and the two values swap when the other tab is pressed.
    auto tint = [&](engine::Handle<SceneObject>& tab) {
        return tab->getComponent<engine::UiImage>()->color().r;
    };
    EXPECT_FLOAT_EQ(tint(s.g().tiresMenu), 5 / 255.0f);
    EXPECT_FLOAT_EQ(tint(s.g().vehiclesMenu), 160 / 255.0f);
    s.game.click("VehiclesButton");
    EXPECT_TRUE(s.g().vehiclesAltMenu->activeSelf());
    EXPECT_FLOAT_EQ(tint(s.g().vehiclesMenu), 5 / 255.0f);
}

// The balance equals the price of vehicle 1, so this also checks that an exact amount is enough
// and leaves 0. The first press opens the question, the yes pays, and a later press on the same
// button selects, since the entry is owned by then.
TEST(Garage, BuyingTakesTheCoinsAndASecondPressSelects) {
    Garage s(15000);
    ASSERT_TRUE(s.game.click("AracButon1"));
    EXPECT_EQ(s.coins(), 15000) << "nothing is paid before the yes";
    ASSERT_TRUE(s.game.click("OnayEvetButton"));
    EXPECT_EQ(s.coins(), 0);
    EXPECT_EQ(keys::Vehicle_Buy(1).read(s.game.store()), 1);
    EXPECT_EQ(keys::Vehicle_Selected().read(s.game.store()), 0) << "buying does not select";
    // The space after the 1 is part of the match, so an entry for 10 or 11 would not pass for it.
    EXPECT_TRUE(s.game.log().contains("analytics: AracSatinAl 1 "));
    EXPECT_EQ(s.shows(s.entry("vehicles", 1), 3), "button SELECT");
    EXPECT_EQ(s.shows(s.entry("vehicles", 0), 3), "selected");

    ASSERT_TRUE(s.game.click("AracButon1"));
    EXPECT_EQ(keys::Vehicle_Selected().read(s.game.store()), 1);
    EXPECT_EQ(s.placed(), "Car1(Clone)");
    // Selecting replaces the vehicle on show. The old one must be gone, or two tagged vehicles
    // would stand in the scene.
    EXPECT_EQ(s.game.engine().findAllWithTag("TempVehicle").size(), 1u);
    EXPECT_EQ(s.shows(s.entry("vehicles", 1), 3), "selected");
    EXPECT_EQ(s.shows(s.entry("vehicles", 0), 3), "button SELECT");
    EXPECT_EQ(s.row(0), "200 | UPGRADE | on | 0.00 | 0/10") << "the rows follow the selection";
    s.game.runSeconds(0.5);
    ASSERT_NE(yokus::CarController::instance, nullptr);
    // Compares addresses: the driving controller must hold the very object the garage placed, not
    // the starter that stood there before.
    EXPECT_EQ(&yokus::CarController::instance->vehicleRoot(), s.g().selectedVehicle.get());
}

TEST(Garage, ABoughtTireIsShownOnTheVehicleAndSelectedOnTheSecondPress) {
    Garage s(2500);
    // Looks at the first wheel, found by its place in the hierarchy, and compares its sprite with
    // the one loaded for that tire number. It goes through selectedVehicle on each call, so it
    // still works after LoadVehicle has put another object there.
    auto wheelShows = [&](int tire) {
        SceneObject* wheel = s.g().selectedVehicle->child(1)->child(0);
        auto* r = wheel->getComponentInChildren<engine::SpriteRenderer>(true);
        return r && r->sprite == engine::Sprite::load(s.game.engine().resources(),
                                                      "Tires/" + std::to_string(tire));
    };
    EXPECT_TRUE(wheelShows(0));
    s.game.click("TiresButton");
    ASSERT_TRUE(s.game.click("TekerButon1"));
    EXPECT_EQ(s.coins(), 2500) << "nothing is paid before the yes";
    ASSERT_TRUE(s.game.click("OnayEvetButton"));
    EXPECT_EQ(s.coins(), 0);
    EXPECT_EQ(keys::Tire_Buy(1).read(s.game.store()), 1);
    EXPECT_EQ(keys::Tire_Selected().read(s.game.store()), 0);
    EXPECT_TRUE(s.game.log().contains("analytics: TekerSatinAl 1 "));
    // The wheel and the stored selection differ here on purpose: the wheel already shows tire 1
    // while Tire_Selected still holds 0, until the second press stores it.
    EXPECT_TRUE(wheelShows(1)) << "tried on, not yet selected";
    EXPECT_EQ(s.shows(s.entry("tires", 1), 1), "button SELECT");
    ASSERT_TRUE(s.game.click("TekerButon1"));
    EXPECT_EQ(keys::Tire_Selected().read(s.game.store()), 1);
    EXPECT_EQ(s.shows(s.entry("tires", 1), 1), "selected");
    EXPECT_EQ(s.shows(s.entry("tires", 0), 1), "button SELECT");
    // A run's vehicle wears the selected tire.
    s.g().LoadVehicle();
    EXPECT_TRUE(wheelShows(1));
}

TEST(Garage, ShortOfCoinsNothingChangesAndTheNoticeSaysWhatIsMissing) {
    // The menus' notice of the main scene.
    Garage s(4999);
    s.game.click("TiresButton");
    // The shortage is found on the first press, without going through the yes. The notice shows
    // price minus balance, 5000 - 4999 = 1.
    ASSERT_TRUE(s.game.click("TekerButon2"));  // 5,000
    EXPECT_EQ(s.coins(), 4999);
    EXPECT_EQ(keys::Tire_Buy(2).read(s.game.store()), 0);
    EXPECT_TRUE(s.game.object("NotEnoughMoney"));
    EXPECT_EQ(s.game.text("EksikMiktar"), "1");
    EXPECT_EQ(s.game.text("VazgecText"), "CANCEL") << "the notice's labels are loaded";
}

TEST(Garage, UpgradingToTheLastLevelClosesTheRow) {
    // Level 9 is one below the top, so a single press reaches the end of the table. The price
    // there is 973, which leaves 1000 - 973 = 27 coins.
    Garage s(1000, [](TestGame& g) { keys::Vehicle_Upgrade_Tire(0).write(g.store(), 9); });
    EXPECT_EQ(s.row(2), "973 | UPGRADE | on | 0.90 | 9/10");
    ASSERT_TRUE(s.game.click("GelistirButon2"));
    EXPECT_EQ(s.coins(), 27);
    EXPECT_EQ(keys::Vehicle_Upgrade_Tire(0).read(s.game.store()), 10);
    // At the top level the price turns into a dash, the button loses its label and cannot be
    // pressed, and the fill is whole.
    EXPECT_EQ(s.row(2), "- |  | off | 1.00 | 10/10");
    // Calls the controller directly because the button is off now. Upgrade itself has to refuse a
    // finished row and an unknown kind without taking coins or raising the level.
    s.g().Upgrade(2);
    s.g().Upgrade(7);  // no such kind
    EXPECT_EQ(s.coins(), 27);
    EXPECT_EQ(keys::Vehicle_Upgrade_Tire(0).read(s.game.store()), 10);
}

// Each row names what it improves with the figure now and after the next level; an upgrade makes
// the promised figure the current one; the last level says so; a note tells where upgrades count.
TEST(Garage, UpgradeRowsSayWhatTheyChangeAndWhereItCounts) {
    // Fuel starts at level 9 so that one round of presses covers both forms of the text: three
    // rows with a next figure and one that has reached its top. The coins are ample for all four
    // upgrades.
    Garage s(100000, [](TestGame& g) { keys::Vehicle_Upgrade_Fuel(0).write(g.store(), 9); });
    // "Name: now → next unit" into its parts.
    auto figures = [](const std::string& text) {
        // The file is UTF-8, where the arrow takes three bytes, so with its two spaces the
        // separator is five bytes long; hence arrow + 5 below. A text without colon or arrow comes
        // back twice, which makes the comparison of now and next fail.
        size_t colon = text.find(": "), arrow = text.find(" → ");
        if (colon == std::string::npos || arrow == std::string::npos) return std::pair{text, text};
        std::string next = text.substr(arrow + 5);
        return std::pair{text.substr(colon + 2, arrow - colon - 2), next.substr(0, next.find(' '))};
    };
    const char* names[] = {"Engine speed: ", "Suspension damping: ", "Tire grip: ", "Tank: "};
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(names[kind]);
        SceneObject* row = s.g().upgradesUi.at(kind).get();
        std::string before = s.childText(row, 7);
        // rfind with position 0 tests the start of the text alone, so the name must come first and
        // not merely occur somewhere.
        EXPECT_EQ(before.rfind(names[kind], 0), 0u) << before;
        auto [now, next] = figures(before);
        EXPECT_NE(now, next) << before;
        ASSERT_TRUE(s.game.click("GelistirButon" + std::to_string(kind)));
        std::string after = s.childText(row, 7);
        if (kind == 3) {
            EXPECT_EQ(after, "Tank: 80 s of fuel (top)") << "the fuel's last level";
        } else {
            // The promise is checked across the press: the "next" figure read before it must be
            // the "now" figure read after it.
            EXPECT_EQ(figures(after).first, next) << before << " then " << after;
        }
    }
    ASSERT_NE(yokus::CarController::instance, nullptr);
    // Ties the text to the driving: the 80 seconds in the row must be the tank size the car
    // controller works with.
    EXPECT_EQ(yokus::CarController::instance->tankSize(), 80) << "the tank the row promised";
    EXPECT_EQ(s.game.text("GelistirmeNotu"),
              "Upgrades count in the distance worlds. In the level worlds every vehicle drives at "
              "its best.");
}

TEST(Garage, CargoWorldGetsTheTrailerAndPreviewsStayPlain) {
    Garage s;
    // The world key is written after the garage has already placed a vehicle, so LoadVehicle is
    // needed to place one that suits world 3.
    keys::hangidunya().write(s.game.store(), 3);
    s.g().LoadVehicle();
    EXPECT_NE(s.g().selectedVehicle->findDescendant("Trailer"), nullptr) << s.placed();
    // Vehicle 2 is not owned and there are no coins, so the press just shows it. The preview
    // replaces the vehicle with the trailer, and the stored selection stays 0.
    s.g().ClickVehicleButton(2);
    EXPECT_EQ(s.placed(), "Car2(Clone)");
    EXPECT_EQ(s.g().selectedVehicle->findDescendant("Trailer"), nullptr);
    EXPECT_EQ(keys::Vehicle_Selected().read(s.game.store()), 0) << "a preview stores nothing";
}

TEST(Garage, RunsLoadTheVehicleOntoTheirStart) {
    // Uses a bare TestGame: the test loads no scene and opens no panel before the call, so the
    // vehicle has to come from the stored keys.
    TestGame game;
    keys::Vehicle_Buy(3).write(game.store(), 1);
    keys::Vehicle_Selected().write(game.store(), 3);
    SceneObject* car = yokus::loadVehicleAt(game.engine(), {20, 5, 0}, false);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->name(), "Car3(Clone)");
    EXPECT_EQ(car->tag(), "TempVehicle");
    EXPECT_FLOAT_EQ(car->position().x, 20);
    // The garage's first frame keeps the vehicle a run already loaded.
    game.runFrames(1);
    EXPECT_EQ(GarageController::instance->selectedVehicle.get(), car);
    SceneObject* again = yokus::loadVehicleAt(game.engine(), {0, 0, 0});
    EXPECT_EQ(again, GarageController::instance->selectedVehicle.get());
    // A second load makes a new object and does not move the old one, so a pointer kept from the
    // first call must not be used afterwards. The count below confirms that just one vehicle
    // remains.
    EXPECT_NE(again, car);
    EXPECT_EQ(game.engine().findAllWithTag("TempVehicle").size(), 1u);
}
