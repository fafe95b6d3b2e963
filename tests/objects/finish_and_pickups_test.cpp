// Finish areas, the single flag, the driver's head and the pickups, touched through the physics.
#include <gtest/gtest.h>

#include "level/run_scene.h"
#include "objects/finish_areas.h"
#include "objects/hazards.h"
#include "objects/score_item.h"
#include "platform/audio/audio_source.h"

using namespace runflow_test;
using engine::Vec2;

namespace {

// A dynamic box named like a vehicle part (of a vehicle, unless `loose`), dropped from `at`.
engine::SceneObject& dropPart(engine::Engine& e, const char* name, Vec2 at, float size = 1,
                              bool loose = false) {
    auto& o = e.createObject(name);
    if (!loose) o.setTag("TempVehicle");
    o.setPosition(at);
    o.addComponent<engine::RigidBody>();
    o.addComponent<engine::BoxCollider>(Vec2{size, size});
    return o;
}

engine::SceneObject& area(engine::Engine& e, const char* name, Vec2 at, bool trigger = true) {
    auto& o = e.createObject(name);
    o.setPosition(at);
    // With `at` as its centre the box reaches 1 up and down, so at the origin its top is y 1, and
    // a unit box dropped from y 2 starts half a unit clear of it.
    auto& box = o.addComponent<engine::BoxCollider>(Vec2{4, 2});
    // A trigger reports a part and lets it fall through; a solid area stops it, which the head and
    // life tests need for a collision.
    box.setTrigger(trigger);
    return o;
}

}  // namespace

TEST(FinishArea, EnteredAreaCompletesOnTheNextFrame) {
    RunScene s(0, 5);
    keys::bitisdurum().write(s.e(), values::aracdisarda);
    area(s.e(), "bitisalani", {0, 0}).addComponent<BitisAlani>();
    auto& other = area(s.e(), "bitisalani1", {50, 0}).addComponent<BitisAlani>();
    dropPart(s.e(), "Collider", {0, 2});
    int frames = 0;
    // Stepping one frame at a time catches the frame of entry. The cap of 120 frames is 2 s at 60
    // frames a second, well under the 4 s countdown, so a run that ends by counting down cannot
    // pass here.
    while (s.state() == GameState::Play && frames < 120) {
        s.game.runFrames(1);
        ++frames;
        if (keys::BitisAlani().read(s.e()) == 1) {
            // Entry seen: the run ends in this frame's update or the next one, never 4 s later.
            s.game.runFrames(1);
            break;
        }
    }
    EXPECT_EQ(s.state(), GameState::Over);
    EXPECT_EQ(keys::bitisdurum().read(s.e()), values::aracdisarda);
    EXPECT_EQ(s.runtime->endReason, "completed");
    EXPECT_GT(other.timeLeft, 3.9f);  // the other area had barely started counting
}

// A crate or a parked van that drops into the area finishes nothing; the vehicle after it does.
TEST(FinishArea, OnlyTheVehicleFinishes) {
    RunScene s(2, 1);
    keys::bitisdurum().write(s.e(), values::aracdisarda);
    area(s.e(), "bitisalani", {0, 0}).addComponent<BitisAlani>();
    dropPart(s.e(), "TestKutu_-1", {0, 2}, 1, true);
    dropPart(s.e(), "Car1(Clone)", {0, 4}, 1, true);
    s.game.runSeconds(1);
    EXPECT_EQ(s.state(), GameState::Play);
    EXPECT_EQ(keys::bitisdurum().read(s.e()), values::aracdisarda);
    dropPart(s.e(), "Collider", {0, 8});
    s.game.runSeconds(2);
    EXPECT_EQ(s.state(), GameState::Over);
    EXPECT_EQ(s.runtime->endReason, "completed");
}

TEST(FinishArea, CountdownOnlyWhilePlaying) {
    RunScene s(0, 5);
    // There is no collider here, so nothing can enter the area and the countdown is left as the
    // one way to finish.
    auto& a = s.e().createObject("bitisalani1").addComponent<BitisAlani>();
    keys::bitisdurum().write(s.e(), values::aracicerde);
    GameMManager::instance->gameState = GameState::FirstMenu;
    s.game.runSeconds(5);
    EXPECT_FLOAT_EQ(a.timeLeft, 4);
    GameMManager::instance->gameState = GameState::Play;
    // 3.9 s and then 0.2 s more bracket the 4 s: still playing at 3.9, over by 4.1.
    s.game.runSeconds(3.9);
    EXPECT_EQ(s.state(), GameState::Play);
    s.game.runSeconds(0.2);
    EXPECT_EQ(s.state(), GameState::Over);
}

TEST(FinishArea, UnlockedLevelBeyondTheCounterMovesIt) {
    RunScene s(1, 7);
    keys::HangiLeveldeyizDunya2().write(s.e(), 3);
    // The run is on level 7, so the next level, 8, lies beyond the counter's 3 and replaces it.
    updateUnlockedLevel(s.e());
    EXPECT_EQ(keys::HangiLeveldeyizDunya2().read(s.e()), 8);
    keys::hangilevel(1).write(s.e(), 2);
    // Level 2 would unlock 3, which is behind the counter's 8, so the counter must not move back.
    updateUnlockedLevel(s.e());
    EXPECT_EQ(keys::HangiLeveldeyizDunya2().read(s.e()), 8);
}

TEST(SingleFlag, FailsWithoutTheTrailerFilledAndFiresOnce) {
    for (bool filled : {false, true}) {
        RunScene s(3, 2);
        // The presence of a FillTrailer object means the trailer is not filled yet; without one
        // the flag completes the run.
        if (!filled) s.e().createObject("FillTrailer");
        auto& flag = area(s.e(), "Bitis1", {0, 0}).addComponent<BitisAlaniTekBayrak>();
        dropPart(s.e(), "Collider", {0, 2});
        s.game.runSeconds(1);
        EXPECT_EQ(s.state(), GameState::Over);
        // Both cases leave the state at Over, so the end reason is what tells a completed run from
        // a failed one.
        EXPECT_EQ(s.runtime->endReason, filled ? "completed" : "none");
        EXPECT_FALSE(flag.birkez);
        // A second entry does nothing.
        s.play(3, 2);
        dropPart(s.e(), "Vucut", {0, 3});
        s.game.runSeconds(1);
        EXPECT_EQ(s.state(), GameState::Play);
    }
}

TEST(Head, FailsOnGroundBlocksSlabsAndLinksButNotOnFinishAreas) {
    struct Case {
        const char* obstacle;
        bool fails;
    } cases[] = {{"MeshPieceFizikyakup", true}, {"TestKutu_-1", true},
                 {"AltSabit_12", true},         {"zincir_3", true},
                 {"bitisalani", false},         {"bitisalani1", false},
                 {"SabitParca_4", false}};
    for (const auto& c : cases) {
        RunScene s(1, 4);
        // Solid, so the head lands on the obstacle and gets a collision instead of passing through
        // a trigger.
        area(s.e(), c.obstacle, {0, 0}, false);
        auto& head = dropPart(s.e(), "Kafa", {0, 2}, 0.5f);
        auto& k = head.addComponent<KafaLevelFailed>();
        s.game.runSeconds(1);
        EXPECT_EQ(s.state() == GameState::Over, c.fails) << c.obstacle;
        EXPECT_EQ(s.runtime->endReason == "head", c.fails) << c.obstacle;
        // sadecebirkez is still true while the head has failed nothing and turns false with the
        // failure.
        EXPECT_EQ(k.sadecebirkez, !c.fails);
    }
}

TEST(Pickups, CoinCountsOnceAndFadesAway) {
    for (bool sound : {true, false}) {
        RunScene s(0, 3);
        keys::uyeses().write(s.e(), sound ? values::acik : values::kapali);
        auto& coin = s.e().createObject("Coin");
        coin.setPosition(Vec2{0, 0});
        coin.addComponent<engine::RigidBody>().setBodyType(engine::BodyType::Kinematic);
        coin.addComponent<engine::CircleCollider>(0.5f).setTrigger(true);
        auto& item = coin.addComponent<ScoreItem>();
        item.Score = 70;
        auto handle = coin.handle();
        // The wheel starts 0.2 above the coin (its underside at 0.7, the coin's top at 0.5), so it
        // touches early in the 0.3 s; a total of exactly 70 means one count.
        dropPart(s.e(), "Drive_Wheel", {0, 1.2f});
        s.game.runSeconds(0.3);
        EXPECT_EQ(CoinController::instace->tempCoin, 70);
        EXPECT_EQ(CoinController::instace->GetCoin(), 70);
        ASSERT_TRUE(handle);
        EXPECT_EQ(item.sound->isPlaying(), sound);
        s.game.runSeconds(0.5);
        EXPECT_FALSE(handle) << "gone after about 0.45 s";
    }
}

TEST(Pickups, FuelCanRefillsAndLifeAddsOne) {
    RunScene s(5, 1, values::SinglePlayer2);
    auto& can = area(s.e(), "Fuel", {0, 0});
    can.addComponent<engine::RigidBody>().setGravityScale(0);
    can.addComponent<ScoreItem>().type = ScoreType::Fuel;
    // The life is solid where the fuel can is a trigger, so the two pickups cover both kinds of
    // contact; 20 units apart, neither part reaches the other item.
    auto& life = area(s.e(), "Can", {20, 0}, false);
    life.addComponent<CanAl>();
    dropPart(s.e(), "Vucut", {0, 1.4f});
    dropPart(s.e(), "Collider", {20, 1.6f});
    s.game.runSeconds(0.3);
    EXPECT_TRUE(s.game.log().contains("fuel refilled"));
    EXPECT_EQ(s.runtime->can, 11);
    EXPECT_EQ(CoinController::instace->tempCoin, 0);
}
