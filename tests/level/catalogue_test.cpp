// Every level of the catalogue builds, cleanly, with its finish on its road and its start above
// the ground; and the catalogue's own rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "level/level_catalogue.h"
#include "platform/ui/ui_graphics.h"
#include "runtime_scene.h"

using namespace engine;
using namespace yokus;
using level_test::LevelScene;

namespace {

struct Entry {
    int world, level;
};

// The roads the game was first given, kept as they were: their start and finish lie where
// their designers put them.
bool handedDown(Entry e) {
    // Levels listed here are let off the stricter start checks, and a flag with no ground under it
    // is accepted for them. A new road should stay out of this list so that it gets the full
    // check.
    return (e.world == 0 && (e.level == 1 || e.level == 12 || e.level == 22)) ||
           (e.world == 1 && (e.level == 1 || e.level == 16)) || e.world == world::TireRain;
}

// Levels count from 1 in each world. Only worlds built from catalogue roads are listed; the cargo,
// fuel and block path settings have their own test below.
std::vector<Entry> fixedLevels() {
    std::vector<Entry> out;
    for (int l = 1; l <= kLevelsPerWorld; ++l)
        out.push_back({0, l});
    for (int l = 1; l <= kLevelsPerWorld; ++l)
        out.push_back({1, l});
    for (int l = 1; l <= kWorld2Levels; ++l)
        out.push_back({2, l});
    out.push_back({world::TireRain, 1});
    return out;
}

// The ground line under x over every piece built (the highest where pieces overlap).
std::optional<float> groundAt(const YolCiz& yol, float x) {
    // Stays empty when no segment spans x, so a caller has to test the result before reading it.
    std::optional<float> best;
    for (const auto& road : yol.builtRoads) {
        // A road with tersmi set never counts as ground, even where it is the only thing over x.
        if (road.params.tersmi) continue;
        for (const auto& piece : road.result.pieces)
            for (size_t i = 1; i < piece.points.size(); ++i) {
                Vec2 a = piece.points[i - 1], b = piece.points[i];
                // Skipping segments that do not advance in x also keeps the division below away
                // from zero. Both ends count as inside, so a point shared by two segments is never
                // missed.
                if (b.x <= a.x || x < a.x || x > b.x) continue;
                // Linear interpolation, then the road's own offset: from (0, 10) to (4, 12), x = 1
                // gives 10 + 2 * 1 / 4 = 10.5 before fizikcizgifarki is added.
                float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) + road.params.fizikcizgifarki;
                best = best ? std::max(*best, y) : y;
            }
    }
    return best;
}

TEST(Catalogue, EveryFixedLevelBuildsWithItsFinishOnItsRoadAndTheStartAboveGround) {
    for (Entry e : fixedLevels()) {
        SCOPED_TRACE("world " + std::to_string(e.world) + " level " + std::to_string(e.level));
        // A fresh scene for each level, so that built roads and logged errors cannot carry over
        // from the level before.
        LevelScene s;
        s.play(e.world, e.level);
        EXPECT_EQ(s.game.log().errorCount(), 0);
        // A failed ASSERT leaves the whole test, so the levels after it go unchecked; a failed
        // EXPECT lets the loop go on.
        ASSERT_FALSE(s.yol->builtRoads.empty());
        // The bounds start inverted, so the first point read replaces all four.
        float lo = 1e9f, hi = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const auto& road : s.yol->builtRoads) {
            EXPECT_TRUE(road.result.ok());
            for (const auto& piece : road.result.pieces) {
                EXPECT_GT(piece.points.size(), 1u);
                for (Vec2 p : piece.points) {
                    lo = std::min(lo, p.x), hi = std::max(hi, p.x);
                    bottom = std::min(bottom, p.y), top = std::max(top, p.y);
                }
            }
        }
        Vec3 flag = s.yol->finishOwner->child(0)->position();
        if (e.world != world::TireRain) {
            EXPECT_GT(flag.x, lo + 100) << "the finish lies down the road";
            EXPECT_LT(flag.x, hi + 10);
            EXPECT_GT(flag.y, bottom);
            EXPECT_LT(flag.y, top + 25);
            std::optional<float> g = groundAt(*s.yol, flag.x);
            // This skips the rest of the loop body, so such a level misses the start checks below
            // as well as the pole check.
            if (handedDown(e) && !g) continue;  // a flag past the road's last drop
            ASSERT_TRUE(g) << "road under the flag";
            // The pole reaches from the flag into the ground under it.
            SceneObject* pole = s.yol->finishOwner->child(0)->findChild("BayrakDirek");
            ASSERT_TRUE(pole);
            // An active pole ends half its height below its centre. With the pole switched off,
            // the foot is taken as 1.4 under the flag.
            float foot =
                pole->activeSelf() ? pole->position().y - pole->localScale().y / 2 : flag.y - 1.4f;
            // The foot may lie from 0.65 below the ground line to 0.05 above it.
            EXPECT_NEAR(foot, *g - 0.3f, 0.35f) << "the flag stands on the ground";
        }
        if (e.world == world::TireRain) continue;
        // Only the x of the start point is used below. Heights are compared with 73, the height of
        // the fallback point, whatever y a StartPoint object has.
        Vec3 start = s.engine().find("StartPoint") ? s.engine().find("StartPoint")->position()
                                                   : Vec3(55.5f, 73, 0);
        std::optional<float> g = groundAt(*s.yol, start.x);
        ASSERT_TRUE(g) << "ground under the start";
        EXPECT_LT(*g, 73) << "the vehicle starts above the ground";
        if (!handedDown(e)) {
            // Together with the check above, the ground under the start of a newer road lies
            // between 58 and 73.
            EXPECT_GT(*g, 73 - 15) << "and lands on it without a long fall";
            // Two points 16 units apart may differ by at most 2 in height; what lies between them
            // is not looked at.
            EXPECT_NEAR(*groundAt(*s.yol, start.x - 8), *groundAt(*s.yol, start.x + 8), 2)
                << "on fairly level ground";
        }
    }
}

TEST(Catalogue, EveryLevelIsADifferentRoad) {
    std::set<std::string_view> seen;
    for (Entry e : fixedLevels())
        for (const CatalogueRoad& r : fixedRoads(e.world, e.level))
            EXPECT_TRUE(seen.insert(r.text).second)
                << "world " << e.world << " level " << e.level << " repeats a road";
}

TEST(Catalogue, SelectionRulesAndTheLevelLabel) {
    LevelScene s;
    // The label is made by the test under the name LevelTXT and never handed to LevelSec, yet the
    // calls below change its text.
    SceneObject& label = s.engine().createObject("LevelTXT");
    auto& text = label.addComponent<UiText>();
    text.setText("unchanged");
    GameMManager::instance->gameState = GameState::Play;
    int before = s.yol->saygenelparca;
    // LevelSec takes the level first and the world second, the reverse of play: LevelSec(11, 2)
    // means level 11 of world 2.
    s.yol->LevelSec(-1, -1);
    EXPECT_EQ(text.text(), "unchanged") << "the first-menu road leaves the label";
    // The first-menu road uses up two piece numbers.
    EXPECT_EQ(s.yol->saygenelparca, before + 2);
    s.yol->LevelSec(-1, 0);
    EXPECT_EQ(text.text(), "unchanged");
    EXPECT_TRUE(s.yol->builtRoads.empty());
    s.yol->LevelSec(11, 2);
    EXPECT_EQ(text.text(), "11") << "nothing built, but the label shows the level";
    EXPECT_TRUE(s.yol->builtRoads.empty());
    s.yol->LevelSec(2, world::TireRain);
    EXPECT_EQ(text.text(), "2");
    EXPECT_TRUE(s.yol->builtRoads.empty());
    EXPECT_EQ(s.game.log().errorCount(), 0);
}

TEST(Catalogue, CargoAndFuelWorldSettings) {
    // One scene serves all the selections below, and some checks rest on what an earlier call left
    // behind, so the order of the steps matters.
    LevelScene s;
    SceneObject& icon = s.engine().createObject("MalzemeIcon");
    auto& image = icon.addComponent<UiImage>();
    s.yol->LevelSec(1, world::Cargo);
    EXPECT_FLOAT_EQ(s.yol->_yoluzunlugu, 200);
    EXPECT_EQ(s.yol->_desen[0], "duzyol");
    EXPECT_EQ(s.yol->_mesafe[0], 200);
    EXPECT_EQ(s.yol->_desen[1], "") << "level 1's table has one entry";
    EXPECT_EQ(s.yol->_gmalzemesayisi, 5);
    EXPECT_EQ(s.yol->_malzemesayisi, 5);
    EXPECT_EQ(image.picture(), "kutu");
    s.yol->LevelSec(5, world::Cargo);
    EXPECT_EQ(s.yol->_desen[0], "duzyol");
    EXPECT_EQ(s.yol->_mesafe[0], 20);
    // Index 6 is the seventh entry. The endless road picks its pattern among the first six only,
    // so this one is stored but not chosen.
    EXPECT_EQ(s.yol->_desen[6], "0");
    EXPECT_EQ(s.yol->_mesafe[6], 50000);
    EXPECT_EQ(image.picture(), "Meyveler/karpuz");
    // Set by hand because level -1 brings no cargo of its own: the icon then follows the type
    // already stored.
    s.yol->_malzemetipi = 8;
    s.yol->LevelSec(-1, world::Cargo);
    EXPECT_EQ(image.picture(), "Meyveler/portakal") << "an unknown level only sets the icon";
    EXPECT_FLOAT_EQ(s.yol->_yoluzunlugu, 1000);
    s.yol->LevelSec(1, world::Fuel);
    EXPECT_FLOAT_EQ(s.yol->_yoluzunlugu, 1000200);
    EXPECT_EQ(s.yol->_desen[4], "desen22");
    EXPECT_EQ(s.yol->_mesafe[4], 1000000);
    // The picture is still the one from the cargo call before; a fuel level that touched the icon
    // would change it.
    EXPECT_EQ(image.picture(), "Meyveler/portakal") << "no cargo icon in the fuel world";
    s.yol->LevelSec(1, world::BlockPath);
    // Starts at (50, 60) and builds the first ten blocks, 20 apart, at once.
    EXPECT_EQ(s.yol->sonlevel6x, 50 + 10 * 20);
    // The height stays at 60 because the path does not descend during its first hundred blocks.
    EXPECT_EQ(s.yol->sonlevel6y, 60);
    EXPECT_EQ(s.yol->level6parcasayisi, 10);
}

// Level 22 of world 0: its road, the bowl and the ceiling continue the piece numbers.
TEST(Catalogue, LoopLevelTakesFourConsecutivePieceGroups) {
    LevelScene s;
    // Read before play, which moves the counter on: the four groups are then named from first to
    // first + 3.
    int first = s.yol->saygenelparca;
    s.play(0, 22);
    std::vector<SceneObject*> groups = s.placed("AnaParca");
    ASSERT_EQ(groups.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(groups[i]->name(), "AnaParca" + std::to_string(first + i));
        EXPECT_EQ(groups[i]->tag(), "Way");
    }
    EXPECT_TRUE(groups[3]->findChild("UstFizikTekerPatlama")) << "the ceiling";
    EXPECT_TRUE(groups[2]->findChild("MeshPieceFizikyakup")) << "the bowl";
}

}  // namespace
