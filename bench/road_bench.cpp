// Building level roads: reading the description, the shapes, thinning, and the ground objects
// with their meshes and colliders, over the real roads of the game.
#include <benchmark/benchmark.h>

#include <array>

#include "devtools/road_dump.h"
#include "level/road_reader.h"
#include "level/yol_ciz.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace {

// The level roads (world 0 level 1 with both walls, world 1 level 1 with a pit and a block,
// the bowl and ceiling of world 0 level 22 and its first road, the first-menu road, world 0
// level 12 with its sines, world 1 level 16 with its slabs, world 4 level 1).
struct Road {
    const char* text;
    yokus::RoadBuildParams params;
};

const yokus::RoadBuildParams kBowl{false, 0, 5, 1.34f, "MeshPieceFizikyakup"};
const yokus::RoadBuildParams kCeiling{true, 0, 5, 1.34f, yokus::kCeilingColliderName};

const std::array<Road, 9> kRoads = {{
    {"Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|"
     "asagicukur|bitisyuksekliksabitdegil|-500,0|290|0.2|yukseklikbos,290|302|0.2|"
     "yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis279,73,0Bitis",
     yokus::RoadBuildParams::world0()},
    {"Baslangic30,61.17,0BaslangicYol0|90|10|yukseklikbos,90|102|0.2|yukariartanyukseklik|"
     "bitisyuksekliksabitdegil|500,100|101|0.5|sabityukseklik|-50,103|61|10|sabityataykutuYol#"
     "Yol105|106|0.100000002980232|sabityukseklik|-25,106|117|0.2|asagicukur|"
     "bitisyuksekliksabitdegil|-500,118|166|0.2|yukseklikbos,168|180|0.2|yukariartanyukseklik|"
     "bitisyuksekliksabitdegil|-500YolBitis169,72,0Bitis",
     yokus::RoadBuildParams::world1()},
    {"Baslangic30,61.17,0BaslangicYol0|1|0.5|yukseklikbos,1|101|2|yukaricukur|"
     "bitisyuksekliksabitdegil|-1000,101|102|0.5|sabityukseklik|-30,102|202|2|yukseklikbos,202|302|"
     "2|yukaricukur|bitisyuksekliksabitdegil|1000,302|314|0.2|yukariartanyukseklik|"
     "bitisyuksekliksabitdegil|500Yol#Baslangic0,0,0BaslangicYol328|329|0.1|sabityukseklik|-56.5,"
     "328|340|0.2|asagicukur|bitisyuksekliksabitdegil|-500,341|441|2|sabityukseklik|30,441|453|0.2|"
     "yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis419,41.1,0Bitis",
     yokus::RoadBuildParams::world0()},
    {"Baslangic0,21,0BaslangicYol136|22|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|1000Yol",
     kBowl},
    {"Baslangic0,16,0BaslangicYol136|14|1000*-24*35|cemberalttan|bitisyuksekliksabitdegil|1000Yol",
     kCeiling},
    {"Baslangic30,61.17,0BaslangicYol264|295|1|asagicukur|bitisyuksekliksabitdegil|2000,307|318|0."
     "2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol322|323|0.1|sabityukseklik|-42,322|"
     "332|0.2|asagicukur|bitisyuksekliksabitdegil|-500,332|344|0.2|asagicukur|"
     "bitisyuksekliksabitdegil|9000,344|375|2|yukaricukur|bitisyuksekliksabitdegil|20YolBitis-348."
     "8,67,0Bitis",
     yokus::RoadBuildParams::world0()},
    {"Baslangic30,61.17,0BaslangicYol0|10|10|yukseklikbos,10|20|2|yukaricukur|"
     "bitisyuksekliksabitdegil|1000,10|200|1|sinformul2|0.15|2|0.009|1|10,211|223|2|yukaricukur|"
     "bitisyuksekliksabitdegil|-41,223|234|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|"
     "500YolBitis238.01,-81.6,0Bitis",
     yokus::RoadBuildParams::world0()},
    {"Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|"
     "asagicukur|bitisyuksekliksabitdegil|-500,0|90|0.2|yukseklikbos,90|102|0.2|"
     "yukariartanyukseklik|bitisyuksekliksabitdegil|500,104|62|4|sabityataykutu,127|55|4|"
     "sabityataykutu,150|50|4|sabityataykutu,173|45|4|sabityataykutuYol#Yol182|183|0."
     "100000002980232|sabityukseklik|-47,183|194|0.2|asagicukur|bitisyuksekliksabitdegil|-500,195|"
     "230|0.2|yukseklikbos,230|242|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|"
     "500YolBitis234,50,0Bitis",
     yokus::RoadBuildParams::world1()},
    {"Baslangic-3000,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|"
     "asagicukur|bitisyuksekliksabitdegil|-500,3|40|0.2|yukseklikbos,41|53|0.2|"
     "yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol55|56|0.100000002980232|"
     "sabityukseklik|-13,56|67|0.2|asagicukur|bitisyuksekliksabitdegil|-500,68|79|0.2|asagicukur|"
     "bitisyuksekliksabitdegil|9000,78|106|2|yukariartanyukseklik|bitisyuksekliksabitdegil|-20,104|"
     "150|0.2|yukseklikbosYolBitis359,27,0Bitis",
     yokus::RoadBuildParams::world1()},
}};

// One road per iteration, in turn; with `step`, the first physics step after the build is timed
// too (Box2D sorts the new collider segments into its broad phase there).
void buildRoads(benchmark::State& state, bool step) {
    engine::EngineOptions options;
    options.resourcesDir = YOKUS_BENCH_RESOURCES;
    engine::Engine e(options);
    e.log().setEcho(false);
    yokus::YolCiz& yol = yokus::makeRoadScene(e);
    engine::PhysicsWorld& physics = engine::PhysicsWorld::of(e);
    size_t i = 0;
    for (auto _ : state) {
        const Road& road = kRoads[i++ % std::size(kRoads)];
        yol.saygenelparca = 0;
        auto result = yol.LevelOlustur(road.text, road.params);
        if (step) physics.physicsStep(0.02f);
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        if (!step) physics.physicsStep(0.02f);
        // Everything the road built (pieces, blocks, coins) hangs below the level parent.
        if (engine::SceneObject* level = yol.levelParent.get())
            while (level->childCount() > 0)
                e.destroyImmediate(*level->child(0));
        e.runFrame(0);  // frees what was destroyed
        e.log().clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_BuildLevelRoad(benchmark::State& state) {
    buildRoads(state, false);
}
BENCHMARK(BM_BuildLevelRoad)->Unit(benchmark::kMicrosecond);

void BM_BuildLevelRoadAndStep(benchmark::State& state) {
    buildRoads(state, true);
}
BENCHMARK(BM_BuildLevelRoadAndStep)->Unit(benchmark::kMicrosecond);

void BM_ReadLevelRoad(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            yokus::road::readRoad(kRoads[i++ % std::size(kRoads)].text, 50, true));
}
BENCHMARK(BM_ReadLevelRoad)->Unit(benchmark::kMicrosecond);

}  // namespace
