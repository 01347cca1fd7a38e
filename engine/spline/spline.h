#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// A point of a spline found from elsewhere.
struct SplineSample {
  /// In world space.
  Vec3 position = kZero;
  /// Of length 1 along the curve, or zero where the curve has no length.
  Vec3 direction = kZero;
  /// How far along the curve, in world units from its start.
  float distance = 0;
  /// The same as a fraction of the curve's length, 0 at the start and 1 at the end.
  float percent = 0;
};

/// A smooth curve through its control points, in order. Between two points it is a centripetal
/// Catmull-Rom segment, which passes through every point and makes no loops or cusps however
/// unevenly they are spaced. Places along it go by distance, so a fixed step in percent is a fixed
/// step in world units. With one point the curve is that point; with none it is the object's place.
class Spline final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// In the object's own space, so that the curve moves with the object.
  const std::vector<Vec3>& Points() const { return points_; }
  void SetPoints(std::vector<Vec3> points);
  /// Appends a point given in world space.
  void AddPoint(const Vec3& worldPoint);
  void ClearPoints();
  int PointCount() const { return static_cast<int>(points_.size()); }
  /// The control point in world space. Throws for an index out of range.
  Vec3 WorldPoint(int index) const;

  /// In world units.
  float Length() const;
  /// The place at a fraction of the length, which is clamped to 0..1.
  SplineSample Evaluate(float percent) const;
  /// The place at a distance from the start, which is clamped to the length.
  SplineSample EvaluateAtDistance(float distance) const;
  /// The place on the curve nearest to a world point; the earliest where several are as near.
  SplineSample Project(const Vec3& worldPoint) const;
  /// Counts the changes of the points, so that what is drawn from them knows when to redraw.
  unsigned Revision() const { return revision_; }

 private:
  /// A point of the curve at parameter `t` of segment `segment`, in world space.
  Vec3 CurvePoint(int segment, float t) const;
  /// The curve measured at short steps: the table that distances are looked up in.
  void Measure() const;
  SplineSample SampleAt(std::size_t step, float fraction) const;

  std::vector<Vec3> points_;
  unsigned revision_ = 0;

  struct Step {
    int segment;
    float t;
    Vec3 position;
    float distance;
  };
  mutable std::vector<Step> steps_;
  mutable std::vector<Vec3> worldPoints_;
  mutable Pose measuredPose_;
  mutable bool isMeasured_ = false;
};

}  // namespace Engine
