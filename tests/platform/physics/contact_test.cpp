// Contact and trigger entries: once per collider pair, to the collider's and the body's object,
// naming the other collider, and safe to destroy things in.
#include <gtest/gtest.h>

#include <algorithm>

#include "physics_scene.h"

using namespace engine;
using namespace physics_test;

namespace {

// Checks when contact entries are reported, which objects hear them and what a handler may do to
// the scene. An EntryRecorder either appends a line to a log, with the kind of touch, the
// receiver's collider and then the other one, or runs an action on the Contact. Log lines are
// compared whole, so a count is exact for kind and direction, and checks on the log's size catch
// entries nobody listed. Bodies land on the ground that flatRoad builds, and the expectations
// follow once the game has run.
long countOf(const std::vector<std::string>& log, const std::string& line) {
    return std::count(log.begin(), log.end(), line);
}

TEST(Contacts, OneEntryPerPairAcrossChainSegments) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    std::vector<std::string> log;
    EdgeCollider& road = flatRoad(e, -10, 60, 0, 0.5f);
    road.gameObject().addComponent<EntryRecorder>().log = &log;
    RigidBody& b = ball(e, "Ball", {0, 0.6f});
    b.gameObject().addComponent<EntryRecorder>().log = &log;
    b.setVelocity({8, 0});
    // Rolling without slip, 8 / 0.5 = 16 rad/s clockwise, lets the ball hold its speed and pass x
    // 20 within the 3 seconds, as 8 * 3 = 24.
    b.setAngularVelocity(-8 / 0.5f * kRadToDeg);
    // A wide box lands flat across several segments at once.
    SceneObject& crate = e.createObject("TestKutu_");
    crate.setPosition(Vec2{-5, 1});
    crate.addComponent<RigidBody>();
    crate.addComponent<BoxCollider>(Vec2{3, 1});
    game.runSeconds(3.0);
    EXPECT_GT(b.position().x, 20) << "rolled over dozens of segments";
    EXPECT_EQ(countOf(log, "collision Ball->MeshPieceFizikyakup"), 1);
    EXPECT_EQ(countOf(log, "collision MeshPieceFizikyakup->Ball"), 1);
    EXPECT_EQ(countOf(log, "collision MeshPieceFizikyakup->TestKutu_"), 1);
    // The crate has no recorder, so its side of the pair is not logged; a total of 3 also rules
    // out an entry between ball and crate.
    EXPECT_EQ(log.size(), 3u);
}

TEST(Contacts, ReachTheColliderObjectAndItsBodyObject) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    std::vector<std::string> bodyLog, headLog, coinLog;
    flatRoad(e, -30, 30, 0);
    Vehicle v = makeVehicle(e, {0, 0.05f});
    v.body->gameObject().addComponent<EntryRecorder>().log = &bodyLog;
    SceneObject* head = v.body->gameObject().findChild("Kafa");
    head->addComponent<EntryRecorder>().log = &headLog;
    SceneObject& coin = e.createObject("Coin");
    coin.setPosition(Vec2{0, 2.3f});
    // Without a rigid body the coin does not fall; it stays at 2.3 as a static trigger within
    // reach of the head.
    coin.addComponent<CircleCollider>(0.3f).setTrigger(true);
    coin.addComponent<EntryRecorder>().log = &coinLog;
    SceneObject& beam = e.createObject("AltSabit_");
    // Placed above the coin, so the falling beam has to pass through the trigger before it reaches
    // the head.
    beam.setPosition(Vec2{0, 3.5f});
    auto& beamBody = beam.addComponent<RigidBody>();
    beam.addComponent<BoxCollider>(Vec2{1, 0.2f});
    game.runSeconds(1.5);

    EXPECT_EQ(countOf(headLog, "trigger Kafa->Coin"), 1);
    EXPECT_EQ(countOf(headLog, "collision Kafa->AltSabit_"), 1);
    EXPECT_EQ(countOf(bodyLog, "trigger Kafa->Coin"), 1) << "the body's object hears its parts";
    EXPECT_EQ(countOf(bodyLog, "collision Kafa->AltSabit_"), 1);
    EXPECT_EQ(countOf(coinLog, "trigger Coin->Kafa"), 1);
    EXPECT_EQ(countOf(bodyLog, "collision Body->Coin"), 0) << "a trigger never collides";
    EXPECT_GT(beamBody.position().y, 2) << "the beam lies on the head, not on the coin";
}

TEST(Contacts, EveryCallbackNamesTheOtherCollider) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    flatRoad(e, -30, 30, 0);
    int calls = 0, wrong = 0;
    for (int i = 0; i < 6; ++i) {
        // Balls 0.8 wide stand 1.5 apart, so the ground is the only thing they meet and six balls
        // give six calls. Their rising start heights spread the landings over time.
        RigidBody& b = ball(e, "Ball", {i * 1.5f - 4, 1.0f + i * 0.4f}, 0.4f);
        auto& rec = b.gameObject().addComponent<EntryRecorder>();
        // The ball's own object is captured by value, since it differs for each handler, while the
        // two counters are shared by reference.
        rec.action = [&, self = &b.gameObject()](const Contact& c) {
            ++calls;
            if (&c.self->gameObject() != self || &c.other->gameObject() == self) ++wrong;
            if (c.normal.y > -0.9f) ++wrong;  // from the ball down into the ground
        };
    }
    game.runSeconds(2.0);
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(wrong, 0);
}

// Destroying inside the callback: the receiving object, the other one, or both sides' whole
// trees, while more entries of the same step are still waiting.
enum class Doomed { Self, Other, SelfLater, Ground };

class DestroyInCallback : public ::testing::TestWithParam<Doomed> {};

TEST_P(DestroyInCallback, IsSafe) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    EdgeCollider& road = flatRoad(e, -30, 30, 0);
    SceneObject* ground = &road.gameObject();
    // Handles, not references, because they can be tested after the object is destroyed; the count
    // of survivors below depends on it.
    std::vector<Handle<SceneObject>> balls;
    int calls = 0;
    for (int i = 0; i < 8; ++i) {
        // All land in the same step.
        RigidBody& b = ball(e, "Ball", {i * 1.2f - 5, 0.55f}, 0.5f);
        // The balls start 0.05 above the ground, and at speed 3 a step of 0.02 s covers 0.06, so
        // one step brings all eight into contact.
        b.setVelocity({0, -3});
        balls.push_back(b.gameObject().handle());
        auto& rec = b.gameObject().addComponent<EntryRecorder>();
        rec.action = [&, doomed = GetParam()](const Contact& c) {
            ++calls;
            // An entry whose other collider went while it was waiting must be dropped, not
            // delivered with a null pointer.
            ASSERT_NE(c.other, nullptr);
            EXPECT_EQ(c.other->gameObject().name(), "MeshPieceFizikyakup");
            switch (doomed) {
                case Doomed::Self:
                    e.destroyImmediate(c.self->gameObject());
                    break;
                case Doomed::Other:
                    // Goes through the parent, so the ground collider disappears as part of a
                    // larger tree while its own entry is being delivered.
                    e.destroyImmediate(*c.other->gameObject().parent());
                    break;
                case Doomed::SelfLater:
                    e.destroy(c.self->gameObject());
                    break;
                case Doomed::Ground:
                    e.destroyImmediate(*ground->parent());
                    break;
            }
        };
    }
    game.runFrames(3);
    game.runSeconds(1.0);
    int left = 0;
    for (auto& h : balls)
        left += h ? 1 : 0;
    switch (GetParam()) {
        case Doomed::Self:
        case Doomed::SelfLater:
            // A ball's end touches only its own entry, so the other seven still arrive: eight
            // calls and no ball left.
            EXPECT_EQ(calls, 8);
            EXPECT_EQ(left, 0);
            break;
        case Doomed::Other:
        case Doomed::Ground:
            // The first call removes the ground, so the seven waiting entries have lost their
            // other side and are not delivered. The balls then fall but still exist, hence 8 left.
            EXPECT_EQ(calls, 1) << "the ground is gone for the others";
            EXPECT_EQ(left, 8);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DestroyInCallback,
                         ::testing::Values(Doomed::Self, Doomed::Other, Doomed::SelfLater,
                                           Doomed::Ground));

TEST(Contacts, SwitchingAColliderOffAndOnEntersAgain) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    std::vector<std::string> log;
    flatRoad(e, -30, 30, 0);
    RigidBody& b = ball(e, "Ball", {0, 0.5f});
    b.gameObject().addComponent<EntryRecorder>().log = &log;
    game.runSeconds(0.5);
    ASSERT_EQ(log.size(), 1u);
    auto* c = b.gameObject().getComponent<CircleCollider>();
    // Off for 0.1 s, so physics runs without the collider and the old touch can end.
    c->setEnabled(false);
    game.runSeconds(0.1);
    b.setVelocity({0, 0});
    // With its collider off the ball sinks into the road, so it is lifted to 0.6, clear by 0.1,
    // and its next landing is a real new touch.
    b.gameObject().setPosition(Vec2{0, 0.6f});
    c->setEnabled(true);
    game.runSeconds(0.5);
    EXPECT_EQ(log.size(), 2u);
}

TEST(Contacts, ReshapingWhileTouchingIsNoNewEntry) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    std::vector<std::string> log;
    flatRoad(e, -30, 30, 0);
    RigidBody& b = ball(e, "Ball", {0, 0.5f});
    b.gameObject().addComponent<EntryRecorder>().log = &log;
    game.runSeconds(0.5);
    ASSERT_EQ(log.size(), 1u);
    for (int i = 1; i <= 30; ++i) {  // a growing animation
        // Over 30 frames the radius grows from 0.5 to 0.65 while the ball rests on the road, and
        // the log must stay at one entry throughout.
        b.gameObject().setLocalScale({1 + i * 0.01f, 1 + i * 0.01f, 1});
        game.runFrames(1);
    }
    EXPECT_EQ(log.size(), 1u);
    EXPECT_NEAR(b.position().y, 0.5f * 1.3f, 0.03f) << "the shape grew";
    // The same two colliders stay in touch, but as a trigger the ball must be reported again, now
    // under the other kind.
    b.gameObject().getComponent<CircleCollider>()->setTrigger(true);
    game.runSeconds(0.1);
    EXPECT_EQ(log.back(), "trigger Ball->MeshPieceFizikyakup") << "a new kind of touch enters";
}

}  // namespace
