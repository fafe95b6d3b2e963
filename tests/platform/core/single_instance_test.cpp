// Components with one instance: which one `instance` points at as copies wake and go.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/single_instance.h"
#include "support/harness.h"

using namespace engine;
using testing_support::TestGame;

namespace {

// Checks which copy of a component the static `instance` names while two of one type live at once,
// under both rules. The Probe records in its own awake whether it already was the instance, so the
// tests see when the claim is made as well as who wins it. Each rule gives a distinct Probe type
// with its own `instance`, and both tests destroy all they made, because a later check on the same
// type needs to start with that pointer empty.
template <InstanceRule Rule>
struct Probe : SingleInstance<Probe<Rule>, Rule> {
    bool wasInstanceInAwake = false;
    void awake() override { wasInstanceInAwake = this->isInstance(); }
};

using Latest = Probe<InstanceRule::Latest>;
using First = Probe<InstanceRule::First>;

// Two live copies, then one of them destroyed: `instance` names the one the rule keeps, and
// reads empty once the instance itself goes, whatever the order.
template <class P>
void checkTwoCopies(bool laterTakesOver, bool destroyLaterFirst) {
    TestGame g;
    Engine& e = g.engine();
    P& first = e.createObject("first").addComponent<P>();
    EXPECT_EQ(P::instance, &first);
    EXPECT_TRUE(first.wasInstanceInAwake) << "set before the component's own awake";
    P& later = e.createObject("later").addComponent<P>();
    EXPECT_EQ(later.wasInstanceInAwake, laterTakesOver);
    P* kept = laterTakesOver ? &later : &first;
    EXPECT_EQ(P::instance, kept);

    P& goesFirst = destroyLaterFirst ? later : first;
    P& goesLast = destroyLaterFirst ? first : later;
    // Decides what to expect after the first destruction. With Latest and the later copy going
    // first, the kept copy goes, and `instance` must read empty although the first copy still
    // lives: it is not handed back.
    const bool keptGoes = &goesFirst == kept;
    e.destroyImmediate(goesFirst.gameObject());
    EXPECT_EQ(P::instance, keptGoes ? nullptr : kept)
        << "destroying the other copy leaves the instance in place";
    e.destroyImmediate(goesLast.gameObject());
    EXPECT_EQ(P::instance, nullptr);
}

}  // namespace

TEST(SingleInstance, TheRuleDecidesWhichCopyIsTheInstanceAndOnlyItClearsIt) {
    for (bool destroyLaterFirst : {true, false}) {
        SCOPED_TRACE(destroyLaterFirst ? "later copy destroyed first"
                                       : "first copy destroyed first");
        checkTwoCopies<Latest>(true, destroyLaterFirst);
        checkTwoCopies<First>(false, destroyLaterFirst);
    }
}

TEST(SingleInstance, AComponentThatNeverWokeNeitherClaimsNorClears) {
    TestGame g;
    Engine& e = g.engine();
    Latest& live = e.createObject("live").addComponent<Latest>();
    SceneObject& asleep = e.createObject("asleep");
    // Switched off before the component is added, so its awake does not run and it cannot take
    // over from `live` as a woken Latest copy would.
    asleep.setActive(false);
    asleep.addComponent<Latest>();
    EXPECT_EQ(Latest::instance, &live);
    e.destroyImmediate(asleep);
    EXPECT_EQ(Latest::instance, &live);
    e.destroyImmediate(live.gameObject());
    EXPECT_EQ(Latest::instance, nullptr);
}
