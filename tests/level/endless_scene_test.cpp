// The endless road and the block path as the level runtime builds them into the scene.
#include <gtest/gtest.h>

#include <map>

#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "level/level_scene.h"
#include "level/yol_ciz.h"
#include "objects/motion_helpers.h"
#include "objects/score_item.h"
#include "support/harness.h"

using namespace yokus;

namespace {

// Builds endless road pieces and block path pieces straight through YolCiz and inspects what they
// leave in the scene. The fixture starts a game, builds the level runtime in it and puts it into
// play in the chosen world. Each test then sets the runtime's end position or pattern by hand,
// calls the piece builder itself and collects the resulting objects from levelParent by the start
// of their names. Both builders continue from the position fields the previous piece left, so the
// calls depend on their order.
struct EndlessScene {
    testing_support::TestGame game;
    YolCiz* yol = nullptr;

    explicit EndlessScene(int world) {
        yol = &buildLevelRuntime(game.engine());
        game.runFrames(1);
        keys::hangidunya().write(game.engine(), world);
        GameMManager::instance->gameState = GameState::Play;
    }

    std::vector<engine::SceneObject*> placed(std::string_view stem) {
        std::vector<engine::SceneObject*> out;
        engine::SceneObject* parent = yol->levelParent.get();
        // A missing parent gives an empty list. Only direct children are looked at, and rfind with
        // position 0 matches the stem at the start of a name only.
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (parent->child(i)->name().rfind(stem, 0) == 0) out.push_back(parent->child(i));
        return out;
    }
};

}  // namespace

TEST(EndlessScene, CoinsAround1234AreWorth130AndFuelComesEvery500) {
    EndlessScene s(5);
    s.yol->_desen[0] = "duzyol";
    s.yol->_mesafe[0] = 1000000;
    // The builder moves yolpozisyonsonx forward, which ends the loop; the piece counter is raised
    // here, by the caller.
    while (s.yol->yolpozisyonsonx < 1400) {
        s.yol->SonsuzYolParcaOlustur(s.yol->_desen, s.yol->_mesafe);
        s.yol->saygenelparca += 1;
    }
    int near1234 = 0;
    for (engine::SceneObject* coin : s.placed("Coin")) {
        float x = coin->position().x;
        if (x < 1204 || x >= 1298) continue;
        ++near1234;
        EXPECT_EQ(coin->getComponent<ScoreItem>()->Score, 130) << "coin at " << x;
    }
    EXPECT_GT(near1234, 0);
    auto fuel = s.placed("Fuel");
    ASSERT_GE(fuel.size(), 2u);
    EXPECT_NEAR(fuel[1]->position().x - fuel[0]->position().x, 500, 2);
    EXPECT_EQ(fuel[0]->getComponent<ScoreItem>()->type, ScoreType::Fuel);
    EXPECT_FLOAT_EQ(fuel[0]->localScale().x, 1.2f);
}

TEST(EndlessScene, PiecesJoinTheirNeighboursHeight) {
    EndlessScene s(5);
    s.yol->_desen[0] = "desen6";  // 40 sin(0.01 x): far from the start height
    s.yol->_mesafe[0] = 1000000;
    // At x = 100 the pattern alone would give 40 sin(1), about 33.7, so a piece that ignored its
    // neighbour's height of 0 would miss the expected rise of 5.2 by far.
    s.yol->yolpozisyonsony = 0;
    s.yol->yolpozisyonsonx = 100;
    float before = s.yol->yolpozisyonsony;
    s.yol->SonsuzYolParcaOlustur(s.yol->_desen, s.yol->_mesafe);
    // 52 points, each 0.1 higher: 0.05 per unit of x.
    EXPECT_NEAR(s.yol->yolpozisyonsony - before, 5.2f, 1e-3f);
    EXPECT_TRUE(s.yol->birkezbirlestir);
    EXPECT_EQ(s.yol->yolpozisyonsonx, 202);
    ASSERT_NE(s.game.engine().find("AnaParca0"), nullptr);
}

TEST(EndlessScene, BlockPathNeverPutsTwoMoversSideBySide) {
    EndlessScene s(6);
    s.yol->sonlevel6x = 50;
    s.yol->sonlevel6y = 60;
    for (int i = 0; i < 40; ++i)
        s.yol->Level6SonsuzYol();
    ASSERT_EQ(s.yol->level6parcasayisi, 400);
    // The kind of every block by its index: 2 turns, 4 hangs on a chain, 10 stands.
    std::map<int, int> kind;
    for (engine::SceneObject* o : s.placed("TestKutu_")) {
        // The index follows the nine characters of "TestKutu_"; "SabitParca_" below has eleven.
        int n = std::stoi(o->name().substr(9));
        kind[n] = o->getComponent<Dondur>() ? 2 : 10;
    }
    for (engine::SceneObject* o : s.placed("SabitParca_"))
        kind[std::stoi(o->name().substr(11))] = 4;
    // Blocks sharing an index would collapse into one map entry, so a full count also shows that
    // no index was used twice.
    ASSERT_EQ(kind.size(), 400u);
    int movers = 0;
    for (int n = 1; n < 400; ++n) {
        if (kind[n] != 10 && kind[n - 1] != 10)
            ADD_FAILURE() << "blocks " << n - 1 << " and " << n << ": " << kind[n - 1] << ", "
                          << kind[n];
        movers += kind[n] != 10;
    }
    EXPECT_GT(movers, 20);
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(kind[n], 10) << n;
    // Nothing to pick up over the first five blocks.
    for (engine::SceneObject* o : s.placed("Coin"))
        EXPECT_GT(o->position().x, 50 + 4 * 20 + 3);
    // The limit is 133: the start at 50, four spacings of 20 to the fifth block, and 3 more.
    for (engine::SceneObject* o : s.placed("Fuel"))
        EXPECT_GT(o->position().x, 50 + 4 * 20 + 3);
}
