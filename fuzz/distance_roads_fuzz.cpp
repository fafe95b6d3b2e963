// Fuzz target of the distance mode's stored roads: an accepted road has whole segments of finite
// points near the world, and its point line is finite and bounded.
#include <cstdint>
#include <string>

#include "distance/bezier_path.h"
#include "distance/way_data.h"
#include "fuzz_check.h"

using fuzz_check::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] const fuzz_check::CpuLimit limit;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<std::string> warnings;
    auto way = yokus::parseWayData(text, error, &warnings);
    if (!way) return 0;
    require((way->WayList.size() - 1) % 3 == 0, "whole segments");
    std::vector<engine::Vec2> points;
    for (const yokus::Way_Transform& t : way->WayList) {
        require(fuzz_check::inside(t.position.x, -1e6, 1e6) &&
                    fuzz_check::inside(t.position.y, -1e6, 1e6),
                "points near the world");
        points.push_back(t.position.xy());
    }
    for (float a : way->WayAngle)
        require(std::isfinite(a), "finite angles");
    yokus::BezierPath path;
    path.SetPoints(points);
    path.SetAnchorNormalAngles(way->WayAngle);
    auto line = path.pointLine(0.5f);
    require(line.size() <= 8000000, "point line bounded");
    for (engine::Vec2 p : line)
        require(engine::isFinite(p), "finite point line");
    return 0;
}
