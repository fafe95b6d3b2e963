/*
 * Replays the stored best run beside the current one as a faded copy of the vehicle. lateUpdate()
 * compares the recorder's run counter with its own; a new number drops the old copy and has
 * startRun() load the best recording. The copy is built once play has begun and the car has a
 * body, and from then on place() moves its three parts to the pose that matches the physics steps
 * driven and sets their opacity. The order load, build, place matters, because place() uses best_
 * and root_ without checking them.
 */
#include "level/ghost.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "level/run_recorder.h"
#include "level/yol_ciz.h"
#include "platform/core/engine.h"
#include "platform/core/names.h"
#include "platform/render/sprite.h"
#include "vehicle/car_controller.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec3;

namespace {

// Which of the three moving parts a picture rides on: the body or one of the wheels.
int partOf(const SceneObject* o) {
    // Climbs from the picture towards the root, so the nearest named ancestor decides: a picture
    // under a wheel counts as the wheel even if that wheel hangs below "Body".
    for (; o; o = o->parent()) {
        if (engine::sameName(o->name(), "Drive_Wheel")) return 1;
        if (engine::sameName(o->name(), "Wheel_1")) return 2;
        if (engine::sameName(o->name(), "Body")) return 0;
    }
    // No named ancestor: build() skips such a picture.
    return -1;
}

void collectPictures(SceneObject& o, std::vector<SceneObject*>& out) {
    if (o.getComponent<engine::SpriteRenderer>() && o.activeInHierarchy()) out.push_back(&o);
    for (int i = 0; i < o.childCount(); ++i)
        collectPictures(*o.child(i), out);
}

float lerpAngle(float a, float b, float t) {
    // remainder() gives the shortest turn, between -180 and 180. From 350 to 10 the difference
    // -340 becomes 20, so halfway is 360 and not 180.
    float d = std::remainder(b - a, 360.0f);
    return a + d * t;
}

}  // namespace

void GhostCar::startRun() {
    best_.reset();
    wanted_ = false;
    RunRecorder& rec = RunRecorder::of(engine());
    const RunRecording* now = rec.current();
    bool on = keys::GhostShown().read(engine()) != values::kapali || forceNext;
    // Cleared before the early returns, so the request lasts for one run start even if no ghost
    // comes of it.
    forceNext = false;
    if (!now || !on) return;
    rec.waitForFiles();  // a best just set may still be on its way to the disk
    RecordingRead best = readRecording(rec.bestFile(now->world, now->level, now->road));
    // An empty recording must be refused here: place() computes poses.size() - 1, which would wrap
    // around at zero.
    if (!best.recording || best.recording->version != kGameVersion || best.recording->poses.empty())
        return;
    best_ = std::move(best.recording);
    wanted_ = true;
}

// The pictures of the vehicle in the run, copied without their bodies onto three parts.
void GhostCar::build() {
    CarController* car = CarController::instance;
    // Returning with root_ still empty makes lateUpdate() try again on the next frame.
    if (!car || !car->body()) return;
    SceneObject* holder = YolCiz::instance ? YolCiz::instance->levelParent.get() : nullptr;
    SceneObject& root = engine().createObject("_Ghost", holder);
    SceneObject* parts[3] = {&engine().createObject("GhostBody", &root),
                             &engine().createObject("GhostRear", &root),
                             &engine().createObject("GhostFront", &root)};
    SceneObject& vehicle = car->vehicleRoot();
    const char* sources[3] = {"Body", "Drive_Wheel", "Wheel_1"};
    for (int i = 0; i < 3; ++i) {
        SceneObject* source = i == 0 ? &car->gameObject() : vehicle.findDescendant(sources[i]);
        if (!source) continue;
        // The parts take their places before any picture is attached, so each picture keeps its
        // offset from the part that will move it.
        parts[i]->setPosition(source->position());
        parts[i]->setRotation(source->rotation());
    }
    std::vector<SceneObject*> pictures;
    collectPictures(vehicle, pictures);
    for (SceneObject* p : pictures) {
        int part = partOf(p);
        if (part < 0) continue;
        auto* from = p->getComponent<engine::SpriteRenderer>();
        SceneObject& copy = engine().createObject("GhostPicture");
        copy.setPosition(p->position());
        copy.setRotation(p->rotation());
        // The copy has no parent yet, so the world scale can be written as its local scale; this
        // has to precede setParent().
        copy.setLocalScale(p->lossyScale());
        copy.setParent(parts[part], true);
        auto& r = copy.addComponent<engine::SpriteRenderer>();
        r.sprite = from->sprite;
        r.flipX = from->flipX;
        r.flipY = from->flipY;
        r.color = from->color;
        r.color.a *= kAlpha;
        r.sortingLayerName = from->sortingLayerName;
        r.sortingOrder = from->sortingOrder - 50;  // behind the player's vehicle
    }
    root_ = root.handle();
    body_ = parts[0]->handle();
    rear_ = parts[1]->handle();
    front_ = parts[2]->handle();
}

// Where the best run was after as many physics steps as this run has driven. Once the best run
// has ended it stands where it ended and fades away; once this run has ended it fades where it
// is (the result panel shows over an empty road).
void GhostCar::place() {
    const RunRecording* now = RunRecorder::of(engine()).current();
    if (!now) {
        // With no current recording there are no steps to count, so the fade runs on frame time,
        // going on from whatever done_ had reached.
        done_ += time().deltaTime();
        fadeTo(kAlpha * std::max(0.0f, 1 - done_ / kFadeOut));
        return;
    }
    const auto& poses = best_->poses;
    // Position in the pose list, as a fraction. If a pose were kept every 5 steps, 12 steps would
    // give 2.4: poses 2 and 3, blended at 0.4.
    const double at = static_cast<double>(now->steps.size()) / RunRecording::kPoseEvery;
    const double last = static_cast<double>(poses.size() - 1);
    // Poses past the end are turned back into steps and then seconds; it stays 0 while the best
    // run is still going.
    done_ = static_cast<float>(std::max(0.0, at - last) * RunRecording::kPoseEvery *
                               engine::Time::kFixedStep);
    // Both indices stop at the last pose, so after the end a and b are the same pose and the ghost
    // stands still.
    size_t i = std::min(static_cast<size_t>(at), poses.size() - 1);
    size_t j = std::min(i + 1, poses.size() - 1);
    float t = static_cast<float>(std::clamp(at - static_cast<double>(i), 0.0, 1.0));
    const RunRecording::Pose& a = poses[i];
    const RunRecording::Pose& b = poses[j];
    auto put = [&](SceneObject* o, float ax, float ay, float aa, float bx, float by, float ba) {
        if (!o) return;
        float z = o->position().z;
        o->setPosition(Vec3{ax + (bx - ax) * t, ay + (by - ay) * t, z});
        o->setRotation(lerpAngle(aa, ba, t));
    };
    put(body_.get(), a.x, a.y, a.angle, b.x, b.y, b.angle);
    put(rear_.get(), a.rearX, a.rearY, a.rearAngle, b.rearX, b.rearY, b.rearAngle);
    put(front_.get(), a.frontX, a.frontY, a.frontAngle, b.frontX, b.frontY, b.frontAngle);
    // Fades while it overlaps the player's vehicle, so the vehicle stays readable.
    float fade = 1;
    if (CarController* car = CarController::instance; car && car->body() && body_) {
        engine::Vec2 d = car->body()->position() - body_->position().xy();
        // Opacity factor by distance: 0.25 up to 2 units, 0.5 at 3 units, full from 5 units on.
        fade = std::clamp((std::sqrt(d.x * d.x + d.y * d.y) - 1.0f) / 4.0f, 0.25f, 1.0f);
    }
    fadeTo(kAlpha * fade * std::max(0.0f, 1 - done_ / kFadeOut));
}

// Sets one opacity on every active picture below root_, which must exist.
void GhostCar::fadeTo(float alpha) {
    alpha_ = alpha;
    std::vector<SceneObject*> pictures;
    collectPictures(*root_, pictures);
    for (SceneObject* p : pictures)
        if (auto* r = p->getComponent<engine::SpriteRenderer>()) r->color.a = alpha_;
}

void GhostCar::lateUpdate() {
    RunRecorder& rec = RunRecorder::of(engine());
    if (rec.runsBegun() != run_) {
        run_ = rec.runsBegun();
        if (root_) engine().destroy(*root_);
        root_ = {};
        done_ = 0;
        startRun();
    }
    if (!wanted_ || !best_) return;
    if (!root_) {
        // The recording is loaded when the run begins, but the copy waits for the Play state.
        if (!GameMManager::playing()) return;
        build();
        if (!root_) return;
    }
    place();
}

}  // namespace yokus
