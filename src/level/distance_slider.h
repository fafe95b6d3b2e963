#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Engine;
class SceneObject;
class UiImage;
}  // namespace engine

namespace yokus {

// The distance bar of a level run ("MesafeSlider", shown when the player has switched it on):
// how far the vehicle has come from the start point towards the finish flag. The bar itself
// ("MesafeCubugu") shows only while a level of a level world with a finish flag is driven.
class MesafeSlider : public engine::Behaviour<MesafeSlider> {
  public:
    engine::Handle<engine::SceneObject> bar;
    engine::Handle<engine::UiImage> fill;

    void update() override;
    void visitReferences(engine::CloneMap& map) override;
};

// Builds the bar into the in-level display's canvas, under the fuel gauge, hidden.
engine::SceneObject& buildDistanceSlider(engine::SceneObject& canvas);

}  // namespace yokus
