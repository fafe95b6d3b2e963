#include "vehicle/vehicle_scene.h"

#include <algorithm>
#include <optional>
#include "platform/render/camera.h"

#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_builder.h"
#include "vehicle/background_controller.h"
#include "vehicle/camera_controller.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_input.h"
#include "vehicle/pedals.h"
#include "vehicle/smooth_follow_2d.h"
#include "vehicle/start_point.h"
#include "vehicle/vehicle_settings.h"
#include "vehicle/vehicle_templates.h"

namespace yokus {

namespace {

engine::SceneObject& buildCamera(engine::Engine& e) {
    engine::SceneObject& cam = e.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.setPosition(engine::Vec3{55.5f, 65, -15});
    auto& c = cam.addComponent<engine::Camera>();
    // A long lens from 30 units behind: at rest (15 in front) a vehicle fills about a seventh of
    // the screen's width, and the zoom out at speed shows the road ahead while the vehicle stays
    // large enough to read its tilt.
    c.fieldOfView = 32;
    c.eyeBehind = 30;
    c.farClip = 1000;
    c.backgroundColor = {0.55f, 0.78f, 0.95f, 1};
    // The vehicle a little below the middle: on flat road the ground is about a third of the
    // screen.
    cam.addComponent<SmoothFollow2D>().position.y = 0.42f;
    cam.addComponent<SabitKameraOdakla>().setEnabled(false);
    engine::SceneObject& focus = e.createObject("CameraOdak");
    auto& cc = cam.addComponent<CameraController>();
    cc.cam = cam.handle();
    cc.cameraOdak = focus.handle();
    cc.camState = CamState::FirstMenu;  // the main scene opens on the first menu
    return cam;
}

}  // namespace

VehicleSceneObjects buildVehicleSceneObjects(engine::Engine& e, bool withBackgrounds) {
    VehicleSceneObjects out;
    out.camera = &buildCamera(e);
    out.input = &buildPedals(engine::createCanvas(e, "Pedallar", 10));
    engine::SceneObject& start = e.createObject("StartPoint");
    start.setPosition(engine::Vec3{55.5f, 73, 0});
    out.startPoint = &start.addComponent<StartPoint>();
    int vehicles = registerVehicleTemplates(e);
    (void)vehicles;
    for (bool trailer : {false, true})
        if (engine::SceneObject* t = e.resources().loadTemplate(vehicleTemplatePath(0, trailer)))
            out.startPoint->cars.push_back(t->handle());
    if (withBackgrounds) out.backgrounds = &buildBackgrounds(e, *out.camera);
    return out;
}

namespace {

// The highest solid ground under x, looked for downwards from `top` (triggers such as coins are
// looked through).
std::optional<float> groundBelow(engine::Engine& e, float x, float top, float depth,
                                 const engine::SceneObject& skip) {
    auto& physics = engine::PhysicsWorld::of(e);
    float y = top;
    for (int guard = 0; guard < 64 && depth > 0; ++guard) {
        auto hit = physics.raycast({x, y}, {0, -1}, depth, &skip);
        if (!hit) return std::nullopt;
        if (!hit.collider->isTrigger()) return hit.point.y;
        float next = hit.point.y - 0.01f;
        depth -= y - next;
        y = next;
    }
    return std::nullopt;
}

}  // namespace

void settleOnGround(engine::Engine& e, engine::SceneObject& vehicle) {
    std::optional<float> shift;
    float top = vehicle.position().y + kSettleAbove;
    for (const char* name : {"Drive_Wheel", "Wheel_1"}) {
        engine::SceneObject* w = vehicle.findDescendant(name);
        auto* c = w ? w->getComponent<engine::CircleCollider>() : nullptr;
        if (!c) continue;
        engine::Vec2 at = w->position().xy();
        // Under the whole width of the wheel, so a slope does not swallow it.
        for (float dx : {-c->radius(), 0.0f, c->radius()}) {
            auto ground = groundBelow(e, at.x + dx, top, kSettleAbove + kSettleBelow, vehicle);
            if (!ground) continue;
            float need = *ground + kSettleGap - (at.y - c->radius());
            if (!shift || need > *shift) shift = need;
        }
    }
    if (shift) vehicle.translate(engine::Vec3{0, *shift, 0});
}

}  // namespace yokus
