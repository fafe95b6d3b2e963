// Level objects named by road records: names, clean-up, and how the chains and bridges hang.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "level/level_objects.h"
#include "objects/level_object_helpers.h"
#include "objects/motion_helpers.h"
#include "platform/physics/physics.h"
#include "support/harness.h"

using namespace engine;
using namespace yokus;
using testing_support::TestGame;

namespace {

void forTree(SceneObject& o, const std::function<void(SceneObject&)>& f) {
    f(o);
    for (int i = 0; i < o.childCount(); ++i)
        forTree(*o.child(i), f);
}

int countCleanUps(SceneObject& root) {
    int n = 0;
    forTree(root, [&](SceneObject& o) { n += o.getComponent<SabitKutulariSil>() ? 1 : 0; });
    return n;
}

// Objects of the given name stem among the root's tree.
std::vector<SceneObject*> named(SceneObject& root, std::string_view stem) {
    std::vector<SceneObject*> out;
    forTree(root, [&](SceneObject& o) {
        if (o.name().rfind(stem, 0) == 0) out.push_back(&o);
    });
    return out;
}

// The clean-up component comes only with an index other than -1, and only on the types that
// want it: the spinning block, the plain fixed block 10, the swinging slab and the bridge.
TEST(LevelObjects, CleanUpOnlyWithAnIndex) {
    struct Case {
        int type;
        int withIndex;  // clean-ups in the tree when built with index 3
    };
    const Case cases[] = {{0, 0},  {1, 0}, {2, 1}, {3, 0},  {4, 7},  {5, 0},
                          {6, 13}, {7, 0}, {9, 0}, {10, 1}, {11, 0}, {200, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        TestGame game;
        SceneObject& parent = game.engine().createObject("levelParent");
        SceneObject& road = buildLevelObject(game.engine(), &parent, c.type, {10, 20, 0}, -1);
        SceneObject& path = buildLevelObject(game.engine(), &parent, c.type, {50, 20, 0}, 3);
        EXPECT_EQ(countCleanUps(road), 0);
        EXPECT_EQ(countCleanUps(path), c.withIndex);
    }
}

TEST(LevelObjects, BlocksCarryTheirNamesTagsAndMovers) {
    TestGame game;
    Engine& e = game.engine();
    SceneObject& parent = e.createObject("levelParent");
    SceneObject& moving = buildLevelObject(e, &parent, 1, {103, 61, 0}, -1);
    EXPECT_EQ(moving.name(), "TestKutu_-1");
    EXPECT_EQ(moving.tag(), "EditorOnly");
    EXPECT_EQ(moving.parent(), &parent);
    EXPECT_TRUE(moving.getComponent<YukariAsagiHareket>());
    EXPECT_TRUE(buildLevelObject(e, &parent, 3, {0, 0, 0}, -1).getComponent<SagSolHareket>());
    EXPECT_TRUE(buildLevelObject(e, &parent, 2, {0, 0, 0}, -1).getComponent<Dondur>());
    SceneObject& pillar = buildLevelObject(e, &parent, 7, {0, 0, 0}, -1);
    EXPECT_FLOAT_EQ(pillar.localRotation(), 90);
    ASSERT_TRUE(pillar.getComponent<RigidBody>());
    EXPECT_FLOAT_EQ(pillar.getComponent<RigidBody>()->mass(), 50);
    SceneObject& fixed = buildLevelObject(e, &parent, 77, {0, 0, 0}, -1);
    EXPECT_FALSE(fixed.getComponent<RigidBody>()) << "types above 12 are plain fixed blocks";
    EXPECT_TRUE(fixed.getComponent<BoxCollider>());
    EXPECT_FLOAT_EQ(buildLevelObject(e, &parent, 11, {0, 0, 0}, -1).localScale().x, 6.38f);
}

// "79.7|62|6|kutuolustur": anchor at 79.7, far anchor at 101, eleven planks that the joints pull
// into a bridge hanging between them once the physics runs.
TEST(LevelObjects, RopeBridgeHangsBetweenItsAnchors) {
    TestGame game;
    Engine& e = game.engine();
    SceneObject& parent = e.createObject("levelParent");
    SceneObject& anchor = buildLevelObject(e, &parent, 6, {79.7f, 62, 0}, -1);
    EXPECT_EQ(anchor.name(), "SabitParca_-1");
    EXPECT_FLOAT_EQ(anchor.position().x, 79.7f);
    EXPECT_FLOAT_EQ(anchor.position().y, 62);
    std::vector<SceneObject*> planks = named(anchor, "zincir_");
    std::vector<SceneObject*> far = named(anchor, "AltSabit_");
    ASSERT_EQ(planks.size(), 11u);
    ASSERT_EQ(far.size(), 1u);
    EXPECT_NEAR(far[0]->position().x, 101, 1e-4);
    EXPECT_FLOAT_EQ(far[0]->position().y, 62);
    EXPECT_EQ(far[0]->parent(), &anchor);
    EXPECT_NE(planks[0]->tag(), "EditorOnly") << "planks are not editor objects";
    game.runSeconds(4);
    float lo = 1e9f, hi = -1e9f;
    for (SceneObject* p : planks) {
        lo = std::min(lo, p->position().x);
        hi = std::max(hi, p->position().x);
        EXPECT_NEAR(p->position().y, 62, 3) << "hangs near the anchors' height";
    }
    EXPECT_GT(lo, 79.7f);
    EXPECT_LT(hi, 101);
    EXPECT_GT(hi - lo, 15) << "spread across the gap";
    EXPECT_NEAR(far[0]->position().x, 101, 1e-3) << "the far anchor stays put";
}

// The swinging slab hangs from its chain with the top of its collider about one unit below the
// record's y; the held slab stands 14 to the left until something touches it.
TEST(LevelObjects, HangingSlabsHangWhereTheRoadNeedsThem) {
    TestGame game;
    Engine& e = game.engine();
    SceneObject& parent = e.createObject("levelParent");
    SceneObject& swinging = buildLevelObject(e, &parent, 4, {104, 62, 0}, -1);
    SceneObject& held = buildLevelObject(e, &parent, 5, {204, 62, 0}, -1);
    EXPECT_FLOAT_EQ(swinging.position().y, 88);
    EXPECT_EQ(named(swinging, "zincir_").size(), 5u);
    SceneObject* slab = named(swinging, "AltSabit_").at(0);
    SceneObject* heldSlab = named(held, "AltSabit_").at(0);
    EXPECT_FLOAT_EQ(heldSlab->position().x, 190);
    EXPECT_TRUE(heldSlab->getComponent<DinamikYap>());
    EXPECT_EQ(heldSlab->getComponent<RigidBody>()->bodyType(), BodyType::Static);
    game.runSeconds(5);
    auto* box = slab->getComponent<BoxCollider>();
    float top = slab->position().y + (box->offset().y + box->size().y / 2) * 3;
    EXPECT_NEAR(slab->position().x, 104, 0.5f);
    EXPECT_NEAR(top, 61, 1) << "the slab's top is about where the road runs";
    EXPECT_FLOAT_EQ(heldSlab->position().x, 190) << "held until touched";
}

}  // namespace
