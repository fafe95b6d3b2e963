#include "level/run_flow_scene.h"

#include "economy/coin_controller.h"
#include "level/level_end_ui.h"
#include "level/yol_ciz.h"
#include "objects/finish_areas.h"
#include "objects/score_item.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/text_mesh.h"
#include "services/ads.h"
#include "ui/dil_ayarla.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;

namespace {

// The area reaches well below the flag, so a vehicle dropping off the end of the road passes it.
constexpr Vec2 kFinishAreaSize{6, 30};
constexpr Vec2 kFinishAreaOffset{0, -10};
// A level's flag reaches high above it too, so a vehicle flying over the flag off a last jump
// crosses the line.
constexpr Vec2 kLevelFinishAreaSize{6, 60};
constexpr Vec2 kLevelFinishAreaOffset{0, 5};

void finishArea(SceneObject& flag, Vec2 size = kFinishAreaSize, Vec2 offset = kFinishAreaOffset) {
    flag.addComponent<engine::BoxCollider>(size, offset).setTrigger(true);
}

// The first level's hint over the finish area: the run's start fills it in level 1 only.
void stopHint(SceneObject& flag) {
    SceneObject& hint = flag.engine().createObject("AraciDurdurText", &flag);
    hint.setLocalPosition({0, -3.5f, 0});
    auto& text = hint.addComponent<engine::TextMesh>();
    text.characterSize = 1.1f;  // the line's height in world units
    text.bold = true;
    text.color = {0.36f, 0.2f, 0.05f, 1};  // dark on the sky
    text.sortingLayerName = "Floor";
    text.sortingOrder = 8;
}

}  // namespace

void buildRunFlowObjects(engine::Engine& e, YolCiz& yol) {
    SceneObject& ads = e.createObject("_Reklam");
    ads.addComponent<tamekranreklam>();
    ads.addComponent<AdManager>();
    // The services the result panels read, unless the menus brought them already.
    if (!e.findComponent<CoinController>())
        e.createObject("_CoinController").addComponent<CoinController>();
    if (!e.findComponent<DilAyarla>()) e.createObject("_CokluDil").addComponent<DilAyarla>();
    buildLevelEndPanels(e, yol);
    if (SceneObject* owner = yol.finishOwner.get(); owner && owner->childCount() > 0) {
        SceneObject& flag = *owner->child(0);
        finishArea(flag, kLevelFinishAreaSize, kLevelFinishAreaOffset);
        flag.addComponent<BitisAlani>();
        stopHint(flag);
    }
    if (SceneObject* plus = yol._artibir.get(); plus && !plus->getComponent<ArtiBirSil>())
        plus->addComponent<ArtiBirSil>();
    if (SceneObject* cargo = e.find("Bitis1")) {
        finishArea(*cargo);
        cargo->addComponent<BitisAlaniTekBayrak>();
    }
}

}  // namespace yokus
