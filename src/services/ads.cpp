#include "services/ads.h"

#include "level/level_end.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace yokus {

void AdManager::awake() {
    if (Instance && Instance != this) {
        gameObject().setActive(false);
        engine().destroy(gameObject());
        return;
    }
    Instance = this;
    if (!gameObject().parent()) gameObject().keepOnSceneLoad();
}

void AdManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AdManager::ShowInterstitial() {
    if (!CanShowInterstitial || !IsInterstitialReady()) {
        log().info("Ad not ready");
        return;
    }
    ++interstitialsShown;
    log().info("Showing");
}

void AdManager::ShowRewardedAd() {
    if (IsRewardedReady()) ++rewardedShown;
}

void AdManager::SkipLevel() {
    if (LevelEnd* runtime = LevelEnd::of(engine())) runtime->SkipLevel();
}

void tamekranreklam::awake() {
    if (instante && instante != this) {
        gameObject().setActive(false);
        engine().destroy(gameObject());
        return;
    }
    instante = this;
}

void tamekranreklam::onDestroy() {
    if (instante == this) instante = nullptr;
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
