// Describing what a level build placed, for the level dump of the command line.
#include "devtools/level_dump.h"

#include <ostream>

#include "devtools/level_dump_scene.h"
#include "devtools/road_dump.h"
#include "flow/ui_yonetimi.h"
#include "level/level_objects.h"
#include "level/level_scene.h"
#include "level/yol_ciz.h"
#include "platform/core/engine.h"
#include "platform/render/video_system.h"
#include "vehicle/smooth_follow_2d.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec3;
using json = nlohmann::ordered_json;

// Starts the level through the menus when the UI has them, otherwise with playLevel, and only then
// reads what stands in the scene. Without a YolCiz the dump keeps its keys, with empty lists, no
// coins and a null finish.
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
            // describe() takes height and piece counter from the builder as it stands now, after
            // the last road, so the two lines below overwrite them with the values recorded for
            // this road.
            json road = describe(*yol, r.result, r.params);
            road["height"] = jsonFloat(r.height);
            road["pieceCounter"] = r.pieceCounter;
            roads.push_back(std::move(road));
            for (const auto& o : r.result.objects) {
                // A parked vehicle's type has its own numbering, so type 1 is "Car1" here and does
                // not go through levelObjectName.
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
    // Must be settled before the next line moves `roads` away; it picks the recorded build or the
    // scene as the source of objects and coins.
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
    // Printed before the picture is tried, so a failed screenshot returns 1 but still leaves the
    // dump on `out`.
    out << dump.dump() << "\n";
    if (!screenshot.empty()) {
        // The whole level in one picture: every piece it built, the vehicle at its start.
        RoadBuildResult all;
        if (YolCiz* yol = YolCiz::instance)
            for (const YolCiz::BuiltRoad& r : yol->builtRoads)
                all.pieces.insert(all.pieces.end(), r.result.pieces.begin(), r.result.pieces.end());
        // Switched off before framing, so that following the vehicle cannot pull the camera away
        // from the whole level.
        if (SceneObject* camera = e.find("Main Camera"))
            if (auto* follow = camera->getComponent<SmoothFollow2D>()) follow->setEnabled(false);
        frameRoad(e, all);
        if (!engine::VideoSystem::of(e).saveScreenshot(screenshot)) return 1;
    }
    // Fails only when roads, pieces and objects are all empty; a single object is enough for
    // status 0.
    return dump["roads"].empty() && dump["pieces"].empty() && dump["objects"].empty() ? 1 : 0;
}

}  // namespace yokus
