// A hanging slab on a chain of hinged links under a kinematic anchor.
#include <gtest/gtest.h>

#include "physics_scene.h"

using namespace engine;
using namespace physics_test;

namespace {

// Raw pointers into the scene built by hangSlab, which the tests use to watch and cut the chain.
// Nothing here owns an object: destroying a hinge through the engine leaves its old pointer in the
// vector, so that entry must not be used afterwards.
struct HangingSlab {
    RigidBody* anchor = nullptr;
    std::vector<HingeJoint*> hinges;  // link 0 to the anchor, ..., slab to the last link
    RigidBody* slab = nullptr;
};

HangingSlab hangSlab(Engine& e, float x, float y) {
    HangingSlab s;
    SceneObject& anchor = e.createObject("SabitParca_");
    anchor.setLocalScale({3, 3, 1});
    anchor.setPosition(Vec2{x, y + 26});
    s.anchor = &anchor.addComponent<RigidBody>();
    s.anchor->setBodyType(BodyType::Kinematic);
    RigidBody* previous = s.anchor;
    // Five links, at y + 24, 22, 20, 18 and 16. They get no collider, so the joints alone hold the
    // chain together.
    for (int k = 0; k <= 8; k += 2) {
        SceneObject& link = e.createObject("zincir_");
        link.setLocalScale({3, 3, 1});
        link.setPosition(Vec2{x, y + 24 - k});
        link.addComponent<RigidBody>();
        auto& h = link.addComponent<HingeJoint>();
        // Turned off so that the connected anchor given below counts, instead of one worked out
        // from the current poses as in the second test.
        h.setAutoConfigureConnectedAnchor(false);
        h.setAnchor({0, 0.5f});
        h.setConnectedAnchor({0, -0.44f});
        h.setConnectedBody(previous);
        s.hinges.push_back(&h);
        // Moves on after the joint is connected, so the next link, or the slab after the loop,
        // hangs from this one.
        previous = link.getComponent<RigidBody>();
    }
    SceneObject& slab = e.createObject("AltSabit_");
    slab.setLocalScale({3, 3, 1});
    slab.setPosition(Vec2{x, y + 6});
    s.slab = &slab.addComponent<RigidBody>();
    s.slab->setMass(300);
    slab.addComponent<BoxCollider>(Vec2{6.2f, 0.6519042f}, Vec2{0, -2.009048f});
    auto& h = slab.addComponent<HingeJoint>();
    h.setAutoConfigureConnectedAnchor(false);
    h.setAnchor({0, 2.19f});
    h.setConnectedAnchor({0, -0.44f});
    h.setConnectedBody(previous);
    s.hinges.push_back(&h);
    return s;
}

TEST(HingeChain, HoldsTheSlabUntilAJointIsDestroyed) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    HangingSlab s = hangSlab(e, 0, 0);
    for (HingeJoint* h : s.hinges)
        ASSERT_TRUE(h->isConnected());
    game.runSeconds(3.0);
    float hanging = s.slab->position().y;
    EXPECT_GT(hanging, 0) << "the chain holds the slab";
    EXPECT_NEAR(s.anchor->position().y, 26, 1e-4) << "the kinematic anchor does not sag";
    game.runSeconds(1.0);
    EXPECT_NEAR(s.slab->position().y, hanging, 0.5f) << "and it stays there";

    // Entry 2 ties link 2 to link 1. Cutting it frees links 2 to 4 and the slab, while links 0 and
    // 1 stay on the anchor. Free fall over 1.5 s is about 11 units, so a drop of 8 leaves room for
    // drag from the links.
    e.destroy(*s.hinges[2]);
    game.runSeconds(1.5);
    EXPECT_LT(s.slab->position().y, hanging - 8) << "the slab falls with the lower links";
    EXPECT_TRUE(s.hinges[1]->isConnected());
}

TEST(HingeChain, AutomaticConnectedAnchorKeepsTheBodiesWhereTheyAre) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    SceneObject& a = e.createObject("A");
    a.addComponent<RigidBody>().setBodyType(BodyType::Kinematic);
    SceneObject& b = e.createObject("B");
    // Position and scale are set before the joint exists, because the automatic anchor comes from
    // where the bodies are: 3 - 0.5 * 2 = 2, seen from A at the origin.
    b.setPosition(Vec2{3, 0});
    b.setLocalScale({2, 2, 1});
    b.addComponent<RigidBody>().setGravityScale(0);
    auto& h = b.addComponent<HingeJoint>();
    h.setAnchor({-0.5f, 0});  // 1 unit left of B's centre once scaled
    h.setConnectedBody(a.getComponent<RigidBody>());
    EXPECT_NEAR(h.connectedAnchor().x, 2, 1e-5);
    EXPECT_NEAR(h.connectedAnchor().y, 0, 1e-5);
    game.runSeconds(0.5);
    EXPECT_NEAR(b.position().x, 3, 1e-3);
}

}  // namespace
