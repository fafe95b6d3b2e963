/*
 * Stores callbacks under an absolute due time and, on each advance, takes the expired ones out of
 * the queue before running them in order.
 */
#include "platform/core/pending_calls.h"

#include <algorithm>

namespace engine {

void PendingCalls::after(float seconds, std::function<void()> call) {
    calls_.push_back({now_ + std::max(0.0f, seconds), next_++, std::move(call)});
}

void PendingCalls::advance(float dt) {
    now_ += dt;
    std::vector<Call> due;
    auto split = std::stable_partition(calls_.begin(), calls_.end(),
                                       [this](const Call& c) { return c.due > now_; });
    // Moved out first, because a running call may add to calls_ and invalidate iterators into it.
    due.assign(std::make_move_iterator(split), std::make_move_iterator(calls_.end()));
    calls_.erase(split, calls_.end());
    std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Call& c : due)
        c.run();
}

}  // namespace engine
