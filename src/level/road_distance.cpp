/*
 * Keeps one reader callback per engine, added on the first install and replaced by later ones;
 * reading yields nothing until a callable reader is set.
 */
#include "level/road_distance.h"

#include <utility>

namespace yokus {

void RoadDistance::install(engine::Engine& engine, Reader reader) {
    RoadDistance* d = engine.system<RoadDistance>();
    if (!d) d = &engine.addSystem<RoadDistance>();
    d->reader_ = std::move(reader);
}

std::optional<int> RoadDistance::read(const engine::Engine& engine) {
    const RoadDistance* d = engine.system<RoadDistance>();
    return d && d->reader_ ? d->reader_() : std::nullopt;
}

}  // namespace yokus
