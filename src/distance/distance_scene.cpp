#include "distance/distance_scene.h"

#include "core/flow_requests.h"
#include "distance/bezier_path.h"
#include "distance/way_creator.h"
#include "level/road_distance.h"
#include "level/run_recorder.h"
#include "level/yol_ciz.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_builder.h"
#include "ui/ayarlar.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Tall enough for every stored road's hills; it only stops a vehicle rolling back.
constexpr Vec2 kBackWallSize{2, 600};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGold{1, 0.93f, 0.55f, 1};

// In the upper left corner, in the style of the coin counter: the distance in large figures,
// the road's best beside it under its caption.
SceneObject& distanceDisplay(engine::Engine& e, WayCreator& way) {
    SceneObject& canvas = engine::createCanvas(e, "MesafeGosterge", 20);
    SceneObject& plate =
        engine::createUiObject(canvas, "MesafePanel", {0, 1}, {215, -48}, {410, 76});
    auto& back = engine::addImage(plate, kWhite, "Ui/panel_dark");
    back.setSliceBorder(40);
    back.setRaycastTarget(false);
    auto text = [](SceneObject& parent, const char* name, Vec2 at, Vec2 size, int points,
                   engine::TextAlignment align, engine::Color color) -> SceneObject& {
        SceneObject& o = engine::createUiObject(parent, name, {0.5f, 0.5f}, at, size);
        engine::UiText& label = engine::addText(o, "0m", points, align, color);
        label.setBold(true);
        label.setWrap(false);
        label.setBestFit(true, points / 2, points);
        label.setShadow({0, 0, 0, 0.6f});
        return o;
    };
    SceneObject& icon = engine::createUiObject(plate, "MesafeResmi", {0, 0.5f}, {40, 0}, {54, 54});
    engine::addImage(icon, kWhite, "Ui/icon_distance").setRaycastTarget(false);
    SceneObject& now = text(plate, "MesafeText", {-43, 0}, {180, 64}, 38,
                            engine::TextAlignment::MiddleRight, kWhite);
    SceneObject& caption = text(plate, "MesafeBestBaslik", {117, 15}, {140, 26}, 20,
                                engine::TextAlignment::MiddleCenter, kGold);
    SceneObject& best = text(plate, "MesafeBestText", {117, -13}, {140, 34}, 26,
                             engine::TextAlignment::MiddleCenter, kGold);
    SetLabelText(&caption, "");
    way.mesafe = now.handle();
    way.mesafeBest = best.handle();
    canvas.setActive(false);
    return canvas;
}

// Labels the display in the current language whenever it is shown.
class MesafeGostergeDili : public engine::Behaviour<MesafeGostergeDili> {
  public:
    void onEnable() override {
        if (SceneObject* caption = gameObject().findDescendant("MesafeBestBaslik"))
            SetLabelText(caption, DilAyarla::instace ? DilAyarla::instace->g("win_best") : "Best");
    }
};

// Starts a road at the first update, after the scene's own first-frame steps.
class StartRoadAtStart : public engine::Behaviour<StartRoadAtStart> {
  public:
    explicit StartRoadAtStart(int road) : road_(road) {}
    void update() override {
        // Through the road's own button when the scene has the menus.
        RunStartAsked asked{.way = RunStartAsked::Way::Road, .road = road_};
        if (!engine::EventChannel::of(engine()).ask(asked).started)
            startDistanceRoad(engine(), road_);
        engine().destroy(gameObject());
    }

  private:
    int road_;
};

}  // namespace

void shareRoadDistance(engine::Engine& e) {
    RoadDistance::install(e, []() -> std::optional<int> {
        if (!WayCreator::instance) return std::nullopt;
        return WayCreator::instance->dist;
    });
}

WayCreator& buildDistanceMode(engine::Engine& e, YolCiz& yol) {
    // The world and best-distance helper the result panel reads, unless the menus brought it.
    if (!e.findComponent<Ayarlar>()) e.createObject("_Ayarlar").addComponent<Ayarlar>();
    SceneObject& o = e.createObject("WayCreator");
    auto& path = o.addComponent<PathCreator>();
    auto& way = o.addComponent<WayCreator>();
    shareRoadDistance(e);
    way.pathCreator = path.handle<PathCreator>();
    way.levelParent = yol.levelParent;
    way._ZeminFizikNesnesi = yol._ZeminFizikNesnesi;
    way.roads = StoredRoads(e.resources(), e.log());
    SceneObject& display = distanceDisplay(e, way);
    display.addComponent<MesafeGostergeDili>();
    way.menu.distanceDisplay = display.handle();
    SceneObject& wall = e.createObject("BackWall");
    wall.setPosition(Vec3(-1000, 0, 0));
    wall.addComponent<engine::BoxCollider>(kBackWallSize);
    wall.setActive(false);  // only there while a stored road is driven
    way.backWall = wall.handle();
    engine::EventChannel::of(e).subscribe<RoadStartAsked>(o.handle(), [&e](RoadStartAsked& asked) {
        if (!asked.started) asked.started = startDistanceRoad(e, asked.road);
    });
    return way;
}

bool startDistanceRoad(engine::Engine& e, int road) {
    WayCreator* way = WayCreator::instance;
    if (!way) {
        e.log().error(noDistanceModeError(road));
        return false;
    }
    way->LoadLevel(road);
    return true;
}

void startDistanceRoadAtFirstFrame(engine::Engine& e, int road) {
    RunRecorder::of(e).keepPhysicsForNextRun();
    e.createObject("_PlayRoad").addComponent<StartRoadAtStart>(road);
}

}  // namespace yokus
