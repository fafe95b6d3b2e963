/*
 * Fills a bar according to how far the vehicle has come, along x only, from the start point to the
 * finish flag. buildDistanceSlider() creates the objects and gives the component its handles;
 * update() then looks up flag, start and body afresh, so objects replaced between levels are
 * picked up.
 */
#include "level/distance_slider.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "level/yol_ciz.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"

namespace yokus {

using engine::SceneObject;

namespace {

// The worlds whose levels end at a finish flag.
bool flagWorld(int world) {
    return world == world::Level1 || world == world::Level2 || world == world::Unselected;
}

}  // namespace

void MesafeSlider::update() {
    engine::Engine& e = engine();
    SceneObject* flag = YolCiz::instance && YolCiz::instance->finishOwner &&
                                YolCiz::instance->finishOwner->childCount() > 0
                            ? YolCiz::instance->finishOwner->child(0)
                            : nullptr;
    SceneObject* start = e.find("StartPoint");
    SceneObject* body = e.find("Body");
    // Requiring the flag to lie right of the start also keeps the divisor below above zero.
    bool on = GameMManager::playing() && flagWorld(keys::hangidunya().read(e)) && flag && start &&
              body && flag->position().x > start->position().x;
    // Only the inner bar is switched. The component sits on the outer slider, so hiding the bar
    // does not stop these updates.
    if (bar) bar->setActive(on);
    if (!on || !fill) return;
    float from = start->position().x, to = flag->position().x;
    // With the start at 10, the flag at 210 and the body at 60, the fill is 50 / 200 = 0.25. The
    // clamp covers rolling back behind the start or driving past the flag.
    fill->setFillAmount(std::clamp((body->position().x - from) / (to - from), 0.0f, 1.0f));
}

void MesafeSlider::visitReferences(engine::CloneMap& map) {
    map(bar);
    map(fill);
}

SceneObject& buildDistanceSlider(SceneObject& canvas) {
    SceneObject& slider =
        engine::createUiObject(canvas, "MesafeSlider", {0.5f, 1}, {0, -120}, {420, 34});
    SceneObject& bar = engine::createStretched(slider, "MesafeCubugu");
    auto& back = engine::addImage(bar, {1, 1, 1, 1}, "Ui/fuelbar_back");
    back.setRaycastTarget(false);
    SceneObject& inner = engine::createStretched(bar, "MesafeDolgu");
    inner.getComponent<engine::RectTransform>()->setOffsets({6, 6}, {-6, -6});
    auto& fill = engine::addImage(inner, {0.45f, 0.75f, 1, 1}, "Ui/fuelbar_fill");
    fill.setFillMethod(engine::FillMethod::Horizontal);
    fill.setRaycastTarget(false);
    SceneObject& flag = engine::createUiObject(bar, "Bayrak", {1, 0.5f}, {20, 0}, {40, 40});
    engine::addImage(flag, {1, 1, 1, 1}, "Ui/icon_level").setRaycastTarget(false);
    auto& s = slider.addComponent<MesafeSlider>();
    s.bar = bar.handle();
    s.fill = fill.handle<engine::UiImage>();
    bar.setActive(false);
    // update() does not turn the slider itself on; that is left to the caller.
    slider.setActive(false);
    return slider;
}

}  // namespace yokus
