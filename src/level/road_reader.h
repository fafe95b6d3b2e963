#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/road_record.h"
#include "platform/core/math.h"

namespace yokus::road {

// A level object or parked vehicle named by a record ("kutuolustur", "sabityataykutu",
// "arabaolustur"), at (field 0, field 1).
struct ObjectRecord {
    SegmentKind kind = SegmentKind::Block;
    std::string keyword;
    int type = 0;
    engine::Vec2 position;
};

// One road piece as read from the description, in the order the builder acts on it: its start
// block, the objects its records place, and its points (before and after thinning).
struct PiecePlan {
    std::optional<engine::Vec2> start;
    std::vector<ObjectRecord> objects;
    std::vector<engine::Vec2> points;
    std::vector<engine::Vec2> thinned;
    // False for the piece in which reading stopped at an error: its start block and the objects
    // before the error still act, but it becomes no ground piece.
    bool complete = true;
};

struct RoadPlan {
    std::vector<PiecePlan> pieces;
    std::optional<engine::Vec2> finish;  // only when asked to read the finish block
    std::optional<std::string> error;    // the one line to log when reading stopped
    float height = 50;                   // the running height after reading
};

// Reads a whole description: pieces at "#", start, road and finish blocks, records and fields,
// and the points of every segment, continuing the running height `height`. The finish block is
// read only when `readFinish` (it is applied only while a run is being played).
RoadPlan readRoad(std::string_view description, float height, bool readFinish);

}  // namespace yokus::road
