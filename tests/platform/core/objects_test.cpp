// Scene objects: handles, lookup, activation, destruction during the frame, scene loads.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/names.h"
#include "support/harness.h"

using namespace engine;
using testing_support::TestGame;

// sameName cuts at the first parenthesis and drops spaces around what is left, so " Body
// (Clone)(Clone)" equals "Body" and "(Clone)" equals an empty name. nameBefore cuts only at the
// mark it is given: "MeshPieceyakup_12" at '_' gives "MeshPieceyakup", while "Body(Clone)" holds
// no '_' and stays different from "Body".
TEST(Names, CompareAfterCuttingAtTheFirstParenthesisOrAGivenMark) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
        bool samePiece;
    } cases[] = {
        {"Body", "Body(Clone)", true, false},
        {"Body", " Body (Clone)(Clone)", true, false},
        {"Body", "Bodyx", false, false},
        {"MeshPieceyakup", "MeshPieceyakup_12", false, true},
        {"AnaParca3", "AnaParca3", true, true},
        {"", "(Clone)", true, false},
        {"UstFizik_a", "UstFizik_b", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(sameName(c.a, c.b), c.same);
        EXPECT_EQ(nameBefore(c.a, '_') == nameBefore(c.b, '_'), c.samePiece);
    }
}

// Handles are taken while the objects live, then checked after an immediate, an end-of-frame and a
// delayed destroy. The references themselves must not be used once their object is gone.
TEST(Objects, HandlesReadEmptyAfterEachKindOfDestruction) {
    TestGame g;
    auto& e = g.engine();
    auto& now = e.createObject("now");
    auto& later = e.createObject("later");
    auto& delayed = e.createObject("delayed");
    auto& child = e.createObject("child", &now);
    Handle<SceneObject> hNow = now.handle(), hLater = later.handle(), hDelayed = delayed.handle(),
                        hChild = child.handle();

    e.destroyImmediate(now);
    EXPECT_FALSE(hNow);
    EXPECT_FALSE(hChild) << "children go with their parent";
    EXPECT_EQ(e.find("now"), nullptr);

    e.destroy(later);
    EXPECT_TRUE(hLater) << "a plain destroy waits for the end of the frame";
    // One frame is far shorter than the 0.5 s delay, so the object outlives it; the further half
    // second carries the clock past the delay.
    e.destroy(delayed, 0.5f);
    g.runFrames(1);
    EXPECT_FALSE(hLater);
    EXPECT_TRUE(hDelayed);
    g.runSeconds(0.5);
    EXPECT_FALSE(hDelayed);
    EXPECT_EQ(e.objectCount(), 0u);
}

// An object counts as active only while its parents are active too, so switching off the root
// hides the body from find and findWithTag. Names are compared without their "(Clone)" part, also
// inside a path, and a rename takes effect on the next lookup.
TEST(Objects, LookupByNameAndTagSeesOnlyActiveObjects) {
    TestGame g;
    auto& e = g.engine();
    auto& root = e.createObject("_YolCiz");
    auto& body = e.createObject("Body(Clone)", &root);
    body.setTag("Player");
    EXPECT_EQ(e.find("Body"), &body);
    EXPECT_EQ(e.find("_YolCiz/Body"), &body);
    EXPECT_EQ(e.findWithTag("Player"), &body);
    root.setActive(false);
    EXPECT_EQ(e.find("Body"), nullptr);
    EXPECT_EQ(e.findWithTag("Player"), nullptr);
    EXPECT_EQ(root.findChild("Body"), &body) << "a child is found by its parent even if inactive";
    root.setActive(true);
    body.setName("Govde");
    EXPECT_EQ(e.find("Body"), nullptr);
    EXPECT_EQ(e.find("Govde"), &body);
}

namespace {
// Counts each lifecycle call, so a test can tell a repeated or missing call from a correct one.
struct Toggles : Behaviour<Toggles> {
    int awakes = 0, enables = 0, disables = 0, starts = 0;
    void awake() override { ++awakes; }
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
    void start() override { ++starts; }
};
}  // namespace

// The enables come from the parent's two activations and the component's own re-enabling, which
// makes 3. The disables come from the parent's deactivation and setEnabled(false), which makes 2.
// Awake belongs to the first activation alone, and start waits for a frame in which the component
// is enabled.
TEST(Objects, ActivationCallsAwakeOnceAndEnableDisablePairs) {
    TestGame g;
    auto& e = g.engine();
    auto& parent = e.createObject("p");
    parent.setActive(false);
    auto& o = e.createObject("o", &parent);
    auto& t = o.addComponent<Toggles>();
    EXPECT_EQ(t.awakes, 0) << "nothing runs on an inactive object";
    parent.setActive(true);
    parent.setActive(false);
    parent.setActive(true);
    t.setEnabled(false);
    g.runFrames(1);
    EXPECT_EQ(t.starts, 0) << "a disabled component does not start";
    t.setEnabled(true);
    g.runFrames(1);
    EXPECT_EQ(t.awakes, 1);
    EXPECT_EQ(t.enables, 3);
    EXPECT_EQ(t.disables, 2);
    EXPECT_EQ(t.starts, 1);
}

namespace {
// Destroys things while the engine iterates over the components of the frame.
struct Wrecker : Behaviour<Wrecker> {
    // Handles rather than pointers, because a victim may already have been destroyed by another
    // Wrecker in the same frame.
    std::vector<Handle<SceneObject>> victims;
    bool self = false;
    int updates = 0;
    void update() override {
        ++updates;
        for (auto& v : victims)
            if (v) engine().destroyImmediate(*v);
        if (self) engine().destroyImmediate(gameObject());
        // Creating during the iteration is safe too; the new one starts next frame.
        engine().createObject("spawned").addComponent<Toggles>();
    }
};
}  // namespace

// Taken in creation order, w0 removes w1, w2 and itself, then w3 removes w4, w5 and itself, and so
// on up to w18, which removes w19 and itself. The list of components thus shrinks and grows while
// it is being walked.
TEST(Objects, DestroyingWhileTheFrameIteratesIsSafe) {
    TestGame g;
    auto& e = g.engine();
    std::vector<Wrecker*> all;
    for (int i = 0; i < 20; ++i)
        all.push_back(&e.createObject("w" + std::to_string(i)).addComponent<Wrecker>());
    // Each destroys the next two and some destroy themselves.
    for (int i = 0; i < 20; ++i) {
        // The modulo closes the ring: w18 targets w19 and w0, and w19 targets w0 and w1. Each
        // object is therefore the victim of two others, and the second one finds an empty handle.
        for (int k = 1; k <= 2; ++k)
            all[i]->victims.push_back(all[(i + k) % 20]->gameObject().handle());
        all[i]->self = i % 3 == 0;
    }
    g.runFrames(3);
    EXPECT_EQ(e.findAll("w0").size(), 0u);
    EXPECT_EQ(e.findComponents<Wrecker>().size(), 0u);
    // Each spawned object carries one Toggles, so the lookup by name and the lookup by component
    // must agree however many were made.
    EXPECT_EQ(e.findAll("spawned").size(), e.findComponents<Toggles>().size());
}

// A scene change destroys the old scene's objects unless they asked to be kept, then runs the new
// scene's builder. The keeper is created after scene A is loaded, so only its own keepOnSceneLoad
// call saves it.
TEST(Objects, SceneLoadKeepsOnlySurvivingObjects) {
    TestGame g;
    auto& e = g.engine();
    int built = 0;
    e.registerScene("A", [&](Engine& en) {
        ++built;
        en.createObject("fromA");
    });
    e.registerScene("B", [&](Engine& en) { en.createObject("fromB"); });
    e.loadSceneNow("A");
    auto& keeper = e.createObject("_SesYoneticisi");
    keeper.keepOnSceneLoad();
    auto hA = e.find("fromA")->handle();

    e.loadScene("B");
    EXPECT_TRUE(hA) << "loading waits for the end of the frame";
    g.runFrames(1);
    EXPECT_FALSE(hA);
    EXPECT_EQ(e.find("_SesYoneticisi"), &keeper);
    EXPECT_NE(e.find("fromB"), nullptr);
    EXPECT_EQ(e.activeScene(), "B");

    g.log().setEcho(false);
    // An unknown name is reported when the load is carried out, and the current scene stays
    // active.
    e.loadScene("Nowhere");
    g.runFrames(1);
    EXPECT_EQ(e.activeScene(), "B");
    EXPECT_TRUE(g.log().contains("Unknown scene 'Nowhere'"));
}

// The local point (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by the
// parent to (10, 2); the depth is 1 + 0.5. The other way round, the world point (10, -4) lies (0,
// -4) from the parent, turns back to (-4, 0) and halves to a local x of -2.
TEST(Objects, TransformsComposeThroughParents) {
    TestGame g;
    auto& e = g.engine();
    auto& p = e.createObject("p");
    p.setPosition(Vec3{10, 0, 1});
    p.setRotation(90);
    p.setLocalScale({2, 2, 1});
    auto& c = e.createObject("c", &p);
    c.setLocalPosition({1, 0, 0.5f});
    EXPECT_NEAR(c.position().x, 10, 1e-5);
    EXPECT_NEAR(c.position().y, 2, 1e-5);
    EXPECT_NEAR(c.position().z, 1.5, 1e-5);
    c.setPosition(Vec2{10, -4});
    EXPECT_NEAR(c.localPosition().x, -2, 1e-5);
    c.setParent(nullptr);
    EXPECT_NEAR(c.position().y, -4, 1e-5) << "reparenting keeps the world pose";
    EXPECT_NEAR(c.rotation(), 90, 1e-5);
}
