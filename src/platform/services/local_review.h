#pragma once

#include <functional>
#include <optional>

#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/pending_calls.h"
#include "platform/services/review_service.h"

namespace engine {

class SceneObject;

struct LocalReviewSettings {
    float requestLatency = 0.3f;  // seconds until a request answers
    float answerLatency = 0.05f;  // seconds from the prompt closing to the launch's answer
};

// The in-app review service of the desktop build. A launch shows the review prompt
// ("ReviewPrompt") over the game: five stars ("ReviewStar1" .. "ReviewStar5"), a send button
// ("ReviewSend", usable once a star is chosen) and "ReviewLater". Whatever the player does, the
// launch answers without an error once the prompt closes; the stars given are logged as
// "review: N stars" and not told to the game.
class LocalReview : public EngineSystem {
  public:
    static LocalReview& of(Engine& engine);
    explicit LocalReview(Engine& engine) : engine_(engine) {}

    LocalReviewSettings settings;
    // Injected failures of the next request or launch.
    void failNextRequest(ReviewError error) { failRequest_ = error; }
    void failNextLaunch(ReviewError error) { failLaunch_ = error; }

    bool prompting() const { return prompt_.has_value(); }
    int requests() const { return requests_; }
    int launches() const { return launches_; }

    void request(std::function<void(ReviewError, std::optional<ReviewInfo>)> done);
    void launch(const ReviewInfo& info, std::function<void(ReviewError)> done);

    void processInput() override;

  private:
    void openPrompt(std::function<void(ReviewError)> done);
    void choose(int stars);
    void closePrompt(bool send);

    Engine& engine_;
    PendingCalls calls_;
    std::optional<ReviewError> failRequest_, failLaunch_;
    int requests_ = 0;
    int launches_ = 0;
    int nextToken_ = 1;
    struct Prompt {
        Handle<SceneObject> panel;
        std::function<void(ReviewError)> done;
        int stars = 0;
    };
    std::optional<Prompt> prompt_;
};

}  // namespace engine
