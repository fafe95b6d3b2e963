/*
 * Asks the player for a rating, through the in-app review service or by opening the store link,
 * depending on the platform. The review runs as a routine on the host component: it asks for a
 * flow, waits, launches it and waits again, checking a shared Answer once per frame. The functions
 * that start it return at once and do not learn the outcome.
 */
#include "services/review_request.h"

#include <memory>
#include <optional>
#include <string>

#include "core/run_events.h"
#include "platform/core/application.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/core/log.h"
#include "platform/services/review_service.h"
#include "ui/store_links.h"

namespace yokus {

namespace {

// The result of one step, written by the service's callback and polled by the routine. The launch
// step leaves info empty.
struct Answer {
    bool done = false;
    engine::ReviewError error = engine::ReviewError::None;
    std::optional<engine::ReviewInfo> info;
};

}  // namespace

engine::Routine reviewRequestRoutine(engine::Engine& engine) {
    // Shared with the service's answers, which may come after this routine has been stopped.
    std::shared_ptr<engine::ReviewManager> manager = engine::createReviewManager(engine);
    auto request = std::make_shared<Answer>();
    manager->requestReviewFlow(
        [request](engine::ReviewError error, std::optional<engine::ReviewInfo> info) {
            *request = {true, error, info};
        });
    while (!request->done)
        co_await engine::WaitFrame{};
    // A missing info ends the routine even when the error is None, because the launch below
    // dereferences it.
    if (request->error != engine::ReviewError::None || !request->info) {
        engine.log().info(std::string("Ilkhata=") + engine::reviewErrorName(request->error));
        co_return;
    }
    // The second step needs a fresh Answer: done is already true in the first one and would end
    // the next wait at once.
    auto launch = std::make_shared<Answer>();
    manager->launchReviewFlow(*request->info, [launch](engine::ReviewError error) {
        launch->done = true;
        launch->error = error;
    });
    while (!launch->done)
        co_await engine::WaitFrame{};
    if (launch->error != engine::ReviewError::None)
        engine.log().info(std::string("ikinciHata=") + engine::reviewErrorName(launch->error));
}

void GetReview(engine::Component& host) {
    host.startRoutine(reviewRequestRoutine(host.engine()));
}

void rateGame(engine::Component& host) {
    engine::Engine& e = host.engine();
    if (e.application().platform() == "iPhone")
        e.application().openUrl(storeLinks(e).iosStoreDeepLink);
    else
        GetReview(host);
}

void rateForReward(engine::Component& host) {
    engine::Engine& e = host.engine();
    const std::string& platform = e.application().platform();
    if (platform == "Android")
        GetReview(host);
    else if (platform == "iPhone")
        e.application().openUrl(storeLinks(e).iosStoreDeepLink);
    // This does not wait for a review started above, and it is reached on every platform.
    engine::EventChannel::of(e).publish(CoinsEarned{kRatingReward});
}

}  // namespace yokus
