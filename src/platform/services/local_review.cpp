/*
 * Plays a store's review dialog inside the desktop game. A request answers with a numbered token,
 * and a launch opens a panel whose buttons call back into choose() and closePrompt(). prompt_
 * marks the open panel and holds the launch's callback until it closes. Answers are queued in
 * calls_ and fire from processInput(), which also notices a panel that something else has
 * destroyed.
 */
#include "platform/services/local_review.h"

#include <string>

#include "platform/core/log.h"
#include "platform/services/service_content.h"
#include "platform/services/service_overlay.h"
#include "platform/ui/ui_builder.h"

namespace engine {

const char* reviewErrorName(ReviewError error) {
    switch (error) {
        case ReviewError::None:
            return "None";
        case ReviewError::ServiceUnavailable:
            return "ServiceUnavailable";
        case ReviewError::QuotaExceeded:
            return "QuotaExceeded";
        case ReviewError::Internal:
            return "Internal";
    }
    return "Internal";
}

namespace {

constexpr Color kStarOff{0.6f, 0.6f, 0.65f, 0.35f};  // an unchosen star, faded
constexpr Color kStarOn{1, 1, 1, 1};

// A manager hands its calls to the service, which outlives it.
class LocalReviewManager : public ReviewManager {
  public:
    explicit LocalReviewManager(LocalReview& service) : service_(service) {}
    void requestReviewFlow(
        std::function<void(ReviewError, std::optional<ReviewInfo>)> done) override {
        service_.request(std::move(done));
    }
    void launchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> done) override {
        service_.launch(info, std::move(done));
    }

  private:
    LocalReview& service_;
};

}  // namespace

// The caller owns the manager, but all managers of an engine share one LocalReview and so its
// prompt and injected failures.
std::unique_ptr<ReviewManager> createReviewManager(Engine& engine) {
    return std::make_unique<LocalReviewManager>(LocalReview::of(engine));
}

LocalReview& LocalReview::of(Engine& engine) {
    if (auto* s = engine.system<LocalReview>()) return *s;
    return engine.addSystem<LocalReview>(engine);
}

void LocalReview::request(std::function<void(ReviewError, std::optional<ReviewInfo>)> done) {
    ++requests_;
    // The failure is taken when the request is made and then cleared, so one set during the wait
    // hits the following request.
    std::optional<ReviewError> failure = failRequest_;
    failRequest_.reset();
    int token = nextToken_++;
    calls_.after(settings.requestLatency, [failure, token, done = std::move(done)] {
        if (!done) return;
        if (failure)
            done(*failure, std::nullopt);
        else
            done(ReviewError::None, ReviewInfo{token});
    });
}

void LocalReview::launch(const ReviewInfo&, std::function<void(ReviewError)> done) {
    ++launches_;
    std::optional<ReviewError> failure = failLaunch_;
    failLaunch_.reset();
    // An injected failure wins over an open prompt, and on neither path is a second panel opened
    // or the first one's callback touched.
    if (failure || prompt_) {
        // A prompt already on screen: this launch ends at once, as the platform shows one only.
        ReviewError error = failure.value_or(ReviewError::None);
        calls_.after(settings.answerLatency, [error, done = std::move(done)] {
            if (done) done(error);
        });
        return;
    }
    openPrompt(std::move(done));
}

void LocalReview::openPrompt(std::function<void(ReviewError)> done) {
    SceneObject& overlay = createServiceOverlay(engine_, "ReviewPrompt", {0, 0, 0, 0.6f});
    SceneObject& w = overlayWindow(overlay, {640, 420});
    const ServiceContent& look = ServiceContent::of(engine_);
    overlayLabel(w, "ReviewTitle", serviceText(engine_, look.reviewTitle), {0, 150}, {600, 56}, 38,
                 {0.15f, 0.16f, 0.2f, 1})
        .setBold(true);
    overlayLabel(w, "ReviewQuestion", serviceText(engine_, look.reviewQuestion), {0, 95}, {600, 40},
                 24, {0.45f, 0.47f, 0.52f, 1});
    for (int i = 1; i <= 5; ++i) {
        // The five stars sit 100 apart around the middle: star 1 at -200, star 3 at 0, star 5 at
        // 200.
        SceneObject& star = createUiObject(w, "ReviewStar" + std::to_string(i), {0.5f, 0.5f},
                                           {-200.0f + 100 * (i - 1), 10}, {84, 84});
        addImage(star, kStarOff, look.starPicture);
        star.addComponent<UiButton>().onClick.add([this, i] { choose(i); });
    }
    overlayButton(w, "ReviewLater", serviceText(engine_, "ŞİMDİ DEĞİL", "NOT NOW"), {-145, -135},
                  {250, 72}, look.declinePicture)
        .onClick.add([this] { closePrompt(false); });
    UiButton& send = overlayButton(w, "ReviewSend", serviceText(engine_, "GÖNDER", "SEND"),
                                   {145, -135}, {250, 72}, look.confirmPicture);
    send.onClick.add([this] { closePrompt(true); });
    // choose() turns this on, so a press of send comes with at least one star.
    send.setInteractable(false);
    prompt_ = Prompt{overlay.handle(), std::move(done), 0};
}

void LocalReview::choose(int stars) {
    if (!prompt_) return;
    prompt_->stars = stars;
    SceneObject* panel = prompt_->panel.get();
    if (!panel) return;
    // Repaints the whole row, so the choice can go down as well as up: 3 after 5 lights stars 1 to
    // 3 and fades 4 and 5.
    for (int i = 1; i <= 5; ++i)
        if (SceneObject* s = panel->findChild("Window/ReviewStar" + std::to_string(i)))
            s->getComponent<UiImage>()->setColor(i <= stars ? kStarOn : kStarOff);
    if (SceneObject* send = panel->findChild("Window/ReviewSend"))
        send->getComponent<UiButton>()->setInteractable(true);
}

void LocalReview::closePrompt(bool send) {
    if (!prompt_) return;
    Prompt done = std::move(*prompt_);
    // Moving out of an optional leaves it engaged; without the reset processInput() would find a
    // prompt whose panel is gone and close it a second time.
    prompt_.reset();
    if (SceneObject* panel = done.panel.get()) engine_.destroy(*panel);
    if (send && done.stars > 0)
        engine_.log().info("review: " + std::to_string(done.stars) + " stars");
    // Sending, declining and a vanished panel all answer None, so the game cannot tell them apart.
    calls_.after(settings.answerLatency, [done = std::move(done.done)] {
        if (done) done(ReviewError::None);
    });
}

void LocalReview::processInput() {
    calls_.advance(engine_.time().unscaledDeltaTime());
    // A panel destroyed from outside counts as declined, which still gives the waiting launch its
    // answer.
    if (prompt_ && !prompt_->panel) closePrompt(false);
}

}  // namespace engine
