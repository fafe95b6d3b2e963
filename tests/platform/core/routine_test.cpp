// Timed routines: waits, nesting, and their end with their component.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"
#include "support/harness.h"

using namespace engine;
using testing_support::TestGame;

namespace {

// The routines record their steps in vectors, so a test can compare the order of steps with the
// frames it has run.
struct Counter : Behaviour<Counter> {
    std::vector<int> seen;
    std::shared_ptr<int> frameLocal;  // lives in the routine frame; freed with it
    Routine count(int n) {
        auto local = std::make_shared<int>(7);
        // The member is a second owner of the value. A test that watches the routine's frame
        // through a weak pointer must reset the member first, or the value would outlive the
        // frame.
        frameLocal = local;
        for (int i = 0; i < n; ++i) {
            seen.push_back(i);
            co_await WaitFrame{};
        }
    }
    Routine inner(std::vector<int>* out) {
        out->push_back(1);
        co_await WaitSeconds{0.1f};
        out->push_back(2);
    }
    Routine outer(std::vector<int>* out) {
        out->push_back(0);
        co_await inner(out);
        out->push_back(3);
        co_await WaitFrame{};
        out->push_back(4);
    }
    Routine failing() {
        // Waiting first moves the throw out of startRoutine and into a later frame, where the
        // engine resumes the routine.
        co_await WaitFrame{};
        throw std::runtime_error("boom");
    }
};

}  // namespace

// The first value is there before any frame has run. count(3) still waits after pushing 2, so it
// needs a third frame to end, and only then does the running count fall to 0.
TEST(Routines, RunAtOnceToTheFirstWaitThenOncePerFrame) {
    TestGame g;
    auto& c = g.engine().createObject("c").addComponent<Counter>();
    c.startRoutine(c.count(3));
    EXPECT_EQ(c.seen, (std::vector<int>{0}));
    g.runFrames(1);
    EXPECT_EQ(c.seen, (std::vector<int>{0, 1}));
    g.runFrames(5);
    EXPECT_EQ(c.seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(g.engine().routines().running(), 0u);
}

// count(0) finishes inside startRoutine without waiting. The id must still be nonzero and unique,
// since callers may keep it and stop the routine later.
TEST(Routines, OneThatEndsBeforeItsFirstWaitStillGetsAnId) {
    TestGame g;
    auto& c = g.engine().createObject("c").addComponent<Counter>();
    RoutineId a = c.startRoutine(c.count(0));
    RoutineId b = c.startRoutine(c.count(0));
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    c.stopRoutine(a);  // stopping a finished routine is harmless
    EXPECT_EQ(g.engine().routines().running(), 0u);
}

// Starting the outer routine runs straight into the inner one up to its wait, giving 0 and 1. When
// the 0.1 s are over, 2 and 3 follow without a frame between them; 4 needs one more frame because
// of the outer routine's own wait.
TEST(Routines, NestedRoutineRunsAsOneStepOfTheCaller) {
    TestGame g;
    auto& c = g.engine().createObject("c").addComponent<Counter>();
    std::vector<int> out;
    c.startRoutine(c.outer(&out));
    EXPECT_EQ(out, (std::vector<int>{0, 1}));
    g.runSeconds(0.1);
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3}));
    g.runFrames(1);
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3, 4}));
}

// The ways are: the object destroyed at once, the object destroyed at the end of the frame, the
// component alone destroyed, and the routines stopped while the component lives on. count(1000) is
// long enough that it cannot have ended by itself.
TEST(Routines, EndWhenTheirComponentIsDestroyedOrStopsThem) {
    for (int way = 0; way < 4; ++way) {
        SCOPED_TRACE(way);
        TestGame g;
        auto& o = g.engine().createObject("c");
        auto& c = o.addComponent<Counter>();
        c.startRoutine(c.count(1000));
        std::weak_ptr<int> local = c.frameLocal;
        // From here on only the routine's own local keeps the value alive.
        c.frameLocal.reset();
        g.runFrames(2);
        switch (way) {
            case 0:
                g.engine().destroyImmediate(o);
                break;
            case 1:
                g.engine().destroy(o);
                break;
            case 2:
                g.engine().destroyImmediate(c);
                break;
            case 3:
                c.stopAllRoutines();
                break;
        }
        g.runFrames(3);
        EXPECT_EQ(g.engine().routines().running(), 0u);
        EXPECT_TRUE(local.expired()) << "the routine's frame was not freed";
    }
}

// Both routines belong to the same component, so the count reaching 3 shows that the error ended
// neither the component nor its other routine.
TEST(Routines, AnErrorStopsOnlyThatRoutineAndIsLogged) {
    TestGame g;
    g.log().setEcho(false);
    auto& c = g.engine().createObject("c").addComponent<Counter>();
    c.startRoutine(c.failing());
    c.startRoutine(c.count(3));
    g.runFrames(4);
    EXPECT_TRUE(g.log().contains("boom"));
    EXPECT_EQ(c.seen.size(), 3u);
}
