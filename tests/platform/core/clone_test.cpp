// Copies of templates and of live objects.
#include <gtest/gtest.h>

#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "support/harness.h"

using namespace engine;
using testing_support::TestGame;

namespace {
struct Wheel : Behaviour<Wheel> {
    float radius = 0.5f;
    int awakes = 0;
    void awake() override { ++awakes; }
};
struct Car : Behaviour<Car> {
    float speed = 1;
    Handle<Wheel> wheel;        // inside the tree
    Handle<SceneObject> body;   // inside the tree
    Handle<SceneObject> world;  // outside the tree
    void visitReferences(CloneMap& m) override {
        m(wheel);
        m(body);
        m(world);
    }
};
}  // namespace

TEST(Clone, CopyCarriesFieldValuesAtCopyTimeAndPointsInsideItself) {
    TestGame g;
    auto& e = g.engine();
    auto& world = e.createObject("World");

    auto& tmpl = e.createTemplate("Car1");
    auto& car = tmpl.addComponent<Car>();
    auto& body = e.createObject("Body", &tmpl);
    auto& wheelObj = e.createObject("Drive_Wheel", &body);
    auto& wheel = wheelObj.addComponent<Wheel>();
    car.wheel = wheel.handle<Wheel>();
    car.body = body.handle();
    car.world = world.handle();
    EXPECT_EQ(e.find("Body"), nullptr) << "templates are not part of the scene";
    EXPECT_EQ(wheel.awakes, 0);

    car.speed = 5;
    wheel.radius = 0.7f;
    auto& copy = e.instantiate(tmpl);
    car.speed = 9;  // later changes of the template do not reach the copy

    EXPECT_EQ(copy.name(), "Car1(Clone)");
    EXPECT_EQ(copy.findChild("Body")->name(), "Body");
    auto* cc = copy.getComponent<Car>();
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->speed, 5);
    EXPECT_EQ(cc->wheel->radius, 0.7f);
    EXPECT_EQ(cc->wheel->object(), copy.findChild("Body/Drive_Wheel"));
    EXPECT_EQ(cc->body.get(), copy.findChild("Body"));
    EXPECT_EQ(cc->world.get(), &world) << "references outside the copy stay";
    EXPECT_EQ(cc->wheel->awakes, 1);
    EXPECT_EQ(wheel.awakes, 0);

    // A copy of the live copy points into the second copy.
    auto& second = e.instantiate(copy, Vec3{3, 4, 0}, 0);
    EXPECT_EQ(second.name(), "Car1(Clone)(Clone)");
    EXPECT_EQ(second.getComponent<Car>()->wheel->object(), second.findChild("Body/Drive_Wheel"));
    EXPECT_EQ(second.position(), (Vec3{3, 4, 0}));
    EXPECT_EQ(e.findAll("Car1").size(), 2u);
}

TEST(Clone, TemplatesLoadByPathAndMissingOnesLogOnce) {
    TestGame g;
    auto& e = g.engine();
    g.log().setEcho(false);
    int builds = 0;
    e.resources().registerTemplate("SabitArabalar/Car1", [&](Engine& en) -> SceneObject& {
        ++builds;
        return en.createTemplate("Car1");
    });
    auto* a = e.resources().loadTemplate("SabitArabalar/Car1");
    auto* b = e.resources().loadTemplate("SabitArabalar/Car1");
    EXPECT_EQ(a, b);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(e.resources().loadTemplate("SabitArabalar/Yok"), nullptr);
    EXPECT_EQ(e.resources().loadTemplate("SabitArabalar/Yok"), nullptr);
    EXPECT_EQ(g.log().count("SabitArabalar/Yok"), 1);
    EXPECT_FALSE(e.resources().readText("Data/none.json").has_value());
    EXPECT_EQ(g.log().count("Data/none.json"), 1);
    EXPECT_TRUE(e.resources().locate("../etc/passwd").empty());
}
