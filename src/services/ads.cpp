/*
 * Drives the ad service through a cycle of load, show and reload for interstitials and rewarded
 * videos. Start reads the account settings and initializes the service; its answer installs the
 * callbacks and asks for the first ads. From then on the callbacks reload after an ad closes or
 * fails, while update checks on a timer that both formats are loaded and counts the pause between
 * interstitials. The facade at the end forwards the game's calls to the manager and reports "not
 * ready" when there is none.
 */
#include "services/ads.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/flow_requests.h"
#include "core/run_events.h"
#include "core/settings_keys.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/ui/ui.h"

namespace yokus {

using engine::AdFormat;

// The exponent is capped at 6, so the third failure waits 8 seconds and the sixth and all later
// ones 64.
float AdManager::retryDelay(int attempts) {
    return std::pow(2.0f, static_cast<float>(std::min(6, attempts)));
}

void AdManager::awake() {
    // A duplicate is switched off before it is destroyed, and returns early so that it is not also
    // kept across scene loads.
    if (!isInstance()) {
        gameObject().setActive(false);
        engine().destroy(gameObject());
        return;
    }
    if (!gameObject().parent()) gameObject().keepOnSceneLoad();
}

void AdManager::readAccount() {
    auto text = resources().readText("Data/ads", {".json"});
    try {
        // A missing file takes the same path as malformed JSON: one logged error, and the game
        // goes on. If a later entry has the wrong type, the ones read before it keep their values.
        if (!text) throw std::runtime_error("missing");
        auto j = nlohmann::json::parse(*text);
        sdkKey = j.value("sdkKey", "");
        interstitialAdUnitId = j.value("interstitialUnit", "");
        rewardedAdUnitId = j.value("rewardedUnit", "");
        bannerAdUnitId = j.value("bannerUnit", "");
        mrecAdUnitId = j.value("mrecUnit", "");
    } catch (const std::exception& ex) {
        log().error(std::string("Ad account settings (Data/ads.json) unusable: ") + ex.what());
    }
    // These two formats need a unit name to be loaded and shown, so an empty one gets a
    // stand-alone name; banner and mrec units may stay empty.
    if (interstitialAdUnitId.empty()) interstitialAdUnitId = "interstitial";
    if (rewardedAdUnitId.empty()) rewardedAdUnitId = "rewarded";
}

void AdManager::start() {
    // Comes first, since the key and unit names are used by the service calls below.
    readAccount();
    if (auto* b = showInterstitialButton.get()) b->onClick.add([this] { ShowInterstitial(); });
    if (auto* b = showRewardedButton.get()) b->onClick.add([this] { ShowRewardedAd(); });
    if (auto* b = mediationDebuggerButton.get())
        b->onClick.add([this] { service_->showDebugger(); });
    service_ = &engine::AdService::of(engine());
    service_->setSdkKey(sdkKey);
    // The service may answer after this object is gone, so its callbacks hold a handle and test it
    // instead of capturing this.
    auto self = handle<AdManager>();
    service_->initialize([self] {
        if (self) self->OnInitialized();
    });
}

void AdManager::OnInitialized() {
    log().info("Ad service initialised");
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void AdManager::InitializeInterstitialAds() {
    auto self = handle<AdManager>();
    engine::AdCallbacks cb;
    cb.loaded = [self](const std::string&) {
        if (!self) return;
        self->setInterstitialStatus("Loaded");
        self->log().info("Interstitial loaded");
        self->interstitialRetryAttempt = 0;
    };
    cb.loadFailed = [self](const std::string&, int error) {
        if (self) self->OnInterstitialLoadFailed(error);
    };
    cb.displayFailed = [self](const std::string&, int error) {
        if (!self) return;
        self->log().info("Interstitial failed to display with error code: " +
                         std::to_string(error));
        // A failed display does not restart the pause between interstitials, so the replacement
        // may show as soon as it is loaded.
        self->LoadInterstitial();
    };
    cb.hidden = [self](const std::string&) {
        if (!self) return;
        self->log().info("Interstitial dismissed");
        // The pause counts from the moment the ad closes, not from when it opened; time spent
        // watching it is not part of it.
        self->ShowAdsElapsedTime = 0;
        self->CanShowInterstitial = false;
        self->LoadInterstitial();
    };
    cb.revenuePaid = [self](const std::string&) {
        if (self) self->log().info("Interstitial revenue paid");
    };
    // Callbacks are installed before the first load, so that its result cannot be missed.
    service_->setCallbacks(AdFormat::Interstitial, std::move(cb));
    LoadInterstitial();
}

void AdManager::InitializeRewardedAds() {
    auto self = handle<AdManager>();
    engine::AdCallbacks cb;
    cb.loaded = [self](const std::string&) {
        if (self) self->rewardedRetryAttempt = 0;
    };
    cb.loadFailed = [self](const std::string&, int error) {
        if (self) self->OnRewardedAdLoadFailed(error);
    };
    // Closing and failing to display both use up the loaded video, so they share one reload.
    auto next = [self](const std::string&) {
        if (self) self->LoadRewardedAd();
    };
    cb.displayFailed = [next](const std::string& unit, int) { next(unit); };
    cb.hidden = next;
    cb.revenuePaid = [self](const std::string&) {
        if (self) self->log().info("Paid ====================================");
    };
    cb.rewardReceived = [self](const std::string&) {
        if (self) self->OnRewardedAdReceivedReward();
    };
    service_->setCallbacks(AdFormat::Rewarded, std::move(cb));
    LoadRewardedAd();
}

void AdManager::LoadInterstitial() {
    setInterstitialStatus("Loading...");
    if (service_) service_->load(AdFormat::Interstitial, interstitialAdUnitId);
}

void AdManager::LoadRewardedAd() {
    if (service_) service_->load(AdFormat::Rewarded, rewardedAdUnitId);
}

void AdManager::OnInterstitialLoadFailed(int error) {
    // Counted before the delay is computed, so the first failure waits 2 seconds rather than 1. A
    // successful load sets the count back to 0.
    ++interstitialRetryAttempt;
    float delay = retryDelay(interstitialRetryAttempt);
    setInterstitialStatus("Load failed: " + std::to_string(error) + "\nRetrying in " +
                          std::to_string(static_cast<int>(delay)) + "s...");
    log().info("Interstitial failed to load with error code: " + std::to_string(error));
    startRoutine(loadAfter(delay, AdFormat::Interstitial));
}

void AdManager::OnRewardedAdLoadFailed(int error) {
    ++rewardedRetryAttempt;
    float delay = retryDelay(rewardedRetryAttempt);
    setRewardedStatus("Load failed: " + std::to_string(error) + "\nRetrying in " +
                      std::to_string(static_cast<int>(delay)) + "s...");
    startRoutine(loadAfter(delay, AdFormat::Rewarded));
}

engine::Routine AdManager::loadAfter(float seconds, AdFormat format) {
    co_await engine::WaitSeconds{seconds};
    if (format == AdFormat::Interstitial)
        LoadInterstitial();
    else
        LoadRewardedAd();
}

void AdManager::OnRewardedAdReceivedReward() {
    switch (RewardType) {
        case RewardTypes::MONEY:
            // The amount is read from the saved key when the reward arrives, not when the video is
            // started; an unset key pays 0.
            engine::EventChannel::of(engine()).publish(
                CoinsEarned{keys::RewardedOdul().read(engine(), 0)});
            // One payout per result: the offers are greyed out until the next result shows.
            engine::EventChannel::of(engine()).publish(RewardPaid{});
            break;
        case RewardTypes::SKIP_LEVEL:
            SkipLevel();
            // Cleared once used, so a later video cannot skip another level unless the skip is
            // chosen again.
            RewardType = RewardTypes::NONE;
            break;
        case RewardTypes::NONE:
            break;
    }
    log().info("Paid 1 ====================================");
}

void AdManager::update() {
    float dt = time().deltaTime();
    _loadAdsElapsedTime += dt;
    // Besides the retries after failures, a format that is not ready is asked for again each time
    // more than LoadAdsMaxTime seconds have passed. Nothing is asked before the service is
    // initialized.
    if (_loadAdsElapsedTime > LoadAdsMaxTime) {
        _loadAdsElapsedTime = 0;
        if (service_ && service_->initialized()) {
            if (!IsInterstitialReady()) LoadInterstitial();
            if (!IsRewardedReady()) LoadRewardedAd();
        }
    }
    // Starts out false, so the first interstitial also has to wait more than 30 seconds. Once
    // true, it stays so and the clock stands still until an interstitial is closed.
    if (!CanShowInterstitial) {
        ShowAdsElapsedTime += dt;
        if (ShowAdsElapsedTime > ShowAdsMaxTime) CanShowInterstitial = true;
    }
}

bool AdManager::IsInterstitialReady() const {
    // Also false before start has set the service, which lets callers use it at any time.
    return service_ && service_->isReady(AdFormat::Interstitial, interstitialAdUnitId);
}

bool AdManager::IsRewardedReady() const {
    return service_ && service_->isReady(AdFormat::Rewarded, rewardedAdUnitId);
}

void AdManager::ShowInterstitial() {
    // The readiness test also guarantees that the service pointer is set for the show call.
    if (CanShowInterstitial && IsInterstitialReady()) {
        setInterstitialStatus("Showing");
        service_->show(AdFormat::Interstitial, interstitialAdUnitId);
    } else {
        setInterstitialStatus("Ad not ready");
    }
}

void AdManager::ShowRewardedAd() {
    // Not held back by the interstitial pause. RewardType must be set by the time the reward
    // arrives, because the payout is chosen from it then.
    if (IsRewardedReady()) service_->show(AdFormat::Rewarded, rewardedAdUnitId);
}

void AdManager::SkipLevel() {
    engine::EventChannel::of(engine()).publish(LevelSkipAsked{});
}

void AdManager::setInterstitialStatus(std::string text) {
    // The label is set first, because the move leaves the text unspecified.
    if (auto* t = interstitialStatusText.get()) t->setText(text);
    interstitialStatus = std::move(text);
}

void AdManager::setRewardedStatus(std::string text) {
    if (auto* t = rewardedStatusText.get()) t->setText(text);
    rewardedStatus = std::move(text);
}

void tamekranreklam::awake() {
    // Only the duplicate is handled here; unlike the manager, this object does not ask to be kept
    // across scene loads.
    if (!isInstance()) {
        gameObject().setActive(false);
        engine().destroy(gameObject());
        return;
    }
}

void tamekranreklam::ShowInterstitial() {
    if (AdManager::Instance) AdManager::Instance->ShowInterstitial();
}

bool tamekranreklam::ReklamYuklenmismi() const {
    return AdManager::Instance && AdManager::Instance->IsInterstitialReady();
}

void tamekranreklam::ShowRewardBasedVideo() {
    if (AdManager::Instance) AdManager::Instance->ShowRewardedAd();
}

bool tamekranreklam::isReadyRewarded() const {
    return AdManager::Instance && AdManager::Instance->IsRewardedReady();
}

}  // namespace yokus
