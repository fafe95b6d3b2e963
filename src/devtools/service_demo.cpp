/*
 * Opens one chosen service screen from a temporary scene object. showServiceScreen attaches a
 * component and stores the screen's name in it; the component's start() then launches a routine
 * that waits, frame by frame, for the ad or the shop it needs before showing anything. The rating
 * and review branches don't wait, and a name that matches no branch ends at the shop panel.
 */
#include "devtools/service_demo.h"

#include "platform/core/engine.h"
#include "platform/core/routine.h"
#include "platform/services/local_ad_service.h"
#include "services/ads.h"
#include "services/oyun_ici_urunler.h"
#include "services/rating_panel.h"
#include "services/review_request.h"
#include "services/shop_panels.h"

namespace yokus {

namespace {

class ServiceScreen : public engine::Behaviour<ServiceScreen> {
  public:
    std::string screen;
    void start() override { startRoutine(open()); }

  private:
    engine::Routine open() {
        engine::Engine& e = engine();
        auto ad = [&e](engine::AdFormat f) {
            AdManager* m = AdManager::Instance;
            return m && engine::AdService::of(e).isReady(f, f == engine::AdFormat::Interstitial
                                                                ? m->interstitialAdUnitId
                                                                : m->rewardedAdUnitId);
        };
        if (screen == "interstitial" || screen == "rewarded") {
            auto f =
                screen == "rewarded" ? engine::AdFormat::Rewarded : engine::AdFormat::Interstitial;
            // Polls with no time limit: while no ad is ready, the routine simply stays here.
            while (!ad(f))
                co_await engine::WaitFrame{};
            // Needs no null test: the loop ends only when the manager exists, and nothing suspends
            // in between.
            AdManager* m = AdManager::Instance;
            engine::AdService::of(e).show(
                f, f == engine::AdFormat::Rewarded ? m->rewardedAdUnitId : m->interstitialAdUnitId);
        } else if (screen == "rating") {
            OyverEkraniAc(e);
        } else if (screen == "review") {
            GetReview(*this);
        } else {
            while (!OyunIciUrunler::instance || !OyunIciUrunler::instance->IsInitialized())
                co_await engine::WaitFrame{};
            if (screen == "noads") {
                ReklamYokAc(e);
            } else {
                OpenShopPanel(e);
                if (screen == "purchase") OyunIciUrunler::instance->BuyConsumable(7);
            }
        }
    }
};

}  // namespace

void showServiceScreen(engine::Engine& engine, const std::string& screen) {
    // The name is assigned after addComponent returns, so start() must run later than that for
    // open() to see it.
    engine.createObject("_ServiceScreen").addComponent<ServiceScreen>().screen = screen;
}

}  // namespace yokus
