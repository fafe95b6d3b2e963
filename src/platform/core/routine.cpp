/*
 * Runs coroutines as chains: a chain holds the root routine, the innermost suspended one and the
 * condition it waits for. Awaiting a wait object writes that condition into the chain, and the two
 * frame passes test it and resume the leaf. When a nested routine ends, control goes straight to
 * its caller; when the root ends or an exception escapes, the chain is marked done and its frames
 * are destroyed. Entries leave the list in compact, which is held off while a pass walks it by
 * index.
 */
#include "platform/core/routine.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(CoHandle h) noexcept {
    auto& p = h.promise();
    // A failure in the chain ends it here: the caller is not resumed, and control returns to
    // resume, which logs the error and destroys the root.
    if (p.continuation && !(p.chain && !p.chain->failure.empty())) {
        if (p.chain) p.chain->leaf = p.continuation;
        return p.continuation;
    }
    if (p.chain) p.chain->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (!chain) return;
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        chain->failure = e.what();
    } catch (...) {
        chain->failure = "unknown exception";
    }
}

// Links the child to its caller and the shared chain, then returns its handle so that it starts at
// once without going back to the scheduler.
std::coroutine_handle<> Routine::await_suspend(CoHandle parent) noexcept {
    auto& child = h_.promise();
    child.continuation = parent;
    child.chain = parent.promise().chain;
    if (child.chain) child.chain->leaf = h_;
    return h_;
}

static RoutineChain& chainOf(Routine::CoHandle h) {
    return *h.promise().chain;
}

void WaitSeconds::await_suspend(Routine::CoHandle h) const {
    auto& c = chainOf(h);
    c.leaf = h;
    c.wait = WaitKind::Seconds;
    c.wakeTime = c.scheduler->time().time() + seconds;
    // The next frame is the earliest, so even a wait of 0 seconds begun on frame 10 resumes on
    // frame 11 or later.
    c.wakeFrame = c.scheduler->time().frameCount() + 1;
}

void WaitRealSeconds::await_suspend(Routine::CoHandle h) const {
    auto& c = chainOf(h);
    c.leaf = h;
    c.wait = WaitKind::RealSeconds;
    c.wakeTime = c.scheduler->time().unscaledTime() + seconds;
    c.wakeFrame = c.scheduler->time().frameCount() + 1;
}

void WaitFrame::await_suspend(Routine::CoHandle h) const {
    auto& c = chainOf(h);
    c.leaf = h;
    c.wait = WaitKind::Frame;
    c.wakeFrame = c.scheduler->time().frameCount() + 1;
}

void WaitEndOfFrame::await_suspend(Routine::CoHandle h) const {
    auto& c = chainOf(h);
    c.leaf = h;
    c.wait = WaitKind::EndOfFrame;
}

void WaitUntil::await_suspend(Routine::CoHandle h) const {
    auto& c = chainOf(h);
    c.leaf = h;
    c.wait = WaitKind::Until;
    c.until = condition;
    c.wakeFrame = c.scheduler->time().frameCount() + 1;
}

RoutineScheduler::~RoutineScheduler() {
    // Destroying a root also destroys the Routine objects held in its frame, and these free the
    // frames of awaited routines.
    for (auto& c : chains_)
        if (c->root) c->root.destroy();
}

RoutineId RoutineScheduler::start(Component* owner, Routine routine) {
    // Ids begin at 1, so 0 means nothing was started.
    if (!routine.valid()) return 0;
    auto chain = std::make_unique<RoutineChain>();
    chain->id = nextId_++;
    chain->owner = owner;
    chain->scheduler = this;
    chain->root = routine.release();
    chain->root.promise().chain = chain.get();
    chain->leaf = chain->root;
    RoutineChain& c = *chain;
    const RoutineId id = c.id;
    chains_.push_back(std::move(chain));
    resume(c);                   // runs at once up to the first wait
    if (!iterating_) compact();  // may free c: a routine can end before its first wait
    return id;
}

void RoutineScheduler::resume(RoutineChain& c) {
    if (c.cancelled || c.done) return;
    c.wait = WaitKind::None;
    c.until = nullptr;
    c.running = true;
    c.leaf.resume();
    c.running = false;
    if (!c.failure.empty()) {
        log_.error("Routine stopped by an error: " + c.failure);
        c.done = true;
    }
    if (c.cancelled || c.done) {
        c.root.destroy();
        c.root = {};
    }
}

void RoutineScheduler::cancel(RoutineChain& c) {
    if (c.cancelled || c.done) return;
    // The entry stays in chains_ until compact, since a pass may be walking the list.
    c.cancelled = true;
    // A routine that stops itself is destroyed once it has suspended.
    if (!c.running && c.root) {
        c.root.destroy();
        c.root = {};
    }
}

void RoutineScheduler::stop(RoutineId id) {
    for (auto& c : chains_)
        if (c->id == id) cancel(*c);
}

void RoutineScheduler::stopAll(const Component* owner) {
    for (auto& c : chains_)
        if (c->owner == owner) cancel(*c);
}

void RoutineScheduler::resumeWaiting() {
    iterating_ = true;
    const uint64_t frame = time_.frameCount();
    const size_t n = chains_.size();  // routines started now wait for the next pass
    for (size_t i = 0; i < n; ++i) {
        // The reference stays valid when a resumed routine starts another: chains_ may reallocate,
        // but each chain has its own heap allocation.
        RoutineChain& c = *chains_[i];
        if (c.cancelled || c.done) continue;
        bool ready = false;
        switch (c.wait) {
            case WaitKind::Frame:
                ready = frame >= c.wakeFrame;
                break;
            case WaitKind::Seconds:
                ready = frame >= c.wakeFrame && time_.time() >= c.wakeTime;
                break;
            case WaitKind::RealSeconds:
                ready = frame >= c.wakeFrame && time_.unscaledTime() >= c.wakeTime;
                break;
            case WaitKind::Until:
                ready = frame >= c.wakeFrame && c.until && c.until();
                break;
            case WaitKind::EndOfFrame:
            case WaitKind::None:
                break;
        }
        if (ready) resume(c);
    }
    iterating_ = false;
    compact();
}

void RoutineScheduler::resumeEndOfFrame() {
    iterating_ = true;
    const size_t n = chains_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineChain& c = *chains_[i];
        // A routine that waits for the end of the frame again here is not visited twice, so it
        // resumes in the next pass.
        if (!c.cancelled && !c.done && c.wait == WaitKind::EndOfFrame) resume(c);
    }
    iterating_ = false;
    compact();
}

void RoutineScheduler::compact() {
    std::erase_if(chains_, [](const std::unique_ptr<RoutineChain>& c) {
        // The running test matters when a routine starts another outside a pass: the inner start
        // compacts while the outer chain is still executing.
        return (c->cancelled || c->done) && !c->running && !c->root;
    });
}

size_t RoutineScheduler::running() const {
    size_t n = 0;
    for (auto& c : chains_)
        if (!c->cancelled && !c->done) ++n;
    return n;
}

}  // namespace engine
