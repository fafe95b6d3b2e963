#include "distance/distance_scene.h"

#include "distance/bezier_path.h"
#include "distance/way_creator.h"
#include "level/yol_ciz.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/ui_builder.h"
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
constexpr engine::Color kDisplayBack{0, 0, 0, 0.45f};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGold{1, 0.84f, 0.35f, 1};

// At the top of the screen: the distance in large figures, the road's best beside it.
SceneObject& distanceDisplay(engine::Engine& e, WayCreator& way) {
    SceneObject& canvas = engine::createCanvas(e, "MesafeGosterge", 20);
    SceneObject& bar =
        engine::createUiObject(canvas, "MesafePanel", {0.5f, 1}, {0, -48}, {420, 76});
    engine::addImage(bar, kDisplayBack, "Ui/panel_dark");
    SceneObject& now = engine::createUiObject(bar, "MesafeText", {0.5f, 0.5f}, {-70, 0}, {220, 70});
    engine::addText(now, "0m", 46, engine::TextAlignment::MiddleRight, kWhite);
    SceneObject& caption =
        engine::createUiObject(bar, "MesafeBestBaslik", {0.5f, 0.5f}, {110, 14}, {160, 30});
    engine::addText(caption, "", 20, engine::TextAlignment::MiddleCenter, kGold);
    SceneObject& best =
        engine::createUiObject(bar, "MesafeBestText", {0.5f, 0.5f}, {110, -14}, {160, 36});
    engine::addText(best, "0m", 28, engine::TextAlignment::MiddleCenter, kGold);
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
        startDistanceRoad(engine(), road_);
        engine().destroy(gameObject());
    }

  private:
    int road_;
};

}  // namespace

WayCreator& buildDistanceMode(engine::Engine& e, YolCiz& yol) {
    // The world and best-distance helper the result panel reads, unless the menus brought it.
    if (!e.findComponent<Ayarlar>()) e.createObject("_Ayarlar").addComponent<Ayarlar>();
    SceneObject& o = e.createObject("WayCreator");
    auto& path = o.addComponent<PathCreator>();
    auto& way = o.addComponent<WayCreator>();
    way.pathCreator = path.handle<PathCreator>();
    way.levelParent = yol.levelParent;
    way._ZeminFizikNesnesi = yol._ZeminFizikNesnesi;
    way.roads = loadStoredRoads(e.resources(), e.log());
    SceneObject& display = distanceDisplay(e, way);
    display.addComponent<MesafeGostergeDili>();
    way.menu.distanceDisplay = display.handle();
    SceneObject& wall = e.createObject("BackWall");
    wall.setPosition(Vec3(-1000, 0, 0));
    wall.addComponent<engine::BoxCollider>(kBackWallSize);
    wall.setActive(false);  // only there while a stored road is driven
    way.backWall = wall.handle();
    return way;
}

bool startDistanceRoad(engine::Engine& e, int road) {
    WayCreator* way = WayCreator::instance;
    if (!way) {
        e.log().error("distance road " + std::to_string(road) +
                      ": the scene has no distance mode (\"WayCreator\")");
        return false;
    }
    way->LoadLevel(road);
    return true;
}

void startDistanceRoadAtFirstFrame(engine::Engine& e, int road) {
    e.createObject("_PlayRoad").addComponent<StartRoadAtStart>(road);
}

}  // namespace yokus
