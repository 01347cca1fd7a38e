/*
 * Keeps a line renderer's points in step with a spline by remembering the revision and pose last
 * drawn. HandleLateFrame compares them with the present ones, and Redraw records them and samples
 * the curve again at even distances.
 */
#include "engine/spline/spline_line.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/graphics/line_renderer.h"
#include "engine/scene/object.h"
#include "engine/spline/spline.h"

namespace Engine {
namespace {

/// A line of a whole field's length at the finest spacing stays within this.
constexpr int kMaxPoints = 4096;

}  // namespace

void SplineLine::DeclareFields(Fields& fields) {
  fields.Data("spline", spline);
  fields.Data("spacing", spacing);
}

void SplineLine::Validate() {
  if (!(spacing > 0)) throw Error("\"spacing\" must be above 0");
}

void SplineLine::HandleEnabled() {
  if (!spline) spline = &GetObject().Require<Spline>();
  Redraw();
}

void SplineLine::HandleLateFrame() {
  if (!spline) return;
  const Pose& pose = spline->GetObject().WorldPose();
  const bool isSamePose = pose.position == drawnPose_.position &&
                          pose.rotation == drawnPose_.rotation && pose.scale == drawnPose_.scale;
  // The revision counts only changes of the points, so a moved object shows in the pose alone.
  if (!hasDrawn_ || spline->Revision() != drawnRevision_ || !isSamePose) Redraw();
}

void SplineLine::Redraw() {
  LineRenderer& line = GetObject().Require<LineRenderer>();
  hasDrawn_ = true;
  drawnRevision_ = spline->Revision();
  drawnPose_ = spline->GetObject().WorldPose();

  std::vector<Vec3> points;
  // With fewer than two points the list stays empty, which clears an earlier line.
  if (spline->PointCount() >= 2) {
    const float length = spline->Length();
    // Counts gaps, rounded up so that none is wider than the spacing: length 1.1 at 0.25 gives 5
    // gaps of 0.22 and 6 points. At least one gap keeps the division below from being by zero.
    const int count =
        std::clamp(static_cast<int>(std::ceil(length / std::max(spacing, 1e-3f))), 1, kMaxPoints);
    for (int i = 0; i <= count; ++i) {
      points.push_back(
          spline->Evaluate(static_cast<float>(i) / static_cast<float>(count)).position);
    }
  }
  line.useWorldSpace = true;
  line.SetPositions(std::move(points));
}

}  // namespace Engine
