/*
 * Formats the figures of a finished run as text, choosing their source by world.
 */
#include "level/distance_figures.h"

#include "core/run_state.h"
#include "core/world.h"
#include "level/road_distance.h"
#include "level/yol_ciz.h"

namespace yokus {

std::string distanceRunFigures(engine::Engine& engine, int world, int cansAtStart) {
    const int cans = FuelGauge::of(engine).cansPicked - cansAtStart;
    YolCiz* yol = YolCiz::instance;
    if (world == world::TireRain) return " score=" + std::to_string(yol ? yol->skor : 0);
    // -1 means no distance was found, so a run of 0 metres is still reported while other worlds
    // give an empty text.
    int metres = -1;
    if (world::isEndlessWorld(world) && yol) metres = yol->skor;
    if (world == world::DistanceRoad)
        if (std::optional<int> road = RoadDistance::read(engine)) metres = *road;
    if (metres < 0) return {};
    return " distance=" + std::to_string(metres) + " fuel=" + std::to_string(cans);
}

}  // namespace yokus
