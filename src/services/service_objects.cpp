/*
 * Adds the service objects that the scene does not have yet. The ads are recognised by object name
 * and the analytics, purchase and social objects by component type, so those already in the scene
 * are kept.
 */
#include "services/service_objects.h"

#include "platform/core/engine.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "services/oyun_ici_urunler.h"
#include "services/rating_panel.h"
#include "services/shop_panels.h"
#include "ui/sosyal.h"

namespace yokus {

void buildServiceObjects(engine::Engine& e) {
    if (!e.find("_Reklam")) {
        engine::SceneObject& ads = e.createObject("_Reklam");
        ads.addComponent<tamekranreklam>();
        ads.addComponent<AdManager>();
    }
    if (!e.findComponent<SdkManager>()) e.createObject("_SdkManager").addComponent<SdkManager>();
    if (!e.findComponent<OyunIciUrunler>())
        e.createObject("_OyunIciUrunler").addComponent<OyunIciUrunler>();
    // The two panel builders make no such check and create a new canvas on each call, so this
    // function belongs once in a scene's setup.
    buildShopPanels(e);
    buildRatingPanel(e);
    if (!e.findComponent<Sosyal>()) {
        engine::SceneObject& social = e.createObject("_Sosyal");
        social.addComponent<Sosyal>();
        social.addComponent<Bildirimler>();
    }
}

}  // namespace yokus
