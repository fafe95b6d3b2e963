// Starting a level straight from the command line.
#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "economy/garage_controller.h"
#include "economy/garage_scene.h"
#include "flow/ui_yonetimi.h"
#include "level/custom_levels.h"
#include "level/level_objects.h"
#include "level/level_scene.h"
#include "level/run_recorder.h"
#include "level/yol_ciz.h"
#include "objects/level_object_helpers.h"
#include "objects/tire_rain.h"
#include "platform/core/engine.h"
#include "ui/ayarlar.h"
#include "vehicle/background_controller.h"
#include "vehicle/camera_controller.h"
#include "vehicle/smooth_follow_2d.h"
#include "vehicle/vehicle_scene.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec3;

namespace {

// The built road and the parked vehicles of the previous level go at once.
void clearWay(engine::Engine& e, YolCiz& yol) {
    for (SceneObject* holder : {yol.levelParent.get(), e.find("_Dunya3Gecici")}) {
        if (!holder) continue;
        for (int i = holder->childCount() - 1; i >= 0; --i)
            e.destroyImmediate(*holder->child(i));
    }
}

struct WorldStart {
    Vec3 startPoint;
    int background;
    const char* patinaj;  // skid particles, empty: unchanged
};

WorldStart worldStart(int world) {
    switch (world) {
        case world::Level1:
            return {{55.5f, 73, 0}, 0, "toz"};
        case world::Level2:
            return {{55.5f, 73, 0}, 5, "toz"};
        case world::Cargo:
            return {{55.5f, 13, 0}, 6, "tozkar"};
        case world::TireRain:
            return {{20, 73, 0}, 1, ""};
        case world::Fuel:
            return {{55.5f, 13, 0}, 6, "toz"};
        case world::Custom:
            return {{55.5f, 73, 0}, 0, "toz"};
        default:
            return {{55.5f, 73, 0}, 2, ""};
    }
}

void followVehicle(engine::Engine& e) {
    SceneObject* camera = e.find("Main Camera");
    if (!camera) return;
    if (auto* follow = camera->getComponent<SmoothFollow2D>()) {
        if (SceneObject* body = e.find("Body")) follow->target = body->handle();
        follow->setEnabled(true);
    }
    if (auto* fixed = camera->getComponent<SabitKameraOdakla>()) fixed->setEnabled(false);
}

// The tire world stays under the fixed camera while the two spawners rain; its best score is
// kept under the world button "Dunya3".
void startTireRain(engine::Engine& e, YolCiz& yol) {
    if (CameraController::instance) {
        CameraController::instance->camState = CamState::ProtectHead;
        CameraController::instance->initCamera();
    }
    for (const char* name : {"_TekerSabitDusus", "_TekerOlusturLevel"}) {
        SceneObject* o = e.find(name);
        if (!o) continue;
        if (auto* s = o->getComponent<TekerOlusturSabit>()) s->TekerYap();
        if (auto* s = o->getComponent<TekerOlusturLevel>()) s->TekerYap();
    }
    if (Ayarlar::instance) Ayarlar::instance->SetLevel("Dunya3");
    yol.CanveSkorGuncelle();
}

// Waits for the first update, after every first-frame step of the scene has run.
class PlayLevelAtStart : public engine::Behaviour<PlayLevelAtStart> {
  public:
    PlayLevelAtStart(int world, int level) : world_(world), level_(level) {}
    void update() override {
        if (UiYonetimi* ui = UiYonetimi::instance; ui && ui->hasMenus())
            ui->PlayThroughButtons(world_, level_);
        else
            playLevel(engine(), world_, level_);
        engine().destroy(gameObject());
    }

  private:
    int world_, level_;
};

}  // namespace

void playLevelAtFirstFrame(engine::Engine& e, int world, int level) {
    if (GarageController::instance) GarageController::instance->loadOnStart = false;
    RunRecorder::of(e).keepPhysicsForNextRun();
    e.createObject("_PlayLevel").addComponent<PlayLevelAtStart>(world, level);
}

void playLevel(engine::Engine& e, int world, int level, const PlayStart& given) {
    YolCiz* yol = YolCiz::instance;
    if (!yol) {
        e.log().error("--play: the scene has no level runtime");
        return;
    }
    // Only a distance world's button hands over a background of its own.
    RunRecorder::of(e).beginRun(world, level, given.startPoint, given.background.has_value());
    if (GameMManager::instance) GameMManager::instance->gameState = GameState::Play;
    clearWay(e, *yol);
    for (SceneObject* tire : e.findAllWithTag("AirTires"))
        e.destroyImmediate(*tire);
    keys::hangidunya().write(e, world);
    keys::hangilevel(world).write(e, level);
    keys::Anasayfami().write(e, "hayir");
    WorldStart start = worldStart(world);
    // The player's own road says where its vehicle stands.
    if (world == world::Custom)
        if (auto own = custom::find(e, level)) start.startPoint = custom::startPoint(own->road);
    if (given.startPoint) start.startPoint = *given.startPoint;
    if (given.background) start.background = *given.background;
    if (world == world::Cargo || world == world::Fuel) yol->arabakonumx = 0;
    yol->resetForWorld(world);
    SceneObject* startPoint = e.find("StartPoint");
    if (startPoint) startPoint->setPosition(start.startPoint);
    if (*start.patinaj) keys::PatinajName().write(e, start.patinaj);
    if (BackgroundController::instance) BackgroundController::instance->initBg(start.background);
    // The game type and world list the menus would have chosen, before the vehicle takes its
    // tuning from them: the distance worlds count the upgrades and show their own result panel.
    const bool distance = world::isDistanceWorld(world);
    keys::GameType().write(e, distance ? "Single2Player" : "SinglePlayer");
    keys::WorldList().write(e, distance ? "SinglePlayer2" : "SinglePlayer");
    yol->startStep();
    Vec3 at = startPoint ? startPoint->position() : start.startPoint;
    loadVehicleAt(e, at);
    if (world == world::TireRain) {
        startTireRain(e, *yol);
    } else {
        followVehicle(e);
    }
}

}  // namespace yokus
