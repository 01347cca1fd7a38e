/*
 * Advances the scaled and unscaled clocks by a frame, and gathers scaled time to be taken out in
 * physics steps.
 */
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"

namespace Engine {

float Time::PhysicsStepFraction() const {
  return std::clamp(static_cast<float>(unsimulated_) / kPhysicsStep, 0.0f, 1.0f);
}

void Time::SetScale(float scale) {
  // NaN is not less than 0, so `isfinite` has to catch it.
  if (scale < 0 || !std::isfinite(scale)) throw Error("the time scale cannot be {}", scale);
  scale_ = scale;
}

void Time::BeginFrame(float seconds) {
  ++frameNumber_;
  unscaledDelta_ = seconds;
  delta_ = seconds * scale_;
  unscaledNow_ += unscaledDelta_;
  now_ += delta_;
  unsimulated_ += delta_;
}

bool Time::TakePhysicsStep() {
  // What is short of a step stays for later frames: 0.05 s gives two steps and leaves about 0.01
  // s.
  if (unsimulated_ < kPhysicsStep) return false;
  unsimulated_ -= kPhysicsStep;
  ++physicsStepNumber_;
  return true;
}

}  // namespace Engine
