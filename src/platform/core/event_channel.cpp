/*
 * Delivers typed events to listeners kept in one list per event type. The channel owns each list
 * by shared pointer, while a Subscription holds a weak pointer and an id, so ending a subscription
 * after the channel has gone finds nothing to remove. The delivering count is the nesting depth of
 * deliveries on a list: while it is above zero, add and remove leave the size of the running
 * vector alone, and the outermost deliver sweeps up afterwards.
 */
#include "platform/core/event_channel.h"

#include <algorithm>

namespace engine {

namespace event_detail {

bool Listeners::remove(uint64_t id) {
    // Both groups are searched, since a listener may be ended in the same delivery that added it.
    for (auto* group : {&listeners, &joining})
        for (auto it = group->begin(); it != group->end(); ++it) {
            if (it->id != id) continue;
            if (delivering > 0)
                it->live = false;  // its call may be running: swept when the delivery ends
            else
                group->erase(it);
            return true;
        }
    return false;
}

void Listeners::sweep() {
    std::erase_if(listeners, [](const Listener& l) { return !l.live; });
    // Newcomers go behind the survivors, which keeps subscription order: 1, 2 (ended), 3 with 4
    // joining becomes 1, 3, 4.
    for (Listener& l : joining)
        if (l.live) listeners.push_back(std::move(l));
    joining.clear();
}

}  // namespace event_detail

Subscription::Subscription(Subscription&& other) noexcept
    : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Ends the listener held so far; without this it would stay in its list with nothing left
        // to remove it.
        reset();
        list_ = std::move(other.list_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Subscription::reset() {
    if (auto list = list_.lock()) list->remove(id_);
    list_.reset();
    id_ = 0;
}

bool Subscription::active() const {
    auto list = list_.lock();
    if (!list) return false;
    for (auto* group : {&list->listeners, &list->joining})
        for (const auto& l : *group)
            if (l.id == id_) return l.live;
    return false;
}

EventChannel& EventChannel::of(Engine& engine) {
    if (auto* c = engine.system<EventChannel>()) return *c;
    return engine.addSystem<EventChannel>();
}

std::shared_ptr<event_detail::Listeners>& EventChannel::listenersOf(std::type_index type) {
    auto& list = lists_[type];
    if (!list) list = std::make_shared<event_detail::Listeners>();
    return list;
}

uint64_t EventChannel::add(event_detail::Listeners& list, std::weak_ptr<LifeToken> owner,
                           bool owned, std::function<void(void*)> call) {
    // Ids start at 1 and are shared by all event types, so the 0 of an empty Subscription matches
    // no listener.
    uint64_t id = nextId_++;
    auto& group = list.delivering > 0 ? list.joining : list.listeners;
    group.push_back({id, owned, std::move(owner), std::move(call), true});
    return id;
}

void EventChannel::deliver(std::type_index type, void* event) {
    auto found = lists_.find(type);
    if (found == lists_.end()) return;
    // Held here so that the list outlives a listener that ends the last subscription.
    std::shared_ptr<event_detail::Listeners> list = found->second;
    ++list->delivering;
    // Joining listeners go to a list of their own, so this vector does not grow or move while
    // its calls run.
    for (size_t i = 0; i < list->listeners.size(); ++i) {
        event_detail::Listener& l = list->listeners[i];
        if (!l.live) continue;
        // The owned flag is needed because an empty weak pointer also reads as expired, which
        // would silence listeners without an owner.
        if (l.owned && l.owner.expired()) {
            l.live = false;
            continue;
        }
        l.call(event);
    }
    if (--list->delivering == 0) list->sweep();
}

int EventChannel::count(std::type_index type) const {
    auto found = lists_.find(type);
    if (found == lists_.end()) return 0;
    int n = 0;
    for (auto* group : {&found->second->listeners, &found->second->joining})
        for (const auto& l : *group)
            if (l.live && !(l.owned && l.owner.expired())) ++n;
    return n;
}

}  // namespace engine
