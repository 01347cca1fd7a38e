#pragma once

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace Engine {

class Spline;

/// Moves its object along a spline at a steady speed, in scaled time. At the end it stops there,
/// with its position at 1 (or 0, going backwards), unless it loops. The spline stands on another
/// object than the one that moves, and not below it.
class SplineController final : public Component {
 public:
  /// The curve to follow.
  Handle<Spline> spline;
  /// In world units per second; below 0 it goes back towards the start.
  float speed = 0;
  /// False holds the object where it is, whatever the speed.
  bool follow = true;
  /// At an end, carry on from the other end.
  bool loop = false;
  /// Turn the object's forward axis along the curve as well.
  bool faceAlong = false;

  void DeclareFields(Fields& fields) override;
  void Validate() override;
  void HandleEnabled() override;
  void HandleFrame() override;

  /// Where the object is along the curve: 0 at the start, 1 at the end.
  float Position() const { return position_; }
  /// Puts the object at that fraction of the curve at once, clamped to 0..1.
  void SetPosition(float percent);
  /// True once a controller that does not loop has reached the end it is heading for.
  bool IsAtEnd() const;

 private:
  void Place();

  float position_ = 0;
};

}  // namespace Engine
