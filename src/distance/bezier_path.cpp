/*
 * Stores a cubic curve as a flat point list and turns it into evenly spaced points for the road.
 * Segments share their end anchors, so segment s starts at index 3s. BezierPath walks the curve in
 * local coordinates; PathCreator caches that line and adds its object's position when points are
 * read.
 */
#include "distance/bezier_path.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"

namespace yokus {

using engine::Vec2;
using engine::Vec3;

namespace {

// Sub-steps per unit of a segment's control polygon when measuring along the curve.
constexpr float kStepsPerUnit = 4;
// At 4 steps per unit, a control polygon of 1024 units reaches this cap; longer segments are
// measured more coarsely.
constexpr int kMaxSteps = 4096;

float length(Vec2 a, Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

BezierPath::BezierPath(const std::vector<Vec2>& anchors) {
    for (Vec2 a : anchors)
        AddSegmentToEnd(a);
}

void BezierPath::SetPoints(std::vector<Vec2> points) {
    // Longer lists are cut to 3k + 1 points: 6 become 5 / 3 * 3 + 1 = 4, while 7 stay 7. Lists
    // under 4 are kept but form no segment.
    size_t keep = points.size() < 4 ? points.size() : (points.size() - 1) / 3 * 3 + 1;
    points.resize(keep);
    points_ = std::move(points);
    ++version_;
}

float BezierPath::GetAnchorNormalAngle(int anchor) const {
    if (anchor < 0 || static_cast<size_t>(anchor) >= angles_.size()) return 0;
    return angles_[static_cast<size_t>(anchor)];
}

void BezierPath::AddSegmentToEnd(Vec2 anchor) {
    if (points_.empty()) {
        points_.push_back(anchor);
    } else {
        Vec2 last = points_.back();
        Vec2 d{anchor.x - last.x, anchor.y - last.y};
        // From (0,0) to (3,6) the controls are (1,2) and (2,4).
        points_.push_back({last.x + d.x / 3, last.y + d.y / 3});
        points_.push_back({last.x + d.x * 2 / 3, last.y + d.y * 2 / 3});
        points_.push_back(anchor);
    }
    if (angles_.size() < static_cast<size_t>(NumAnchorPoints())) angles_.resize(NumAnchorPoints());
    ++version_;
}

// Indices are unchecked: segment must lie in 0..NumSegments() - 1. At t = 0.5 the four weights are
// 1/8, 3/8, 3/8 and 1/8.
Vec2 BezierPath::Evaluate(int segment, float t) const {
    const size_t i = static_cast<size_t>(segment) * 3;
    const Vec2 p0 = points_[i], p1 = points_[i + 1], p2 = points_[i + 2], p3 = points_[i + 3];
    const float u = 1 - t;
    const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

std::vector<Vec2> BezierPath::pointLine(float spacing) const {
    std::vector<Vec2> out;
    if (points_.empty()) return out;
    out.push_back(points_.front());
    // The negated test also turns away a NaN spacing, which would never let the walk put out a
    // point.
    if (NumSegments() == 0 || !(spacing > 0)) return out;
    float carried = 0;  // distance walked since the last point put out
    Vec2 previous = points_.front();
    for (int s = 0; s < NumSegments(); ++s) {
        const size_t i = static_cast<size_t>(s) * 3;
        float polygon = length(points_[i], points_[i + 1]) +
                        length(points_[i + 1], points_[i + 2]) +
                        length(points_[i + 2], points_[i + 3]);
        int steps =
            std::clamp(engine::truncToInt(std::ceil(polygon * kStepsPerUnit)), 1, kMaxSteps);
        for (int k = 1; k <= steps; ++k) {
            Vec2 p = Evaluate(s, static_cast<float>(k) / static_cast<float>(steps));
            float step = length(previous, p);
            // Put out every point that falls on this short stretch.
            while (carried + step >= spacing) {
                // With spacing 1, carried 0.9 and step 0.25, the point lies 0.1 / 0.25 = 40%
                // along, and 0.15 is carried on. A zero step can't divide here, because carried
                // stays below spacing between steps.
                float along = (spacing - carried) / step;
                Vec2 q{previous.x + (p.x - previous.x) * along,
                       previous.y + (p.y - previous.y) * along};
                out.push_back(q);
                step = length(q, p);
                previous = q;
                carried = 0;
            }
            carried += step;
            previous = p;
        }
    }
    // The end of the road is always on the line.
    if (length(out.back(), points_.back()) > spacing * 0.01f) out.push_back(points_.back());
    return out;
}

void PathCreator::refresh() {
    Vec3 origin = gameObject().position();
    if (lineVersion_ == path_.version() && lineSpacing_ == spacing && origin == lineOrigin_) return;
    line_ = path_.pointLine(spacing);
    lineVersion_ = path_.version();
    lineSpacing_ = spacing;
    lineOrigin_ = origin;
}

int PathCreator::NumPoints() {
    refresh();
    return static_cast<int>(line_.size());
}

Vec3 PathCreator::GetPoint(int i) {
    refresh();
    // A negative index becomes a huge size_t, so at() throws for it as for one past the end.
    Vec2 p = line_.at(static_cast<size_t>(i));
    return {p.x + lineOrigin_.x, p.y + lineOrigin_.y, lineOrigin_.z};
}

std::vector<Vec3> PathCreator::worldPoints() {
    refresh();
    std::vector<Vec3> out;
    out.reserve(line_.size());
    for (Vec2 p : line_)
        out.push_back({p.x + lineOrigin_.x, p.y + lineOrigin_.y, lineOrigin_.z});
    return out;
}

}  // namespace yokus
