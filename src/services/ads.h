#pragma once

#include <string>

#include "platform/component.h"

namespace yokus {

enum class RewardTypes { MONEY = 0, SKIP_LEVEL = 1, NONE = 2 };

// The wrapper of the outside ad service. No ad service is connected yet: nothing ever loads, so
// every ad reports "not ready" and showing one shows nothing. `interstitialLoaded` and
// `rewardedLoaded` stand for the service's answers.
class AdManager : public engine::Behaviour<AdManager> {
  public:
    static inline AdManager* Instance = nullptr;

    RewardTypes RewardType = RewardTypes::NONE;
    bool CanShowInterstitial = false;
    bool interstitialLoaded = false;
    bool rewardedLoaded = false;
    int interstitialsShown = 0;
    int rewardedShown = 0;

    void awake() override;
    void onDestroy() override;

    bool IsInterstitialReady() const { return interstitialLoaded; }
    bool IsRewardedReady() const { return rewardedLoaded; }
    void ShowInterstitial();
    void ShowRewardedAd();
    // The skip reward: the level runtime's skip.
    void SkipLevel();
};

// The full-screen ad facade the game calls, on "_Reklam".
class tamekranreklam : public engine::Behaviour<tamekranreklam> {
  public:
    static inline tamekranreklam* instante = nullptr;
    static inline std::string outputMessage;

    void awake() override;
    void onDestroy() override;

    void ShowInterstitial();
    bool ReklamYuklenmismi() const;
    void ShowRewardBasedVideo();
    bool isReadyRewarded() const;
    // Loading is the ad manager's own business.
    void RequestInterstitial() {}
    void RequestRewardBasedVideo() {}
};

}  // namespace yokus
