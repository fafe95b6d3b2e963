// The engine's event channel: delivery order, listeners ending during a delivery, owners
// destroyed mid-frame.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/event_channel.h"

using namespace engine;

namespace {

struct Ping {
    int n = 0;
};
struct Other {};
struct Question {
    int asked = 0;
    std::string answer = "nobody";
};

struct Listener : Behaviour<Listener> {};

}  // namespace

TEST(EventChannel, DeliversInSubscriptionOrderNestedAndJoinersHearTheNextEvent) {
    Engine e;
    EventChannel& ch = EventChannel::of(e);
    EXPECT_EQ(&ch, &EventChannel::of(e)) << "one channel per engine";
    std::vector<std::string> heard;
    std::vector<Subscription> subs;
    subs.push_back(ch.subscribe<Ping>([&](const Ping& p) {
        heard.push_back("a" + std::to_string(p.n));
        if (p.n == 1) ch.publish(Ping{2});  // nested: delivered before b hears 1
    }));
    subs.push_back(ch.subscribe<Ping>([&](const Ping& p) {
        heard.push_back("b" + std::to_string(p.n));
        if (p.n == 1 && subs.size() < 4)  // joins during the delivery
            subs.push_back(ch.subscribe<Ping>(
                [&](const Ping& q) { heard.push_back("c" + std::to_string(q.n)); }));
    }));
    subs.push_back(ch.subscribe<Other>([&](const Other&) { heard.push_back("other"); }));

    ch.publish(Ping{1});
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
    heard.clear();
    ch.publish(Ping{3});
    EXPECT_EQ(heard, (std::vector<std::string>{"a3", "b3", "c3"}));
    EXPECT_EQ(ch.listenerCount<Ping>(), 3);

    EXPECT_EQ(ch.ask(Question{}).answer, "nobody") << "the default stands without a listener";
    Subscription answers = ch.subscribe<Question>([](Question& q) {
        q.answer = "here";
        ++q.asked;
    });
    Question q = ch.ask(Question{});
    EXPECT_EQ(q.answer, "here");
    EXPECT_EQ(q.asked, 1);
}

TEST(EventChannel, ListenersEndThemselvesOrOthersDuringADelivery) {
    Engine e;
    EventChannel& ch = EventChannel::of(e);
    std::vector<std::string> heard;
    Subscription a, b, c;
    a = ch.subscribe<Ping>([&](const Ping&) {
        heard.push_back("a");
        a.reset();  // itself, while its own call runs
        c.reset();  // one that has not heard this event yet
    });
    b = ch.subscribe<Ping>([&](const Ping&) { heard.push_back("b"); });
    c = ch.subscribe<Ping>([&](const Ping&) { heard.push_back("c"); });
    ch.publish(Ping{});
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(a.active());
    EXPECT_TRUE(b.active());

    heard.clear();
    ch.publish(Ping{});
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));

    // A moved subscription keeps listening; the emptied one ends nothing.
    Subscription moved = std::move(b);
    b.reset();
    heard.clear();
    ch.publish(Ping{});
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
    moved = Subscription();
    ch.publish(Ping{});
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
    EXPECT_EQ(ch.listenerCount<Ping>(), 0);
}

TEST(EventChannel, AnOwnersListenersEndWithItEvenMidDelivery) {
    std::optional<Subscription> outlives;
    {
        Engine e;
        EventChannel& ch = EventChannel::of(e);
        SceneObject& first = e.createObject("first");
        SceneObject& second = e.createObject("second");
        Listener& onSecond = second.addComponent<Listener>();
        std::vector<std::string> heard;
        ch.subscribe<Ping>(first.handle(), [&](const Ping& p) {
            heard.push_back("first");
            if (p.n == 1) e.destroyImmediate(second);  // the next listener's owner
        });
        ch.subscribe<Ping>(onSecond.handle(), [&](const Ping&) { heard.push_back("second"); });
        ch.publish(Ping{1});
        EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
        EXPECT_EQ(ch.listenerCount<Ping>(), 1);

        e.destroy(first);  // at the end of the frame: it still hears this frame's events
        ch.publish(Ping{2});
        EXPECT_EQ(heard.size(), 2u);
        e.runFrame(1.0f / 60);
        ch.publish(Ping{3});
        EXPECT_EQ(heard.size(), 2u);
        EXPECT_EQ(ch.listenerCount<Ping>(), 0);

        outlives = ch.subscribe<Ping>([](const Ping&) {});
    }
    EXPECT_FALSE(outlives->active()) << "the channel went with its engine";
    outlives->reset();
}
