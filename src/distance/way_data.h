#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace yokus {

// One point of a stored road's Bézier path.
struct Way_Transform {
    engine::Vec3 position;
    int index = 0;  // not read by the game
};

// A stored road of the distance mode: its Bézier path (anchor, control, control, anchor, ...)
// and one normal angle per anchor.
struct WayData {
    std::string wayName;
    int enemyCount = 0;
    std::vector<Way_Transform> WayList;
    std::vector<float> WayAngle;
};

// Reads a road record from JSON:
//   {"wayName": "...", "enemyCount": 0,
//    "WayList": [{"position": [x, y, z], "index": 0}, ...], "WayAngle": [0, ...]}
// A record that is not such an object, has a point that is not three finite numbers, or fewer
// than four points gives an empty result and the reason in `error`. Points beyond the last
// whole segment are dropped and missing or surplus angles evened out, each with a warning.
std::optional<WayData> parseWayData(std::string_view text, std::string& error,
                                    std::vector<std::string>* warnings = nullptr);
// The same record as JSON (what the authoring tools save).
std::string wayDataJson(const WayData& way);

// The stored roads "Roads/0", "Roads/1", ...: one slot per road number; a missing or damaged
// file leaves its slot empty with one logged error naming the file and what is wrong.
inline constexpr int kStoredRoadCount = 3;
std::vector<std::optional<WayData>> loadStoredRoads(engine::Resources& resources, engine::Log& log,
                                                    int count = kStoredRoadCount);

// The stored roads as the distance mode and the editor hold them: read from their files when
// first asked for, since most runs never drive one. Without resources it holds no roads.
class StoredRoads {
  public:
    StoredRoads() = default;
    StoredRoads(engine::Resources& resources, engine::Log& log)
        : resources_(&resources), log_(&log) {}
    size_t size() { return all().size(); }
    std::optional<WayData>& operator[](size_t n) { return all()[n]; }

  private:
    std::vector<std::optional<WayData>>& all();
    engine::Resources* resources_ = nullptr;
    engine::Log* log_ = nullptr;
    std::optional<std::vector<std::optional<WayData>>> roads_;
};

}  // namespace yokus
