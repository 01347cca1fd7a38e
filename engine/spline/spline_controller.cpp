/*
 * Keeps a fraction of the curve's length as its state and turns it into the object's place.
 * HandleFrame advances the fraction, and it, HandleEnabled and SetPosition all end in Place, which
 * samples the spline and moves the object.
 */
#include "engine/spline/spline_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/spline/spline.h"

namespace Engine {

void SplineController::DeclareFields(Fields& fields) {
  fields.Data("spline", spline);
  fields.Data("speed", speed);
  fields.Data("follow", follow);
  fields.Data("loop", loop);
  fields.Data("faceAlong", faceAlong);
  fields.Data("position", position_);
}

void SplineController::Validate() {
  if (position_ < 0 || position_ > 1) throw Error("\"position\" must lie in 0..1");
}

void SplineController::HandleEnabled() { Place(); }

void SplineController::SetPosition(float percent) {
  position_ = std::clamp(percent, 0.0f, 1.0f);
  Place();
}

bool SplineController::IsAtEnd() const {
  return !loop && (speed >= 0 ? position_ >= 1 : position_ <= 0);
}

void SplineController::HandleFrame() {
  if (!follow || speed == 0 || !spline) return;
  const float length = spline->Length();
  // A curve without length cannot be divided by, but the object still goes to its point.
  if (length <= 0) return Place();
  // Distance becomes a fraction: speed 2 for 0.5 s on a length of 10 adds 0.1.
  position_ += speed * GetWorld().GetTime().Delta() / length;
  if (loop) {
    // Wraps both ways: 1.2 becomes 0.2, and -0.1 becomes 0.9.
    position_ -= std::floor(position_);
  } else {
    position_ = std::clamp(position_, 0.0f, 1.0f);
  }
  Place();
}

void SplineController::Place() {
  if (!spline) return;
  // The curve is in its object's space: moving that object would move the curve away.
  if (spline->GetObject().IsWithin(GetObject())) {
    throw Error("{} cannot move the object that carries its spline", Describe());
  }
  const SplineSample sample = spline->Evaluate(position_);
  GetObject().SetPosition(sample.position);
  if (faceAlong && LengthSquared(sample.direction) > 0) {
    // Going backwards, the object faces the way it moves.
    GetObject().SetRotation(LookRotation(speed < 0 ? -sample.direction : sample.direction));
  }
}

}  // namespace Engine
