#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Time;
class Log;
struct RoutineChain;

using RoutineId = uint64_t;

// A timed routine: a C++20 coroutine started by a component with startRoutine. It runs at once
// up to its first wait, then resumes between frames:
//
//     Routine Panel::close() {
//         co_await WaitSeconds{0.3f};
//         gameObject().setActive(false);
//     }
//
// A routine may co_await another Routine, which then runs to its end as one step of the caller.
class Routine {
  public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(CoHandle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineChain* chain = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    // Awaiting a routine runs it inside the caller.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(CoHandle parent) noexcept;
    void await_resume() const noexcept {}

    CoHandle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

  private:
    explicit Routine(CoHandle h) : h_(h) {}
    CoHandle h_;
};

enum class WaitKind { None, Frame, Seconds, RealSeconds, EndOfFrame, Until };

// The shared state of one started routine and the routines it awaits.
struct RoutineChain {
    RoutineId id = 0;
    Component* owner = nullptr;
    class RoutineScheduler* scheduler = nullptr;
    Routine::CoHandle root;
    std::coroutine_handle<> leaf;  // the innermost suspended routine
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;
    uint64_t wakeFrame = 0;
    std::function<bool()> until;
    bool running = false;
    bool cancelled = false;
    bool done = false;
    std::string failure;
};

// Wait a number of seconds of scaled game time (a time scale of 0 holds it).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};
// Wait a number of seconds of real time, also while the game is paused.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};
// Resume in the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};
// Resume at the end of this frame, after rendering.
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};
// Resume in the first frame in which the condition holds (checked once a frame).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};

// Owns every running routine of a game and resumes them in the frame order.
class RoutineScheduler {
  public:
    RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;

    RoutineId start(Component* owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component* owner);

    // The frame phase after the per-frame calls: every routine whose wait is over.
    void resumeWaiting();
    // The end-of-frame phase.
    void resumeEndOfFrame();

    size_t running() const;
    const Time& time() const { return time_; }

  private:
    void resume(RoutineChain& chain);
    void cancel(RoutineChain& chain);
    void compact();

    const Time& time_;
    Log& log_;
    std::vector<std::unique_ptr<RoutineChain>> chains_;
    RoutineId nextId_ = 1;
    bool iterating_ = false;
};

}  // namespace engine
