// The frame order, time and the time scale.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "support/harness.h"

using namespace engine;
using testing_support::TestGame;

namespace {

using Trace = std::vector<std::string>;

// Counts physics steps and records when the physics phase of a frame runs.
struct StepCounter : EngineSystem {
    Trace* trace;
    int steps = 0;
    explicit StepCounter(Trace* t) : trace(t) {}
    void processInput() override { trace->push_back("input"); }
    void physicsStep(float) override {
        ++steps;
        trace->push_back("step");
    }
    void render() override { trace->push_back("render"); }
};

struct Recorder : Behaviour<Recorder> {
    Trace* trace;
    explicit Recorder(Trace* t) : trace(t) {}
    void awake() override { trace->push_back("awake"); }
    void onEnable() override { trace->push_back("enable"); }
    void start() override {
        trace->push_back("start");
        startRoutine(frames());
        startRoutine(endOfFrame());
    }
    void fixedUpdate() override { trace->push_back("fixed"); }
    void update() override { trace->push_back("update"); }
    void lateUpdate() override { trace->push_back("late"); }
    void onDisable() override { trace->push_back("disable"); }
    void onDestroy() override { trace->push_back("destroy"); }
    Routine frames() {
        for (;;) {
            co_await WaitFrame{};
            trace->push_back("routine");
        }
    }
    Routine endOfFrame() {
        for (;;) {
            co_await WaitEndOfFrame{};
            trace->push_back("endframe");
        }
    }
};

}  // namespace

TEST(Frame, CallbacksRunInTheFrameOrder) {
    TestGame g;
    Trace trace;
    g.engine().addSystem<StepCounter>(&trace);
    auto& o = g.engine().createObject("o");
    o.addComponent<Recorder>(&trace);
    EXPECT_EQ(trace, (Trace{"awake", "enable"}));

    trace.clear();
    g.engine().runFrame(0.02f);  // exactly one physics step
    EXPECT_EQ(trace,
              (Trace{"input", "start", "fixed", "step", "update", "late", "render", "endframe"}));

    trace.clear();
    g.engine().runFrame(0.02f);
    EXPECT_EQ(trace,
              (Trace{"input", "fixed", "step", "update", "routine", "late", "render", "endframe"}));

    trace.clear();
    g.engine().destroy(o);
    g.engine().runFrame(0.0f);
    EXPECT_EQ(trace, (Trace{"input", "update", "routine", "late", "render", "endframe", "disable",
                            "destroy"}));
}

TEST(Frame, PhysicsStepsFollowScaledTime) {
    TestGame g;
    Trace trace;
    auto& counter = g.engine().addSystem<StepCounter>(&trace);
    g.runFrames(60);  // one second at 1/60
    EXPECT_EQ(counter.steps, 50);

    g.engine().time().setTimeScale(0.5f);
    counter.steps = 0;
    g.runFrames(60);
    EXPECT_EQ(counter.steps, 25);

    // A long stall is clamped, so a frame never runs more than a third of a second of steps.
    g.engine().time().setTimeScale(1);
    counter.steps = 0;
    g.engine().runFrame(5.0f);
    EXPECT_LE(counter.steps, 17);
}

namespace {
struct Waiter : Behaviour<Waiter> {
    bool scaledDone = false, realDone = false;
    float lastDelta = -1;
    void start() override {
        startRoutine(scaled());
        startRoutine(real());
    }
    void update() override { lastDelta = time().deltaTime(); }
    Routine scaled() {
        co_await WaitSeconds{0.5f};
        scaledDone = true;
    }
    Routine real() {
        co_await WaitRealSeconds{0.5f};
        realDone = true;
    }
};
}  // namespace

TEST(Frame, TimeScaleZeroFreezesStepsWaitsAndFrameTime) {
    TestGame g;
    Trace trace;
    auto& counter = g.engine().addSystem<StepCounter>(&trace);
    auto& w = g.engine().createObject("w").addComponent<Waiter>();
    g.engine().time().setTimeScale(0);
    g.runFrames(120);
    EXPECT_EQ(counter.steps, 0);
    EXPECT_FALSE(w.scaledDone);
    EXPECT_TRUE(w.realDone);  // real-time waits go on while paused
    EXPECT_EQ(w.lastDelta, 0.0f);
    EXPECT_EQ(g.engine().time().time(), 0.0);

    g.engine().time().setTimeScale(1);
    g.runFrames(31);
    EXPECT_TRUE(w.scaledDone);
    EXPECT_GT(counter.steps, 0);
}

namespace {

// Records its name at each update; may act on the scene first.
struct Named : Behaviour<Named> {
    Trace* trace = nullptr;
    std::string name;
    std::function<void()> act;
    void update() override {
        trace->push_back(name);
        if (act) act();
    }
};

// Overrides only the late call, on top of a class that overrides the per-frame call.
struct LateToo : Named {
    std::unique_ptr<Component> clone() const override { return std::make_unique<LateToo>(*this); }
    void lateUpdate() override { trace->push_back(name + " late"); }
};

}  // namespace

// A change made by a callback during the walk over the components takes effect where the
// changed component stands in creation order: later ones see it this frame, earlier ones next.
TEST(Frame, PerFrameCallsFollowCreationOrderThroughChangesMadeDuringTheWalk) {
    TestGame g;
    Trace trace;
    Engine& e = g.engine();
    std::vector<Named*> c;
    for (const char* name : {"a", "b", "c", "d"}) {
        auto& n = e.createObject(name).addComponent<Named>();
        n.trace = &trace;
        n.name = name;
        c.push_back(&n);
    }
    auto& both = e.createObject("e").addComponent<LateToo>();
    both.trace = &trace;
    both.name = "e";
    e.runFrame(0.01f);
    EXPECT_EQ(trace, (Trace{"a", "b", "c", "d", "e", "e late"}));

    // b switches d's object off and c off: neither is called; then on again: both are.
    c[1]->act = [&] {
        c[3]->gameObject().setActive(false);
        c[2]->setEnabled(false);
    };
    trace.clear();
    e.runFrame(0.01f);
    EXPECT_EQ(trace, (Trace{"a", "b", "e", "e late"}));
    c[1]->act = [&] {
        c[3]->gameObject().setActive(true);
        c[2]->setEnabled(true);
    };
    trace.clear();
    e.runFrame(0.01f);
    EXPECT_EQ(trace, (Trace{"a", "b", "c", "d", "e", "e late"}));

    // c switches a off and on again, and destroys b: a waits for the next frame.
    c[1]->act = nullptr;
    c[2]->act = [&] {
        c[0]->setEnabled(false);
        c[0]->setEnabled(true);
        e.destroyImmediate(c[1]->gameObject());
    };
    trace.clear();
    e.runFrame(0.01f);
    EXPECT_EQ(trace, (Trace{"a", "b", "c", "d", "e", "e late"}));
    c[2]->act = nullptr;
    trace.clear();
    e.runFrame(0.01f);
    EXPECT_EQ(trace, (Trace{"a", "c", "d", "e", "e late"}));
}
