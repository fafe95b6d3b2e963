/*
 * Turns, shifts and offsets vertices and interpolates between points or values, without keeping
 * any state. Results come back as new values; only MoveStartVertex can also change the caller's
 * list, when `copy` is false. Turning and offsetting work in the xy plane and leave z alone.
 */
#include "objects/transform_yardimci.h"

#include <cmath>

namespace yokus::TransformYardimci {

using engine::Vec2;
using engine::Vec3;

Vec3 RotateVertex(Vec3 vertex, float angle) {
    if (angle == 0) return vertex;
    return Vec3(vertex.xy().rotated(angle), vertex.z);
}

std::vector<Vec3> RotateVertices(const std::vector<Vec3>& list, float angle) {
    std::vector<Vec3> out;
    out.reserve(list.size());
    for (const Vec3& v : list)
        out.push_back(RotateVertex(v, angle));
    return out;
}

std::vector<Vec3> MoveStartVertex(std::vector<Vec3>& list, Vec3 newStart, bool copy) {
    if (list.size() < 2) return list;
    // The second vertex is the one that lands on newStart: for (0,0), (1,0) and a newStart of
    // (5,2) the shift is (4,2), so the first ends at (4,2).
    Vec3 shift = newStart - list[1];
    if (copy) {
        std::vector<Vec3> out = list;
        for (Vec3& v : out)
            v += shift;
        return out;
    }
    for (Vec3& v : list)
        v += shift;
    return list;
}

std::vector<Vec3> CopyList(const std::vector<Vec3>& list) {
    return list;
}

Vec3 CopyVertex(Vec3 v) {
    return v;
}

Vec3 GetPointAlongLine(Vec3 p1, Vec3 p2, float d) {
    Vec3 delta = p2 - p1;
    float length = delta.length();
    if (length < 0.00001f) return p1;
    // d is not limited: a negative one lands behind p1, one above the length beyond p2.
    return p1 + delta * (d / length);
}

std::vector<Vec3> GetPerpendicularOffset(const std::vector<Vec3>& list, float offset) {
    std::vector<Vec3> out;
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        Vec3 previous = i == 0 ? list[0] - Vec3(1, 0, 0) : list[i - 1];
        Vec2 direction = (list[i] - previous).xy().normalized();
        // A segment running right, (1,0), has the normal (0,-1), so a positive offset moves its
        // vertex down.
        Vec2 normal{direction.y, -direction.x};
        out.push_back(list[i] + Vec3(normal * offset, 0));
    }
    return out;
}

float CosineInterpolate(float y1, float y2, float mu) {
    float m = (1 - std::cos(mu * engine::kPi)) / 2;
    return y1 + (y2 - y1) * m;
}

}  // namespace yokus::TransformYardimci
