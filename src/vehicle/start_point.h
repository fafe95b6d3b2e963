#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/single_instance.h"

namespace yokus {

// Marks where a run starts ("StartPoint") and can put a vehicle template there itself.
class StartPoint : public engine::SingleInstance<StartPoint> {
  public:
    std::vector<engine::Handle<engine::SceneObject>> cars;  // vehicle templates

    void visitReferences(engine::CloneMap& map) override;

    void LoadCar();
    // Gives the driver input the controller on "Body" once the vehicle has settled in.
    engine::Routine WaitAndLoad();
};

}  // namespace yokus
