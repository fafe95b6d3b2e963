// Starting a level straight from the command line, and describing what a level build placed.
#include <ostream>

#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "economy/garage_controller.h"
#include "economy/garage_scene.h"
#include "level/custom_levels.h"
#include "level/level_dump_scene.h"
#include "level/level_objects.h"
#include "level/level_scene.h"
#include "level/road_dump.h"
#include "level/run_recorder.h"
#include "level/yol_ciz.h"
#include "objects/level_object_helpers.h"
#include "objects/tire_rain.h"
#include "platform/engine.h"
#include "platform/video_system.h"
#include "ui/ayarlar.h"
#include "ui/ui_yonetimi.h"
#include "vehicle/background_controller.h"
#include "vehicle/camera_controller.h"
#include "vehicle/smooth_follow_2d.h"
#include "vehicle/vehicle_scene.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec3;
using json = nlohmann::ordered_json;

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
        case 0:
            return {{55.5f, 73, 0}, 0, "toz"};
        case 1:
            return {{55.5f, 73, 0}, 5, "toz"};
        case 3:
            return {{55.5f, 13, 0}, 6, "tozkar"};
        case 4:
            return {{20, 73, 0}, 1, ""};
        case 5:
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
    if (world == 3 || world == 5) yol->arabakonumx = 0;
    if (world == 4 || world == 5 || world == 6) yol->skor = 0;
    if (world == 4 || world == 5) yol->can = 10;
    if (world == 5) yol->DusenNesneSaniye = 0;
    SceneObject* startPoint = e.find("StartPoint");
    if (startPoint) startPoint->setPosition(start.startPoint);
    if (*start.patinaj) keys::PatinajName().write(e, start.patinaj);
    if (BackgroundController::instance) BackgroundController::instance->initBg(start.background);
    // The game type and world list the menus would have chosen, before the vehicle takes its
    // tuning from them: the distance worlds count the upgrades and show their own result panel.
    const bool distance = world >= 4 && world <= 6;
    keys::GameType().write(e, distance ? "Single2Player" : "SinglePlayer");
    keys::WorldList().write(e, distance ? "SinglePlayer2" : "SinglePlayer");
    yol->startStep();
    Vec3 at = startPoint ? startPoint->position() : start.startPoint;
    loadVehicleAt(e, at);
    if (world == 4) {
        startTireRain(e, *yol);
    } else {
        followVehicle(e);
    }
}

json dumpLevel(engine::Engine& e, int world, int level) {
    if (UiYonetimi* ui = UiYonetimi::instance; ui && ui->hasMenus())
        ui->PlayThroughButtons(world, level);
    else
        playLevel(e, world, level);
    json out;
    out["world"] = world;
    out["level"] = level;
    YolCiz* yol = YolCiz::instance;
    json roads = json::array();
    json objects = json::array();
    if (yol) {
        for (const YolCiz::BuiltRoad& r : yol->builtRoads) {
            json road = describe(*yol, r.result, r.params);
            road["height"] = jsonFloat(r.height);
            road["pieceCounter"] = r.pieceCounter;
            roads.push_back(std::move(road));
            for (const auto& o : r.result.objects) {
                bool parked = o.kind == road::SegmentKind::ParkedVehicle;
                objects.push_back(
                    {{"name", parked ? (o.type == 1   ? "Car1"
                                        : o.type == 2 ? "Car1Sabit"
                                                      : "")
                                     : levelObjectName(o.type)},
                     {"type", o.type},
                     {"kind", o.keyword},
                     {"position", {jsonFloat(o.position.x), jsonFloat(o.position.y)}}});
            }
        }
    }
    // Endless and distance worlds build piece by piece from no description: what they built so
    // far is read off the scene.
    json built = yol ? describeBuiltScene(*yol) : json::object();
    const bool described = !roads.empty();
    out["roads"] = std::move(roads);
    out["pieces"] = yol ? built["pieces"] : json::array();
    out["objects"] = described || !yol ? std::move(objects) : built["objects"];
    out["coins"] = !yol ? 0 : described ? yol->coinsPlaced : built["coins"].get<int>();
    out["fuel"] = yol ? built["fuel"] : json::array();
    SceneObject* finish = yol ? yol->finishOwner.get() : nullptr;
    if (finish && finish->childCount() > 0) {
        Vec3 f = finish->child(0)->position();
        out["finish"] = {jsonFloat(f.x), jsonFloat(f.y)};
    } else {
        out["finish"] = nullptr;
    }
    return out;
}

int runLevelDump(engine::Engine& e, int world, int level, const std::string& screenshot,
                 std::ostream& out) {
    e.loadSceneNow("Level0");
    e.runFrame(1.0f / 60);  // the first frame builds the first-menu road
    json dump = dumpLevel(e, world, level);
    out << dump.dump() << "\n";
    if (!screenshot.empty()) {
        // The whole level in one picture: every piece it built, the vehicle at its start.
        RoadBuildResult all;
        if (YolCiz* yol = YolCiz::instance)
            for (const YolCiz::BuiltRoad& r : yol->builtRoads)
                all.pieces.insert(all.pieces.end(), r.result.pieces.begin(), r.result.pieces.end());
        if (SceneObject* camera = e.find("Main Camera"))
            if (auto* follow = camera->getComponent<SmoothFollow2D>()) follow->setEnabled(false);
        frameRoad(e, all);
        if (!engine::VideoSystem::of(e).saveScreenshot(screenshot)) return 1;
    }
    return dump["roads"].empty() && dump["pieces"].empty() && dump["objects"].empty() ? 1 : 0;
}

}  // namespace yokus
