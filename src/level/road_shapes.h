#pragma once

#include <optional>
#include <vector>

#include "level/road_record.h"
#include "platform/core/math.h"

namespace yokus::road {

// No road point lies further than this from the origin; a description that reaches beyond is
// refused (the physics loses precision long before).
inline constexpr float kWorldLimit = 1.0e6f;

// How many points (and circle steps) one build may produce at most, so that no description,
// however large its ranges or small its steps, holds up the game.
inline constexpr long long kPointBudget = 200000;

// Appends the points of a curve record (every kind but the object and circle kinds), updating
// the running height as each point is made. `budget` counts down the points still allowed.
std::optional<FieldError> appendCurvePoints(const RoadRecord& record, float& height,
                                            std::vector<engine::Vec2>& points, long long& budget);

// Appends the points of a circle record ("cemberustten" or "cemberalttan"); the height stays.
std::optional<FieldError> appendCirclePoints(const RoadRecord& record,
                                             std::vector<engine::Vec2>& points, long long& budget);

// The type number of an object record: field 2 truncated toward zero, low eight bits.
int objectType(const RoadRecord& record);

// Keeps a point when it lies more than 0.2 above or below, or more than 3 to the side of, the
// point last kept (starting from (0, -1000)).
std::vector<engine::Vec2> thinPoints(const std::vector<engine::Vec2>& points);

}  // namespace yokus::road
