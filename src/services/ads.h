#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/single_instance.h"
#include "platform/services/ad_service.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace yokus {

enum class RewardTypes { MONEY = 0, SKIP_LEVEL = 1, NONE = 2 };

// The wrapper of the ad service: starts it, keeps one interstitial and one rewarded video
// loaded, spaces interstitials at least ShowAdsMaxTime seconds of play apart and turns a watched
// rewarded video into its reward. One instance, which survives scene loads.
class AdManager : public engine::SingleInstance<AdManager, engine::InstanceRule::First> {
  public:
    static inline AdManager*& Instance = instance;

    // Settings of the ad account ("Data/ads"), read at the first frame. The key is never shown.
    std::string sdkKey, interstitialAdUnitId, rewardedAdUnitId, bannerAdUnitId, mrecAdUnitId;

    // The test screen, if the scene has one.
    engine::Handle<engine::UiButton> showInterstitialButton, showRewardedButton,
        mediationDebuggerButton;
    engine::Handle<engine::UiText> interstitialStatusText, rewardedStatusText,
        rewardedInterstitialStatusText;
    // The status lines, also without a test screen.
    std::string interstitialStatus, rewardedStatus;

    bool isBannerShowing = false, isMRecShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    float _loadAdsElapsedTime = 0;
    int LoadAdsMaxTime = 10;
    float ShowAdsElapsedTime = 0;
    int ShowAdsMaxTime = 30;
    bool CanShowInterstitial = false;
    RewardTypes RewardType = RewardTypes::NONE;

    void awake() override;
    void start() override;
    void update() override;

    bool IsInterstitialReady() const;
    bool IsRewardedReady() const;
    void ShowInterstitial();
    void ShowRewardedAd();
    // The skip reward: the level runtime's skip.
    void SkipLevel();

    // Seconds before the next load after `attempts` failures in a row: 2, 4, 8 .. 64.
    static float retryDelay(int attempts);

  private:
    void readAccount();
    void OnInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    void OnInterstitialLoadFailed(int error);
    void OnRewardedAdLoadFailed(int error);
    void OnRewardedAdReceivedReward();
    void setInterstitialStatus(std::string text);
    void setRewardedStatus(std::string text);
    engine::Routine loadAfter(float seconds, engine::AdFormat format);

    engine::AdService* service_ = nullptr;
};

// The full-screen ad facade the game calls, on "_Reklam".
class tamekranreklam : public engine::SingleInstance<tamekranreklam, engine::InstanceRule::First> {
  public:
    static inline tamekranreklam*& instante = instance;
    static inline std::string outputMessage;

    void awake() override;

    static void setOutputMessage(std::string text) { outputMessage = std::move(text); }

    void ShowInterstitial();
    bool ReklamYuklenmismi() const;
    void ShowRewardBasedVideo();
    bool isReadyRewarded() const;
    // Loading is the ad manager's own business.
    void RequestInterstitial() {}
    void RequestRewardBasedVideo() {}
};

}  // namespace yokus
