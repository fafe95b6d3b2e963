#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace engine {

namespace event_detail {
struct Listeners;
}

// One listener on the event channel. It ends when this is destroyed or reset, or when the channel
// goes; move it into a field of whoever listens.
class Subscription {
  public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset();
    bool active() const;

  private:
    friend class EventChannel;
    Subscription(std::weak_ptr<event_detail::Listeners> list, uint64_t id)
        : list_(std::move(list)), id_(id) {}

    std::weak_ptr<event_detail::Listeners> list_;
    uint64_t id_ = 0;
};

namespace event_detail {

struct Listener {
    uint64_t id = 0;
    bool owned = false;  // ends with `owner`
    std::weak_ptr<LifeToken> owner;
    std::function<void(void*)> call;  // takes the event by address
    bool live = true;
};

// The listeners of one event type, in the order they subscribed. Listeners added while an event
// is being delivered wait in `joining` and hear the next one; removed ones are only marked during
// a delivery and swept when it ends, so a listener may end itself or any other from its call.
struct Listeners {
    std::vector<Listener> listeners;
    std::vector<Listener> joining;
    int delivering = 0;

    bool remove(uint64_t id);
    void sweep();
};

}  // namespace event_detail

// The engine's typed publish/subscribe channel: any copyable struct is an event type. Listeners
// hear the events of their type in the order they subscribed; an event published from inside a
// delivery is delivered at once (nested). A listener owned by a scene object or component is
// skipped from the moment its owner is destroyed and swept later.
class EventChannel : public EngineSystem {
  public:
    static EventChannel& of(Engine& engine);

    // Listens until the returned subscription ends.
    template <class E, class F>
    [[nodiscard]] Subscription subscribe(F&& listener) {
        auto& list = listenersOf(typeid(E));
        uint64_t id = add(*list, {}, false, wrap<E>(std::forward<F>(listener)));
        return Subscription(list, id);
    }
    // Listens for as long as the owner lives.
    template <class E, class T, class F>
    void subscribe(const Handle<T>& owner, F&& listener) {
        if (!owner) return;
        add(*listenersOf(typeid(E)), owner.lifeToken(), true, wrap<E>(std::forward<F>(listener)));
    }

    template <class E>
    void publish(E event) {
        deliver(typeid(E), &event);
    }
    // A question: the listeners fill in the event's answer fields; the caller reads them back
    // (the defaults stand when nobody answers).
    template <class E>
    [[nodiscard]] E ask(E event) {
        deliver(typeid(E), &event);
        return event;
    }

    // Live listeners of an event type (owners still alive).
    template <class E>
    int listenerCount() const {
        return count(typeid(E));
    }

  private:
    template <class E, class F>
    static std::function<void(void*)> wrap(F&& listener) {
        return [f = std::forward<F>(listener)](void* event) mutable { f(*static_cast<E*>(event)); };
    }
    std::shared_ptr<event_detail::Listeners>& listenersOf(std::type_index type);
    uint64_t add(event_detail::Listeners& list, std::weak_ptr<LifeToken> owner, bool owned,
                 std::function<void(void*)> call);
    void deliver(std::type_index type, void* event);
    int count(std::type_index type) const;

    std::unordered_map<std::type_index, std::shared_ptr<event_detail::Listeners>> lists_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
