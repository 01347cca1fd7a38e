/*
 * Turns stored points into world-space ribbons for lines and trails, and into the boxes that
 * `Graphics` tests against the cameras' views. A line's points are set from outside, while a trail
 * lays its own: `Graphics::EndFrame` calls `Advance` on it before working out visibility, so the
 * boxes tested there already cover the newest point.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Half the width is added on each side, so a width of 0.3 grows the box by 0.15 along each axis.
// Without points the box has no size and sits at the fallback.
Bounds Around(const std::vector<Vec3>& points, const Vec3& fallback, float width) {
  if (points.empty()) return {fallback, fallback};
  Bounds bounds{points.front(), points.front()};
  for (const Vec3& point : points) bounds.Include(point);
  const Vec3 reach(width * 0.5f);
  return {bounds.min - reach, bounds.max + reach};
}

}  // namespace

void RibbonStyle::DeclareFields(Fields& fields) {
  fields.Data("startWidth", startWidth);
  fields.Data("endWidth", endWidth);
  fields.Data("startColor", startColor);
  fields.Data("endColor", endColor);
  fields.Data("alignment", alignment);
  fields.Data("texture", texture);
}

void LineRenderer::DeclareFields(Fields& fields) {
  Renderer::DeclareFields(fields);
  fields.Data("positions", positions);
  fields.Data("useWorldSpace", useWorldSpace);
  fields.Data("loop", loop);
  fields.Data("style", style);
}

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) throw Error("a line cannot have {} points", count);
  // New points start at the object in whichever space the positions use: its world position, or
  // zero in its own space.
  positions.resize(count, useWorldSpace ? GetObject().Position() : kZero);
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
  if (index < 0 || index >= PositionCount()) {
    throw Error("a line of {} points has no point {}", PositionCount(), index);
  }
  positions[index] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) {
    throw Error("a line of {} points has no point {}", PositionCount(), index);
  }
  return positions[index];
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
  std::vector<Vec3> points = positions;
  if (!useWorldSpace) {
    const Pose& pose = GetObject().WorldPose();
    for (Vec3& point : points) point = pose.TransformPoint(point);
  }
  // Closing the loop repeats the first point, so 3 positions give 4 points; with 2 it would only
  // retrace the same segment.
  if (loop && points.size() > 2) points.push_back(points.front());
  return points;
}

Bounds LineRenderer::WorldBounds() const {
  return Around(WorldPoints(), GetObject().Position(), glm::max(style.startWidth, style.endWidth));
}

void TrailRenderer::DeclareFields(Fields& fields) {
  Renderer::DeclareFields(fields);
  fields.Data("time", time);
  fields.Data("minVertexDistance", minVertexDistance);
  fields.Data("emitting", emitting);
  fields.Data("style", style);
}

void TrailRenderer::HandleJoined() {
  Renderer::HandleJoined();
  // Ages are measured from `now_`, which would otherwise be stale until the first `Advance`.
  now_ = GetWorld().GetTime().Now();
}

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::Advance(double now) {
  now_ = now;
  // Old points go even while the trail is not emitting, so a stopped trail still fades out.
  std::erase_if(points_, [&](const Point& point) { return now - point.born > time; });
  if (!emitting) return;
  const Vec3 here = GetObject().Position();
  // The empty test must come first, as `back()` needs a point. Distances are compared squared,
  // which spares a square root.
  if (points_.empty() ||
      DistanceSquared(points_.back().position, here) >= minVertexDistance * minVertexDistance) {
    points_.push_back({here, now});
  }
}

std::vector<Vec3> TrailRenderer::WorldPoints() const {
  std::vector<Vec3> points;
  for (const Point& point : points_) points.push_back(point.position);
  if (emitting && !points_.empty()) points.push_back(GetObject().Position());
  return points;
}

std::vector<float> TrailRenderer::Ages() const {
  std::vector<float> ages;
  // A lifetime of zero or less would make the division below meaningless, so 1 stands in. With a
  // lifetime of 0.5, a point born 0.1 seconds ago gets 0.2.
  const double span = time > 0 ? time : 1;
  for (const Point& point : points_) {
    ages.push_back(static_cast<float>(glm::clamp((now_ - point.born) / span, 0.0, 1.0)));
  }
  // Same condition as in `WorldPoints`, so that both lists keep the same length.
  if (emitting && !points_.empty()) ages.push_back(0);
  return ages;
}

Bounds TrailRenderer::WorldBounds() const {
  return Around(WorldPoints(), GetObject().Position(), glm::max(style.startWidth, style.endWidth));
}

}  // namespace Engine
