#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Spline;

/// Draws a spline: feeds the line renderer on its own object with points of the curve, in world
/// space, whenever the curve or its object has changed. A route drawn point by point is a smooth
/// ribbon at once.
class SplineLine final : public Component {
 public:
  /// The curve to draw; without one, the spline on this object.
  Handle<Spline> spline;
  /// Between two drawn points, in world units.
  float spacing = 0.25f;

  void DeclareFields(Fields& fields) override;
  void Validate() override;
  void HandleEnabled() override;
  void HandleLateFrame() override;

 private:
  void Redraw();

  unsigned drawnRevision_ = 0;
  Pose drawnPose_;
  bool hasDrawn_ = false;
};

}  // namespace Engine
