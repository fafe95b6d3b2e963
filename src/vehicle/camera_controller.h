#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/single_instance.h"

namespace yokus {

enum class CamState {
    FirstMenu = 0,
    ProtectHead = 1,
    Fall = 2,
    Garage = 3,
    SelectWorld = 4,
    Start = 5,
    Play = 6,
    Over = 7
};

// Switches the main camera between following the vehicle and keeping a fixed focus in view.
class CameraController : public engine::SingleInstance<CameraController> {
  public:
    engine::Handle<engine::SceneObject> cam;         // the camera object
    engine::Handle<engine::SceneObject> cameraOdak;  // the fixed focus
    CamState camState = CamState::FirstMenu;

    void start() override { initCamera(); }
    void visitReferences(engine::CloneMap& map) override;

    void initCamera();
};

}  // namespace yokus
