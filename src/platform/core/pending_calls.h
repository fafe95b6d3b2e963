#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Answers a local service owes the game: each runs once its delay has passed. Delays count the
// frame time before the time scale (an outside service does not stop when the game pauses), so
// headless runs with a fixed frame time answer on the same frame every time. A call queued while
// others run waits at least until the next advance: answers never arrive inside the request.
class PendingCalls {
  public:
    void after(float seconds, std::function<void()> call);
    // Moves the clock on and runs every call that is due, earliest first (in queue order when
    // due together).
    void advance(float dt);
    bool empty() const { return calls_.empty(); }
    void clear() { calls_.clear(); }

  private:
    struct Call {
        double due;
        uint64_t order;
        std::function<void()> run;
    };
    std::vector<Call> calls_;
    double now_ = 0;
    uint64_t next_ = 0;
};

}  // namespace engine
