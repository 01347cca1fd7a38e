/*
 * Turns control points into a smooth world-space curve whose places are found by distance. Editing
 * the points only changes the local list, clears the measured flag and raises the revision; the
 * next query pays for it, when Measure rebuilds the world points and a table of short steps with
 * running distances. EvaluateAtDistance and Project search that table and finish in SampleAt,
 * which returns to the exact curve formula. SampleAt and CurvePoint use the table and world points
 * as they stand, so a query must call Measure before it reaches them.
 */
#include "engine/spline/spline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

/// Steps that each segment is measured in. The curve bends little within one, so a length found
/// from them is within a small fraction of a percent of the true one.
constexpr int kStepsPerSegment = 24;
/// Knots closer than this are moved apart, so that two equal points divide nothing by zero.
constexpr float kMinKnotGap = 1e-4f;
/// Parameter step for a segment's direction.
constexpr float kTangentStep = 1e-3f;

// Compares exactly, without a tolerance, so that even a tiny move of the object counts as a new
// pose.
bool SamePose(const Pose& a, const Pose& b) {
  return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

/// A point between two knots: the building block of a segment (Barry and Goldman's pyramid).
Vec3 Blend(const Vec3& a, const Vec3& b, float ta, float tb, float u) {
  // Gives a at u = ta and b at u = tb. Outside that range it extends the line: from 0 to 1, u =
  // 1.5 gives -0.5a + 1.5b, which the lowest level of the pyramid relies on.
  return ((tb - u) * a + (u - ta) * b) / (tb - ta);
}

}  // namespace

void Spline::DeclareFields(Fields& fields) { fields.Data("points", points_); }

void Spline::SetPoints(std::vector<Vec3> points) {
  points_ = std::move(points);
  isMeasured_ = false;
  ++revision_;
}

void Spline::AddPoint(const Vec3& worldPoint) {
  // Stored in local space with the pose of this moment, so the point follows the object
  // afterwards.
  points_.push_back(GetObject().WorldPose().InverseTransformPoint(worldPoint));
  isMeasured_ = false;
  ++revision_;
}

void Spline::ClearPoints() {
  points_.clear();
  isMeasured_ = false;
  ++revision_;
}

Vec3 Spline::WorldPoint(int index) const {
  if (index < 0 || index >= PointCount()) {
    throw Error("{} has no point {}; it has {}", Describe(), index, PointCount());
  }
  return GetObject().WorldPose().TransformPoint(points_[index]);
}

void Spline::Measure() const {
  const Pose& pose = GetObject().WorldPose();
  // Nothing tells the spline that its object has moved, so each query compares the pose as well as
  // the flag.
  if (isMeasured_ && SamePose(pose, measuredPose_)) return;
  measuredPose_ = pose;
  isMeasured_ = true;

  worldPoints_.clear();
  for (const Vec3& point : points_) worldPoints_.push_back(pose.TransformPoint(point));
  steps_.clear();
  // An empty table means "no curve" to the queries. The world points are filled before this, as a
  // single point is still the answer to EvaluateAtDistance.
  if (worldPoints_.size() < 2) return;

  const int segments = static_cast<int>(worldPoints_.size()) - 1;
  float distance = 0;
  for (int segment = 0; segment < segments; ++segment) {
    // Stops short of t = 1, which is the next segment's t = 0 and would be stored twice. The very
    // end is added after the loop, so three points give 2 * 24 + 1 = 49 entries.
    for (int k = 0; k < kStepsPerSegment; ++k) {
      const float t = static_cast<float>(k) / kStepsPerSegment;
      const Vec3 position = CurvePoint(segment, t);
      if (!steps_.empty()) distance += glm::distance(steps_.back().position, position);
      steps_.push_back({segment, t, position, distance});
    }
  }
  const Vec3 end = worldPoints_.back();
  steps_.push_back({segments - 1, 1, end, distance + glm::distance(steps_.back().position, end)});
}

Vec3 Spline::CurvePoint(int segment, float t) const {
  const std::vector<Vec3>& p = worldPoints_;
  const auto last = static_cast<int>(p.size()) - 1;
  const Vec3 p1 = p[segment], p2 = p[segment + 1];
  // Beyond the ends the curve is continued by mirroring, so it leaves the end points straight.
  const Vec3 p0 = segment > 0 ? p[segment - 1] : 2.0f * p1 - p2;
  // With only two points, at x = 0 and x = 4, the mirrored neighbours are at -4 and 8.
  const Vec3 p3 = segment + 1 < last ? p[segment + 2] : 2.0f * p2 - p1;

  // Centripetal knots: spaced by the square root of the distance between points.
  const auto gap = [](const Vec3& a, const Vec3& b) {
    return std::max(std::sqrt(glm::distance(a, b)), kMinKnotGap);
  };
  // Points 4 apart give knots 0, 2, 4 and 6, and t = 0.25 then becomes u = 2.5.
  const float t0 = 0, t1 = t0 + gap(p0, p1), t2 = t1 + gap(p1, p2), t3 = t2 + gap(p2, p3);
  const float u = t1 + std::clamp(t, 0.0f, 1.0f) * (t2 - t1);

  // Three blends become two, then one. At u = t1 both a1 and a2 equal p1, so the result is p1 too:
  // this is why the curve passes through its points.
  const Vec3 a1 = Blend(p0, p1, t0, t1, u), a2 = Blend(p1, p2, t1, t2, u);
  const Vec3 a3 = Blend(p2, p3, t2, t3, u);
  const Vec3 b1 = Blend(a1, a2, t0, t2, u), b2 = Blend(a2, a3, t1, t3, u);
  return Blend(b1, b2, t1, t2, u);
}

float Spline::Length() const {
  Measure();
  return steps_.empty() ? 0 : steps_.back().distance;
}

SplineSample Spline::SampleAt(std::size_t step, float fraction) const {
  const Step& from = steps_[step];
  const Step& to = steps_[std::min(step + 1, steps_.size() - 1)];
  // Where the next entry opens a new segment its t is 0, which is 1 in this one. Without this the
  // last step would run from 23/24 back to 0.
  const float toT = to.segment == from.segment ? to.t : 1.0f;
  const float t = from.t + (toT - from.t) * fraction;

  SplineSample sample;
  sample.position = CurvePoint(from.segment, t);
  // The direction comes from a point on either side, or from one side only at a segment's ends,
  // since t may not leave 0..1.
  const float before = std::max(t - kTangentStep, 0.0f), after = std::min(t + kTangentStep, 1.0f);
  sample.direction = Normalized(CurvePoint(from.segment, after) - CurvePoint(from.segment, before));
  sample.distance = from.distance + (to.distance - from.distance) * fraction;
  const float length = steps_.back().distance;
  sample.percent = length > 0 ? sample.distance / length : 0;
  return sample;
}

SplineSample Spline::EvaluateAtDistance(float distance) const {
  Measure();
  if (steps_.empty()) {
    return {worldPoints_.empty() ? GetObject().Position() : worldPoints_.front()};
  }
  const float clamped = std::clamp(distance, 0.0f, steps_.back().distance);
  // Finds the first entry beyond the distance; the step starts one before it. With entries at 0, 2
  // and 5, a distance of 3 gives step 1 and fraction 1/3. The first entry is at 0, so there is
  // always one before.
  const auto next = std::upper_bound(steps_.begin(), steps_.end(), clamped,
                                     [](float d, const Step& step) { return d < step.distance; });
  // At the full length no entry lies beyond, so the answer is the end of the last step.
  if (next == steps_.end()) return SampleAt(steps_.size() - 2, 1);
  const auto step = static_cast<std::size_t>(next - steps_.begin()) - 1;
  const float span = steps_[step + 1].distance - steps_[step].distance;
  return SampleAt(step, span > 0 ? (clamped - steps_[step].distance) / span : 0);
}

SplineSample Spline::Evaluate(float percent) const {
  return EvaluateAtDistance(std::clamp(percent, 0.0f, 1.0f) * Length());
}

SplineSample Spline::Project(const Vec3& worldPoint) const {
  Measure();
  if (steps_.empty()) return EvaluateAtDistance(0);
  std::size_t best = 0;
  float bestFraction = 0;
  float bestDistance = INFINITY;
  for (std::size_t step = 0; step + 1 < steps_.size(); ++step) {
    const Vec3 a = steps_[step].position;
    const Vec3 along = steps_[step + 1].position - a;
    const float lengthSquared = LengthSquared(along);
    // How far along the chord the nearest point lies, kept between its ends. On a chord from x = 0
    // to 4, a point at x = 1 gives 4 / 16 = 0.25. A chord without length counts as its start.
    const float fraction =
        lengthSquared > 0 ? std::clamp(glm::dot(worldPoint - a, along) / lengthSquared, 0.0f, 1.0f)
                          : 0.0f;
    const float distance = DistanceSquared(worldPoint, a + fraction * along);
    if (distance < bestDistance) {
      best = step;
      bestFraction = fraction;
      bestDistance = distance;
    }
  }
  // The search ran on straight chords; sampling here puts the result back on the curve itself.
  return SampleAt(best, bestFraction);
}

}  // namespace Engine
