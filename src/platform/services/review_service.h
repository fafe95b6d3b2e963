#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Engine;

enum class ReviewError { None, ServiceUnavailable, QuotaExceeded, Internal };
const char* reviewErrorName(ReviewError error);

// What a granted request hands to the launch.
struct ReviewInfo {
    int token = 0;
};

// One review conversation with the platform's in-app review service: ask whether a review may be
// shown, then launch it. Both answers come later, on the main thread; the launch's answer says
// only that the flow ended, never whether the player rated.
class ReviewManager {
  public:
    virtual ~ReviewManager() = default;
    virtual void requestReviewFlow(
        std::function<void(ReviewError, std::optional<ReviewInfo>)> done) = 0;
    virtual void launchReviewFlow(const ReviewInfo& info,
                                  std::function<void(ReviewError)> done) = 0;
};

// A new review manager of this game's service (a local one on the desktop). Its answers still
// arrive after the manager itself is gone.
std::unique_ptr<ReviewManager> createReviewManager(Engine& engine);

}  // namespace engine
