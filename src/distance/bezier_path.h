#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace yokus {

// An open cubic Bézier path in the xy plane. Its points run anchor, control, control, anchor,
// ...; every anchor carries a normal angle that the path keeps for whoever stored it.
class BezierPath {
  public:
    BezierPath() = default;
    // A path through the given anchors, each segment straight (controls at its thirds).
    explicit BezierPath(const std::vector<engine::Vec2>& anchors);

    int NumPoints() const { return static_cast<int>(points_.size()); }
    int NumSegments() const { return points_.size() < 4 ? 0 : NumPoints() / 3; }
    int NumAnchorPoints() const { return points_.empty() ? 0 : NumSegments() + 1; }
    engine::Vec2 GetPoint(int i) const { return points_.at(static_cast<size_t>(i)); }
    const std::vector<engine::Vec2>& points() const { return points_; }
    // Replaces every point; a list that is not 3k + 1 long loses its surplus points.
    void SetPoints(std::vector<engine::Vec2> points);

    float GetAnchorNormalAngle(int anchor) const;
    // Replaces the anchors' angles; missing ones read 0.
    void SetAnchorNormalAngles(std::vector<float> angles) { angles_ = std::move(angles); }
    const std::vector<float>& anchorNormalAngles() const { return angles_; }

    // Appends a straight segment from the last anchor to `anchor` (the first anchor of an
    // empty path).
    void AddSegmentToEnd(engine::Vec2 anchor);

    // The point at t (0..1) of a segment.
    engine::Vec2 Evaluate(int segment, float t) const;

    // Points along the whole path, `spacing` apart measured along the curve, from its first to
    // its last anchor (both included).
    std::vector<engine::Vec2> pointLine(float spacing) const;

    // Every change counts up, so a derived point line knows when it is stale.
    int version() const { return version_; }

  private:
    std::vector<engine::Vec2> points_;
    std::vector<float> angles_;
    int version_ = 0;
};

// Holds the road's Bézier path on its object and the point line derived from it, in world
// coordinates (the path's points are relative to the object).
class PathCreator : public engine::Behaviour<PathCreator> {
  public:
    float spacing = 1;  // distance between two points of the derived line, along the curve

    BezierPath& bezierPath() { return path_; }
    // Replaces the path; the point line follows.
    void setBezierPath(BezierPath path) { path_ = std::move(path); }

    // The derived point line: its point count and each point in world coordinates.
    int NumPoints();
    engine::Vec3 GetPoint(int i);
    std::vector<engine::Vec3> worldPoints();

  private:
    void refresh();

    BezierPath path_;
    std::vector<engine::Vec2> line_;
    int lineVersion_ = -1;
    float lineSpacing_ = 0;
    engine::Vec3 lineOrigin_;
};

}  // namespace yokus
