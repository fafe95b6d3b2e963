#pragma once

#include <vector>

#include "platform/core/math.h"

// Stateless helpers on vertices and vertex lists, used by the ground builders.
namespace yokus::TransformYardimci {

// The vertex turned by `angle` degrees about the z axis (the vertex itself for 0).
engine::Vec3 RotateVertex(engine::Vec3 vertex, float angle);
std::vector<engine::Vec3> RotateVertices(const std::vector<engine::Vec3>& list, float angle);

// Shifts every vertex by newStart minus the list's second vertex: a shifted copy, or the list
// itself shifted in place. A list of fewer than two vertices is left as it is.
std::vector<engine::Vec3> MoveStartVertex(std::vector<engine::Vec3>& list, engine::Vec3 newStart,
                                          bool copy);

std::vector<engine::Vec3> CopyList(const std::vector<engine::Vec3>& list);
engine::Vec3 CopyVertex(engine::Vec3 v);

// p1 + unit(p2 - p1) * d; p1 itself when the two points are closer than 0.00001.
engine::Vec3 GetPointAlongLine(engine::Vec3 p1, engine::Vec3 p2, float d);

// Every vertex moved by `offset` along the unit normal (the direction turned a quarter turn
// clockwise) of the segment that arrives at it; the first vertex's segment comes from one unit
// to its left.
std::vector<engine::Vec3> GetPerpendicularOffset(const std::vector<engine::Vec3>& list,
                                                 float offset);

// y1 + (y2 - y1) * (1 - cos(mu * pi)) / 2.
float CosineInterpolate(float y1, float y2, float mu);

}  // namespace yokus::TransformYardimci
